// Comparison screens: every recorded result compared with a chosen base record in yen and in
// percent, and the ten-bar chart of the ten record slots with its automatic scale. Each screen
// passes its own compared value, baseline and bar height.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kinrido {

// One value per record slot as the record arrays hold them: index 1 to 10, index 0 unused.
using SlotValues = std::array<double, 11>;

// The comparisons of a screen. A slot keeps its value until a later rebuild computes it again,
// so a screen holds one of these for the life of the program.
struct Comparison {
  SlotValues CompareYen{};      // record value minus base value, yen
  SlotValues ComparePercent{};  // record value as a whole percentage of the base value
};

// value - base.
double yenDifference(double value, double base);

// floor((value / base) * 100), the quotient taken first; 0 when base is 0.
double percentOfBase(double value, double base);

// Compares the record in `slot` with the record in `baseRecord` (both 1 to 10): its difference
// in yen and its percentage of the base.
void compareWithBase(Comparison& comparison, const SlotValues& value, int slot, int baseRecord);

enum class ScaleTiers { Yen, Percent };

// What the chart of a comparison screen shows, one mode per button (F6, F7, F8).
enum class ChartMode : std::uint8_t {
  ComparedValue,  // the compared value of each slot
  Yen,            // CompareYen
  Percent,        // ComparePercent
};

// What the chart draws in a mode; always all ten slots, whatever the record count.
struct ChartValues {
  std::array<double, 10> Values{};  // slot i is element i - 1
  double Peak = 0;                  // largest magnitude of the ten values (never negative)
  ScaleTiers Tiers = ScaleTiers::Yen;
  bool LegendShown = false;  // the plus/minus legend belongs to the yen comparison
};

ChartValues chartValues(ChartMode chartMode, const SlotValues& comparedValue,
                        const Comparison& comparison);

// The scale chosen by the peak: unit caption, full scale S and the plain texts of the values
// at the top and middle lines.
struct ChartScaleResult {
  std::string_view Unit;  // "［ 円 ］", "［万円］", "［億円］", "［ ％ ］", "［万％］", "［億％］"
  double FullScale = 0;
  std::string TopValue;
  std::string MiddleValue;
};

ChartScaleResult ChartScale(double peak, ScaleTiers tiers);

// One bar, in the screen's own vertical unit; positions grow downwards.
struct ChartBar {
  float Top = 0;
  float Height = 0;
  bool Minus = false;  // negative value: drawn by its magnitude in light blue instead of red
};

// Bars standing on chartBaseline; a value equal to fullScale is chartHeight tall. With a full
// scale of 0 every bar is flat on the baseline.
std::array<ChartBar, 10> ChartBars(const std::array<double, 10>& values, double fullScale,
                                   double chartBaseline, double chartHeight);

// Everything the chart shows in a mode: values, scale and bars.
struct Chart {
  ChartValues Values;
  ChartScaleResult Scale;
  std::array<ChartBar, 10> Bars;
};

Chart drawChart(ChartMode chartMode, const SlotValues& comparedValue, const Comparison& comparison,
                double chartBaseline, double chartHeight);

}  // namespace kinrido
