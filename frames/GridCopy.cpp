/*
 * Builds the clipboard text from grids. For a whole-grid copy, each grid's cells are read into
 * texts and kinrido::CopyAll formats them with the pads, and the joined text goes on the
 * clipboard. The selection copy passes the grid's own selection text through
 * kinrido::CopySelection.
 */
#include "frames/GridCopy.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/numbers.h"
#include "frames/messages.h"
#include "platform/grid.h"
#include "platform/host.h"

namespace frames {

void copyAll(const std::vector<CopiedGrid>& grids) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Cleared before any text is built, so a thrown error leaves the clipboard empty.
  clipboard->clear();
  try {
    std::string text;
    for (const CopiedGrid& g : grids) {
      // lastRow + 1 rows of lastCol + 1 texts each; for example, lastRow 10 and lastCol 3 give 11
      // rows of 4.
      kinrido::CellTexts cells(static_cast<std::size_t>(g.lastRow + 1));
      for (int r = 0; r <= g.lastRow; ++r)
        for (int c = 0; c <= g.lastCol; ++c)
          cells[static_cast<std::size_t>(r)].push_back(g.grid->textMatrix(r, c).toStdString());
      text += kinrido::CopyAll(cells, g.pads, g.lastRow, g.lastCol);
      // The copy walks the grid cell by cell and leaves the last one current.
      g.grid->setRow(g.lastRow);
      g.grid->setCol(g.lastCol);
    }
    // Set only after every grid is formatted, so an error in a later grid also discards the text
    // of the earlier ones.
    clipboard->setText(QString::fromStdString(text));
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), frames::errorMessageTitle());
  }
}

void copyAll(platform::Grid& grid, const kinrido::CopyWidths& copyWidth, int lastRow, int lastCol) {
  copyAll({CopiedGrid{&grid, copyWidth, lastRow, lastCol}});
}

void copySelection(platform::Grid& grid) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(kinrido::CopySelection(grid.selectionText().toStdString())));
}

}  // namespace frames
