/*
 * Compares each record with a base record and turns one chart mode's values into a ten-bar chart.
 * chartValues picks the source array and the tier set, ChartScale rounds the peak up to a full
 * scale within its tier, and ChartBars scales every value against that full scale. drawChart runs
 * the three in that order, each feeding the next. All arithmetic goes through checked and
 * floorValue.
 */
#include "core/comparison.h"

#include <cmath>

#include "core/numbers.h"

namespace kinrido {

double yenDifference(double value, double base) { return checked(value - base); }

double percentOfBase(double value, double base) {
  // A zero base gives 0 rather than dividing by zero.
  if (base == 0) return 0;
  // floor((value / base) * 100): 115 against 100 gives 114, as 1.15 * 100 falls just below 115
  return floorValue(checked(checked(value / base) * 100));
}

void compareWithBase(Comparison& comparison, const SlotValues& value, int slot, int baseRecord) {
  const auto i = static_cast<std::size_t>(slot);
  // The base comes from the same array, so a record compared with itself gives 0 yen and 100
  // percent.
  const double base = value[static_cast<std::size_t>(baseRecord)];
  comparison.CompareYen[i] = yenDifference(value[i], base);
  comparison.ComparePercent[i] = percentOfBase(value[i], base);
}

ChartValues chartValues(ChartMode chartMode, const SlotValues& comparedValue,
                        const Comparison& comparison) {
  const SlotValues* source = &comparedValue;
  ChartValues chart;
  switch (chartMode) {
    case ChartMode::ComparedValue: break;
    case ChartMode::Yen: source = &comparison.CompareYen; chart.LegendShown = true; break;
    case ChartMode::Percent: source = &comparison.ComparePercent; chart.Tiers = ScaleTiers::Percent; break;
  }
  // Index 0 of the source is unused, so bar i reads slot i + 1. The peak starts at 0 and takes
  // magnitudes, so a negative value can set it.
  for (std::size_t i = 0; i < chart.Values.size(); ++i) {
    chart.Values[i] = (*source)[i + 1];
    chart.Peak = std::fmax(chart.Peak, std::fabs(chart.Values[i]));
  }
  return chart;
}

ChartScaleResult ChartScale(double peak, ScaleTiers tiers) {
  // A tier: S = floor((M + step - 1) / step) * step, labels S / divisor and S / (2 * divisor).
  struct Tier { double below; std::string_view unit; double step; double divisor; };
  static constexpr Tier kYen[] = {
      {10000, "［ 円 ］", 1000, 1},
      {10000000, "［万円］", 10000, 10000},
      {INFINITY, "［億円］", 100000000, 100000000},
  };
  static constexpr Tier kPercent[] = {
      {1000, "［ ％ ］", 100, 1},
      {10000, "［ ％ ］", 1000, 1},
      {10000000, "［万％］", 10000, 10000},
      {INFINITY, "［億％］", 100000000, 100000000},
  };
  const Tier* tier = tiers == ScaleTiers::Yen ? kYen : kPercent;
  while (!(peak < tier->below) && !std::isinf(tier->below)) ++tier;

  ChartScaleResult scale;
  scale.Unit = tier->unit;
  scale.FullScale = checked(floorValue((peak + (tier->step - 1)) / tier->step) * tier->step);
  scale.TopValue = plainText(scale.FullScale / tier->divisor);
  scale.MiddleValue = plainText(scale.FullScale / (2 * tier->divisor));
  return scale;
}

std::array<ChartBar, 10> ChartBars(const std::array<double, 10>& values, double fullScale,
                                   double chartBaseline, double chartHeight) {
  std::array<ChartBar, 10> bars;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    double h = 0;
    // h = |a| * (ChartHeight / S), the quotient first
    if (fullScale != 0) h = checked(std::fabs(values[i]) * (chartHeight / fullScale));
    bars[i].Top = static_cast<float>(chartBaseline - h);
    bars[i].Height = static_cast<float>(h);
    // The height uses the magnitude; only this flag records the sign.
    bars[i].Minus = values[i] < 0;
  }
  return bars;
}

Chart drawChart(ChartMode chartMode, const SlotValues& comparedValue, const Comparison& comparison,
                double chartBaseline, double chartHeight) {
  Chart chart;
  chart.Values = chartValues(chartMode, comparedValue, comparison);
  chart.Scale = ChartScale(chart.Values.Peak, chart.Values.Tiers);
  chart.Bars = ChartBars(chart.Values.Values, chart.Scale.FullScale, chartBaseline, chartHeight);
  return chart;
}

}  // namespace kinrido
