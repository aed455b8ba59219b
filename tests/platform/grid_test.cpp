#include "platform/grid.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/numbers.h"
#include "platform/twips.h"

namespace platform {
namespace {

// A record-list grid: 11 rows by 6 columns, heading row and label column fixed, shown at its
// place's size so that mouse positions mean what they mean on a screen.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid = std::make_unique<Grid>(QStringLiteral("MSFlexGrid1"));
    grid->setRows(11);
    grid->setCols(6);
    const int widths[] = {250, 500, 1300, 750, 500, 1300};
    for (int c = 0; c < 6; ++c) grid->setColWidthTwips(c, widths[c]);
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 6; ++c) grid->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    grid->resize(twipsToPixels(4515), twipsToPixels(2730));
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
  }

  void press(int row, int col, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(grid->mouseTarget(), Qt::LeftButton, mods, grid->cellCenter(row, col));
  }
  void moveTo(int row, int col) { QTest::mouseMove(grid->mouseTarget(), grid->cellCenter(row, col)); }
  void release(int row, int col) {
    QTest::mouseRelease(grid->mouseTarget(), Qt::LeftButton, {}, grid->cellCenter(row, col));
  }
  void expectSelection(int row, int col, int rowSel, int colSel) {
    EXPECT_EQ(grid->row(), row);
    EXPECT_EQ(grid->col(), col);
    EXPECT_EQ(grid->rowSel(), rowSel);
    EXPECT_EQ(grid->colSel(), colSel);
  }

  std::unique_ptr<Grid> grid;
};

TEST_F(GridTest, SelectionTextCoversTheRectangleInEitherDirection) {
  grid->setTextMatrix(2, 2, QStringLiteral("a"));
  grid->setTextMatrix(2, 3, QStringLiteral("b"));
  grid->setTextMatrix(3, 2, QStringLiteral("c"));
  grid->setTextMatrix(3, 3, QStringLiteral("d"));
  struct Case {
    int row, col, rowSel, colSel;
    const char* text;
  };
  const Case cases[] = {
      {2, 2, 3, 3, "a\tb\rc\td"},  // downwards
      {3, 3, 2, 2, "a\tb\rc\td"},  // upwards and leftwards
      {3, 2, 2, 3, "a\tb\rc\td"},  // upwards and rightwards
      {2, 2, 2, 2, "a"},           // nothing more than the current cell
      {2, 1, 2, 3, "2.1\ta\tb"},   // one row: no line end
      {1, 3, 3, 3, "1.3\rb\rd"},   // one column
  };
  for (const Case& c : cases) {
    grid->setRow(c.row);
    grid->setCol(c.col);
    grid->setRowSel(c.rowSel);
    grid->setColSel(c.colSel);
    EXPECT_EQ(grid->selectionText(), QString::fromLatin1(c.text)) << c.row << "," << c.col << " to " << c.rowSel
                                                                  << "," << c.colSel;
  }
}

TEST_F(GridTest, SettingTheCurrentCellCollapsesTheSelection) {
  grid->setRow(2);
  grid->setCol(2);
  grid->setRowSel(5);
  grid->setColSel(4);
  expectSelection(2, 2, 5, 4);
  // The record delete's ending: selection end to row 1, then current row 1.
  grid->setRowSel(1);
  grid->setRow(1);
  expectSelection(1, 2, 1, 2);
  grid->setCol(5);
  expectSelection(1, 5, 1, 5);
  EXPECT_EQ(grid->selectionText(), QStringLiteral("1.5"));
}

TEST_F(GridTest, PressAndDragSetCurrentCellAndSelectionEnd) {
  QSignalSpy clicks(grid.get(), &Grid::clicked);
  // Downwards.
  press(2, 1);
  moveTo(4, 3);
  release(4, 3);
  expectSelection(2, 1, 4, 3);
  EXPECT_EQ(clicks.count(), 1);
  // Upwards: the selection end stays above the current row.
  press(5, 2);
  moveTo(4, 2);
  moveTo(3, 2);
  release(3, 2);
  expectSelection(5, 2, 3, 2);
  EXPECT_LT(grid->rowSel(), grid->row());
  EXPECT_EQ(grid->selectionText(), QStringLiteral("3.2\r4.2\r5.2"));
  // A plain press collapses the selection; Shift+press moves only its other end.
  press(7, 4);
  release(7, 4);
  expectSelection(7, 4, 7, 4);
  press(6, 3, Qt::ShiftModifier);
  release(6, 3);
  expectSelection(7, 4, 6, 3);
  EXPECT_EQ(clicks.count(), 4);
}

TEST_F(GridTest, HeadingsNeverBecomeCurrentByMouse) {
  grid->setRow(3);
  grid->setCol(3);
  // The corner does nothing.
  press(0, 0);
  release(0, 0);
  expectSelection(3, 3, 3, 3);
  // A row label selects its whole row; dragging down the labels takes more rows.
  press(4, 0);
  moveTo(6, 0);
  release(6, 0);
  expectSelection(4, 1, 6, 5);
  // A column heading selects its whole column.
  press(0, 2);
  release(0, 2);
  expectSelection(1, 2, 10, 2);
  // Dragging from a cell up over the headings stops at the first data row.
  press(3, 3);
  QTest::mouseMove(grid->mouseTarget(), grid->cellCenter(0, 3));
  release(0, 3);
  expectSelection(3, 3, 1, 3);
}

TEST_F(GridTest, WidthsAndHeightsInTwipsBecomePixels) {
  struct Case {
    int col, twips, pixels;
  };
  const Case cases[] = {{0, 250, 17}, {1, 500, 33}, {2, 1300, 87}, {3, 750, 50}, {4, 15, 1}, {5, 0, 0}};
  for (const Case& c : cases) {
    grid->setColWidthTwips(c.col, c.twips);
    EXPECT_EQ(grid->colWidthTwips(c.col), c.twips);
    EXPECT_EQ(grid->cellRect(1, c.col).width(), c.pixels) << "column " << c.col;
  }
  grid->setRowHeightTwips(-1, 300);
  EXPECT_EQ(grid->rowHeightTwips(7), 300);
  EXPECT_EQ(grid->cellRect(2, 1).height(), 20);
  EXPECT_EQ(grid->cellRect(2, 1).top(), 2 * 20);
}

TEST_F(GridTest, ShapeChangesKeepTextsAndMoveTheCurrentCellInside) {
  grid->setRow(10);
  grid->setCol(5);
  grid->setRows(601);
  grid->setCols(8);
  EXPECT_EQ(grid->textMatrix(10, 5), QStringLiteral("10.5"));
  EXPECT_EQ(grid->textMatrix(600, 7), QString());
  grid->setTextMatrix(600, 7, QStringLiteral("x"));
  grid->setRows(4);
  grid->setCols(3);
  expectSelection(3, 2, 3, 2);
  EXPECT_EQ(grid->textMatrix(3, 2), QStringLiteral("3.2"));
  // Only the heading row: the grid of an empty table.
  grid->setRows(1);
  EXPECT_EQ(grid->row(), 0);
  grid->setRows(3);
  EXPECT_EQ(grid->textMatrix(2, 1), QString());
}

TEST_F(GridTest, OutOfRangeAccessRaisesTheRunTimeErrors) {
  auto number = [](auto&& action) {
    try {
      action();
    } catch (const kinrido::RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { grid->textMatrix(11, 0); }), 9);
  EXPECT_EQ(number([&] { grid->setTextMatrix(0, 6, QString()); }), 9);
  EXPECT_EQ(number([&] { grid->setRow(-1); }), 9);
  EXPECT_EQ(number([&] { grid->setColSel(6); }), 9);
  EXPECT_EQ(number([&] { grid->setRows(0); }), 5);
  EXPECT_EQ(number([&] { grid->setFixedCols(7); }), 5);
  expectSelection(1, 1, 1, 1);
}

TEST_F(GridTest, ClearRangeEmptiesOnlyTheRectangle) {
  grid->clearRange(4, 5, 2, 1);
  EXPECT_EQ(grid->textMatrix(2, 1), QString());
  EXPECT_EQ(grid->textMatrix(4, 5), QString());
  EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("1.1"));
  EXPECT_EQ(grid->textMatrix(4, 0), QStringLiteral("4.0"));
  EXPECT_EQ(grid->textMatrix(5, 3), QStringLiteral("5.3"));
}

TEST_F(GridTest, RowsOutOfViewScrollForTheMouse) {
  grid->setRows(601);
  EXPECT_EQ(grid->topRow(), 1);
  // Setting the current cell from the program does not scroll.
  grid->setRow(600);
  EXPECT_EQ(grid->topRow(), 1);
  press(500, 2);
  release(500, 2);
  expectSelection(500, 2, 500, 2);
  EXPECT_GT(grid->topRow(), 400);
  EXPECT_FALSE(grid->cellRect(500, 2).isEmpty());
  // Dragging past the bottom edge moves the selection end further and scrolls with it.
  press(grid->topRow(), 2);
  const int top = grid->topRow();
  const QPoint below(grid->cellCenter(top, 2).x(), grid->mouseTarget()->height() + 5);
  QTest::mouseMove(grid->mouseTarget(), below);
  QTest::mouseMove(grid->mouseTarget(), below + QPoint(0, 1));
  QTest::mouseRelease(grid->mouseTarget(), Qt::LeftButton, {}, below);
  EXPECT_EQ(grid->row(), top);
  // One row further for each move past the edge, not a jump to the end.
  EXPECT_GT(grid->rowSel(), top + 2);
  EXPECT_LT(grid->rowSel(), top + 20);
  EXPECT_GT(grid->topRow(), top);
  EXPECT_FALSE(grid->cellRect(grid->rowSel(), 2).isEmpty());
}

TEST_F(GridTest, ArrowsMoveTheCurrentCellAndShiftExtends) {
  grid->setRow(2);
  grid->setCol(2);
  grid->setFocus();
  QTest::keyClick(grid.get(), Qt::Key_Down);
  QTest::keyClick(grid.get(), Qt::Key_Right);
  expectSelection(3, 3, 3, 3);
  QTest::keyClick(grid.get(), Qt::Key_Up, Qt::ShiftModifier);
  QTest::keyClick(grid.get(), Qt::Key_Up, Qt::ShiftModifier);
  expectSelection(3, 3, 1, 3);
  // The headings stop the cursor.
  QTest::keyClick(grid.get(), Qt::Key_Up, Qt::ShiftModifier);
  QTest::keyClick(grid.get(), Qt::Key_Home);
  expectSelection(3, 1, 3, 1);
}

// Which side of its cell a text is drawn on: the dark pixels' mean column against the middle.
class GridAlignmentTest : public GridTest {
 protected:
  enum Side { Left, Right };
  Side drawnSide(int row, int col) {
    const QRect cell = grid->cellRect(row, col);
    const QImage image = grid->mouseTarget()->grab(cell).toImage();
    long sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 100) {
          sum += x;
          ++count;
        }
    EXPECT_GT(count, 0) << "no text drawn";
    return count && sum / count > image.width() / 2 ? Right : Left;
  }
};

TEST_F(GridAlignmentTest, GeneralAlignmentPutsNumbersRightAndTextLeft) {
  struct Case {
    const char* text;
    Grid::Align align;
    Side side;
  };
  const Case cases[] = {
      {"1,280,084", Grid::Align::General, Right}, {"-6,000", Grid::Align::General, Right},
      {"2.5", Grid::Align::General, Right},       {" .5", Grid::Align::General, Right},
      {"1998/ 5", Grid::Align::General, Left},    {"35 y", Grid::Align::General, Left},
      {"1,280,084", Grid::Align::Left, Left},     {"ab", Grid::Align::Right, Right},
  };
  grid->setColWidthTwips(2, 2400);
  for (const Case& c : cases) {
    grid->setTextMatrix(2, 2, QString::fromLatin1(c.text));
    grid->setCellAlignment(2, 2, c.align);
    EXPECT_EQ(drawnSide(2, 2), c.side) << c.text;
  }
  // A column's alignment holds until a cell sets its own; fixed rows have theirs.
  grid->setColAlignment(3, Grid::Align::Right);
  EXPECT_EQ(grid->cellAlignment(4, 3), Grid::Align::Right);
  EXPECT_EQ(grid->cellAlignment(0, 3), Grid::Align::General);
  grid->setCellAlignment(4, 3, Grid::Align::Left);
  EXPECT_EQ(grid->cellAlignment(4, 3), Grid::Align::Left);
  EXPECT_EQ(grid->cellAlignment(5, 3), Grid::Align::Right);
}

}  // namespace
}  // namespace platform
