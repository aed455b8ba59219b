#include "frames/GridCopy.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/numbers.h"
#include "platform/grid.h"
#include "platform/host.h"

namespace frames {

void copyAll(platform::Grid& grid, const kinrido::CopyWidths& copyWidth, int lastRow, int lastCol) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  try {
    kinrido::CellTexts cells(static_cast<std::size_t>(lastRow + 1));
    for (int r = 0; r <= lastRow; ++r)
      for (int c = 0; c <= lastCol; ++c)
        cells[static_cast<std::size_t>(r)].push_back(grid.textMatrix(r, c).toStdString());
    const std::string text = kinrido::CopyAll(cells, copyWidth, lastRow, lastCol);
    // The copy walks the grid cell by cell and leaves the last one current.
    grid.setRow(lastRow);
    grid.setCol(lastCol);
    clipboard->setText(QString::fromStdString(text));
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), QStringLiteral("エラーメッセージ"));
  }
}

void copySelection(platform::Grid& grid) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(kinrido::CopySelection(grid.selectionText().toStdString())));
}

}  // namespace frames
