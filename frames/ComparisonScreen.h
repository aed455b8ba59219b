// The comparison screen of a calculator: every recorded result in a table, compared with a
// chosen base record in yen and in percent, and the ten record slots as a ten-bar chart with an
// automatic scale. A screen gives its parameters (records, compared value, columns, mode
// buttons, chart geometry, calculator, copy widths, layout) and the frame does the rest: load,
// rebuild at every activation, base choice by click and digit key, chart modes by button and
// F6 to F8, the clipboard copies, and the commands of its menu bar and toolbar.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/comparison.h"
#include "core/gridcopy.h"
#include "frames/commands.h"
#include "platform/window.h"

namespace platform {
class Grid;
class KitButton;
class Label;
class Shape;
}  // namespace platform

class QRadioButton;

namespace frames {

// The screen's own variables. They outlive the window: each screen keeps one for the life of the
// program, and the load sets only the chart mode and the base record.
struct ComparisonState {
  char ChartMode = 0;   // 'A' the compared value, 'B' CompareYen, 'C' ComparePercent
  int BaseRecord = 0;   // 1 to 10
  kinrido::Comparison comparison;
};

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A column of the table: heading (row 0), width in twips, and the text of record i (1 to the
// record count). Column 0 holds the row numbers and has no content.
struct ComparisonColumn {
  QString heading;
  int width = 0;
  std::function<QString(int record)> content;
};

// Places in twips (left, top, width, height).
struct ComparisonLayout {
  TwipsRect grid;
  // The table's own font, the height of its data rows and of its heading row, in twips (0: the
  // window's font, rows follow the font). The heights put each data row beside its base option
  // and all eleven rows in the table's height.
  double gridFontPoints = 0;
  int gridRowHeight = 0;
  int gridHeadingHeight = 0;
  int optionLeft = 0;
  std::array<int, 10> optionTops{};
  TwipsRect chartPanel;
  int axisX = 0, axisTop = 0, axisBottom = 0;          // Line1
  int baseLineY = 0, lineLeft = 0, lineRight = 0;      // Line2(0); the other lines span the same
  int middleLineY = 0, topLineY = 0;                   // Line2(1), Line2(2)
  std::array<int, 8> tenthLineYs{};                    // Line2(3) to Line2(10)
  std::array<int, 10> barLefts{};                      // Shape1(0) to Shape1(9)
  int barWidth = 0;
  std::array<int, 10> barNumberLefts{};                // Label3(0) to Label3(9)
  int barNumberTop = 0, barNumberWidth = 0, barNumberHeight = 0;
  double barNumberPoints = 0;
  TwipsRect unitCaption, topValue, middleValue;        // Label7, Label2, Label1
  double scalePoints = 0;
  int modeLeft = 0;
  std::array<int, 3> modeTops{};                       // xCmdBtn1 to xCmdBtn3
  int modeWidth = 0, modeHeight = 0;
  // Legend: Label8(1) red swatch, Label8(0) light blue swatch, Label8(2) "ﾌﾟﾗｽ", Label8(3) "ﾏｲﾅｽ".
  std::array<int, 2> plusSwatch{}, minusSwatch{}, plusText{}, minusText{};
  TwipsRect backButton;                                // Command1 "戻る"
};

struct ComparisonParameters {
  QString formName;
  QString caption;
  int clientWidth = 0, clientHeight = 0;  // twips
  std::uint32_t backColor = 0x00E0E0E0;
  double fontPoints = 9;

  ComparisonState* state = nullptr;
  // The record arrays: the slot written last (0 for none) and the compared value of each slot.
  std::function<int()> recordCount;
  std::function<kinrido::SlotValues()> comparedValue;
  // Work on record i before its comparison (the deposit screen's principal-plus-interest).
  std::function<void(int record)> beforeComparison;
  std::vector<ComparisonColumn> columns;
  std::array<QString, 3> modeCaptions;  // modes 'A', 'B', 'C'

  // In the screen's own vertical unit, verticalUnit twips long.
  double chartBaseline = 0;
  double chartHeight = 0;
  double verticalUnit = 1;

  QString calculator;  // shown by F1 and by the back button
  CommandSet commands;
  kinrido::CopyWidths copyWidth;
  int lastRow = 10;

  ComparisonLayout layout;
};

class ComparisonScreen : public platform::Window {
  Q_OBJECT

 public:
  explicit ComparisonScreen(ComparisonParameters parameters);

  void formLoad() override;
  void formActivate() override;
  void formKeyDown(int keyCode, int shift) override;
  void formKeyPress(int ascii) override;

  // Fills the table and draws the chart from the records; a run-time error shows the error box.
  void ComparisonRebuild();
  // The option of record k chosen: it turns green, the others button face, then a rebuild.
  void chooseBase(int k);
  // Mode 'A', 'B' or 'C', then a rebuild.
  void setChartMode(char mode);
  void CopyAll();
  void CopySelection();

  // The bars as last drawn, in the screen's vertical unit (bar i is element i - 1).
  const std::array<kinrido::ChartBar, 10>& bars() const { return bars_; }
  platform::Grid* grid() const { return grid_; }
  const ComparisonParameters& parameters() const { return p_; }

 private:
  void rebuild();
  void setBar(int index, const kinrido::ChartBar& bar, bool minusColour);
  void writeCell(int row, int col, const QString& text);

  ComparisonParameters p_;
  platform::Grid* grid_ = nullptr;
  std::array<QRadioButton*, 10> options_{};
  std::array<platform::Shape*, 10> barShapes_{};
  std::array<platform::Label*, 10> barNumbers_{};
  std::array<platform::KitButton*, 3> modeButtons_{};
  std::array<platform::Label*, 4> legend_{};
  platform::Label* unitCaption_ = nullptr;
  platform::Label* topValue_ = nullptr;
  platform::Label* middleValue_ = nullptr;
  std::array<kinrido::ChartBar, 10> bars_{};
};

}  // namespace frames
