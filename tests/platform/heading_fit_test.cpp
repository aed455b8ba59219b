// A grid heading too wide for its column is drawn in the largest smaller size that fits, down to
// the smallest legible size; blanks after it take no room.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/grid.h"

namespace {

TEST(HeadingFit, TheLargestSizeThatFitsItsColumn) {
  struct Case { const char* heading; int width; double own; double drawn; } cases[] = {
      {"元金（円）", 1000, 0, 9},           // 60 px in 62: the grid's 9 points
      {"年利（％）", 800, 0, 6.75},         // 60 px in 48: 45 px at 6.75
      {"元利合計（円）", 1305, 0, 8.25},    // 84 px in 82: 77 px at 8.25
      {"種別 ", 500, 0, 9},                 // the trailing blank takes no room
      {"資産(賃－持) ", 1100, 8, 8},        // a heading's own size that fits stays
      {"資産(賃－持) ", 1000, 8, 7.5},      // and shrinks from there in whole pixels
      {"税引後配当金", 600, 0, 6.75},       // no smaller than the smallest legible size
  };
  for (const auto& c : cases) {
    platform::Grid grid(QStringLiteral("MSFlexGrid1"));
    grid.setFont(platform::gothicFont(9));
    grid.setCols(2);
    grid.setTextMatrix(0, 1, QString::fromUtf8(c.heading));
    grid.setColWidthTwips(1, c.width);
    grid.setHeadingFontPoints(1, c.own);
    EXPECT_EQ(grid.fittedHeadingPoints(1), c.drawn) << c.heading << " " << c.width;
    // The heading cell is drawn in that size.
    EXPECT_EQ(grid.cellFit(0, 1).font.pointSizeF(), c.drawn) << c.heading << " " << c.width;
  }
}

}  // namespace
