// The ten-bar chart of a comparison screen: a white panel with its axis, base, middle, top and
// tenth lines, ten bars standing on a baseline, their numbers, the scale captions, the three mode
// buttons and the plus/minus legend. The chart draws what core's drawChart computes, in the
// screen's own vertical unit; the screen owns the mode and the data.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/comparison.h"
#include "frames/ControlTable.h"

namespace platform {
class KitButton;
class Label;
class Shape;
class Window;
}  // namespace platform

namespace frames {

// Places in twips. The bar and number sizes and the scale's type size default to what every chart
// of the program uses.
struct ChartLayout {
  TwipsRect panel;                                     // Shape2
  int axisX = 0, axisTop = 0, axisBottom = 0;          // Line1
  int baseLineY = 0, lineLeft = 0, lineRight = 0;      // Line2(0); the other lines span the same
  int middleLineY = 0, topLineY = 0;                   // Line2(1), Line2(2)
  std::array<int, 8> tenthLineYs{};                    // Line2(3) to Line2(10)
  std::array<int, 10> barLefts{};                      // Shape1(0) to Shape1(9)
  int barWidth = 390;
  std::array<int, 10> barNumberLefts{};                // Label3(0) to Label3(9)
  int barNumberTop = 0, barNumberWidth = 390, barNumberHeight = 210;
  double barNumberPoints = 0;
  TwipsRect unitCaption, topValue, middleValue;        // Label7, Label2, Label1
  double scalePoints = 9;
  int modeLeft = 0;
  std::array<int, 3> modeTops{};                       // xCmdBtn1 to xCmdBtn3
  int modeWidth = 0, modeHeight = 0;
  // Legend: Label8(1) red swatch, Label8(0) light blue swatch, Label8(2) "ﾌﾟﾗｽ", Label8(3) "ﾏｲﾅｽ".
  std::array<int, 2> plusSwatch{}, minusSwatch{}, plusText{}, minusText{};
};

struct ChartParameters {
  ChartLayout layout;
  // The modes in their order: the compared value (named by the screen), yen and percent.
  std::array<QString, 3> modeCaptions{QString(), QStringLiteral("対比（円）"), QStringLiteral("対比（％）")};
  // In the screen's own vertical unit, verticalUnit twips long.
  double baseline = 0;
  double height = 0;
  double verticalUnit = 1;
  // The plus/minus legend in every mode, not only with the yen comparison.
  bool legendAlwaysShown = false;
};

class BarChart {
 public:
  // Creates the chart's controls on `window`; a mode button runs `chooseMode` with its mode.
  BarChart(platform::Window& window, ChartParameters parameters, std::function<void(kinrido::ChartMode mode)> chooseMode);

  // The design state: the first mode yellow, the legend shown, the bar numbers hidden, bars flat.
  void reset();
  // Bar numbers hidden and bars flat; captions, legend and mode colours stay.
  void clear();
  // The mode's button yellow, the others button face.
  void showMode(kinrido::ChartMode mode);
  // Numbers 1 to `count` shown transparent, the others hidden; then the base's number on green
  // (it stays hidden above the count).
  void showNumbers(int count, int base);
  // The chart of `mode`: scale captions, legend and bars.
  void draw(kinrido::ChartMode mode, const kinrido::SlotValues& values, const kinrido::Comparison& comparison);

  // The bars as last drawn, in the screen's vertical unit (bar i is element i - 1).
  const std::array<kinrido::ChartBar, 10>& bars() const { return bars_; }
  const ChartParameters& parameters() const { return p_; }

 private:
  void setBar(std::size_t index, const kinrido::ChartBar& bar);

  ChartParameters p_;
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
