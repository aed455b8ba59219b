// The layout builders of the calculator frame: the keypad, digit rulers, group lines, the
// recording switch and the record list, as control rows that a screen joins into its layout.
#include "frames/CalculatorScreen.h"

#include "frames/CalculatorStyles.h"

namespace frames {

// A key's place is left + column * 600 by top + row * 450. Command5, at column 1 and row 1, sits
// at (left + 600, top + 450). Only the equals key takes its place from the caller.
std::vector<ControlSpec> keypadLayout(int left, int top, int equalsLeft, int equalsTop) {
  // Keys stand 600 twips apart in a row and 450 between rows; the panel reaches 300 to the left
  // of the keys and 165 above them.
  constexpr int kStep = 600, kRow = 450, kWidth = 480, kWide = 690, kHeight = 315;
  // Every keypad key is 315 twips tall and shares the keypad style; only its width varies.
  const auto key = [&](const char* name, const char* caption, int column, int row, int width) {
    return ControlSpec{Ctl::KitButton, name, caption, left + column * kStep, top + row * kRow, width, kHeight,
                       &styles::kKeypad};
  };
  return {
      {Ctl::Panel, "Shape3", "", left - 300, top - 165, 3930, 2010, &styles::kGreyPanel},
      key("Command7", "7", 0, 0, kWidth),
      key("Command8", "8", 1, 0, kWidth),
      key("Command9", "9", 2, 0, kWidth),
      key("Command13", "AC", 3, 0, kWide),
      key("Command4", "4", 0, 1, kWidth),
      key("Command5", "5", 1, 1, kWidth),
      key("Command6", "6", 2, 1, kWidth),
      key("Command14", "C", 3, 1, kWide),
      key("Command1", "1", 0, 2, kWidth),
      key("Command2", "2", 1, 2, kWidth),
      key("Command3", "3", 2, 2, kWidth),
      key("Command15", "BS", 3, 2, kWide),
      key("Command10", "0", 0, 3, kWidth),
      key("Command11", "・", 1, 3, kWidth),
      key("Command12", "Ret", 2, 3, 1320),
      {Ctl::KitButton, "Command16", "＝", equalsLeft, equalsTop, kWide, kHeight, &styles::kKeypad},
  };
}

std::vector<ControlSpec> digitRuler(const std::array<int, 10>& lefts, int top, const Style* style,
                                    const char* marks, int tenThousandsDrop) {
  // The names and marks are parallel and follow the order of lefts. Index 5 holds the 万 mark, and
  // it is the only label lowered by tenThousandsDrop.
  static const char* const kNames[] = {"Label3(9)", "Label3(0)", "Label3(8)", "Label3(7)", "Label3(6)",
                                       "Label3(5)", "Label3(4)", "Label3(3)", "Label3(2)", "Label3(1)"};
  static const char* const kMarks[] = {"十", "億", "千", "百", "十", "万", "千", "百", "十", "一"};
  std::vector<ControlSpec> ruler;
  for (std::size_t i = 0; i < lefts.size(); ++i)
    ruler.push_back({Ctl::Label, kNames[i], kMarks[i], lefts[i], top + (i == 5 ? tenThousandsDrop : 0), 180, 180, style,
                     nullptr, marks});
  return ruler;
}

std::vector<ControlSpec> groupLines(const char* marks, int top, int height, std::initializer_list<GroupLine> lines,
                                    const char* in) {
  std::vector<ControlSpec> specs;
  for (const GroupLine& line : lines)
    specs.push_back({Ctl::Line, line.name, "", line.left, top, 15, height, &styles::kGroupLine, in, marks});
  return specs;
}

std::vector<ControlSpec> recordingSwitchLayout(int buttonLeft, int buttonTop, int labelLeft, int labelTop,
                                               const char* buttonCaption, const char* onCaption) {
  return {
      {Ctl::KitButton, "Command17", buttonCaption, buttonLeft, buttonTop, 630, 315},
      {Ctl::Label, "Label12", onCaption, labelLeft, labelTop, 840, 270, &styles::kRecordingSwitch},
  };
}

// Order: the panel first, then the grid and the detail button, then the caller's controls, then
// clear and delete. The last two share p.top and p.height and are 780 wide.
std::vector<ControlSpec> recordListLayout(const RecordListPlaces& p, std::span<const ControlSpec> between) {
  constexpr int kButtonWidth = 780;
  std::vector<ControlSpec> specs = {
      {Ctl::Panel, "Shape4", "", p.panel.left, p.panel.top, p.panel.width, p.panel.height, &styles::kDarkPanel},
      {Ctl::Grid, "MSFlexGrid1", "", p.grid.left, p.grid.top, p.grid.width, p.grid.height, &styles::kGrid},
      {Ctl::KitButton, "Command19", p.detailCaption, p.detail.left, p.detail.top, p.detail.width, p.detail.height},
  };
  specs.insert(specs.end(), between.begin(), between.end());
  specs.push_back({Ctl::KitButton, "Command18", "クリア", p.clearLeft, p.top, kButtonWidth, p.height});
  specs.push_back({Ctl::KitButton, "Command20", "削除", p.deleteLeft, p.top, kButtonWidth, p.height});
  return specs;
}

// Parts are joined in the order given; no spec is merged or dropped, so duplicate names stay.
std::vector<ControlSpec> joinLayout(std::initializer_list<std::span<const ControlSpec>> parts) {
  std::vector<ControlSpec> layout;
  for (std::span<const ControlSpec> part : parts) layout.insert(layout.end(), part.begin(), part.end());
  return layout;
}

}  // namespace frames
