#include "core/comparison.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"

using namespace kinrido;

TEST(ChartScale, Tiers) {
  struct Case {
    ScaleTiers tiers; double peak;
    const char* unit; double fullScale; const char* top; const char* middle;
  } cases[] = {
      {ScaleTiers::Yen, 0, "［ 円 ］", 0, "0", "0"},
      {ScaleTiers::Yen, 1, "［ 円 ］", 1000, "1000", "500"},
      {ScaleTiers::Yen, 6000, "［ 円 ］", 6000, "6000", "3000"},
      {ScaleTiers::Yen, 9999, "［ 円 ］", 10000, "10000", "5000"},
      {ScaleTiers::Yen, 10000, "［万円］", 10000, "1", "0.5"},
      {ScaleTiers::Yen, 12345, "［万円］", 20000, "2", "1"},
      {ScaleTiers::Yen, 1150000, "［万円］", 1150000, "115", "57.5"},
      {ScaleTiers::Yen, 9999999, "［万円］", 10000000, "1000", "500"},
      {ScaleTiers::Yen, 10000000, "［億円］", 100000000, "1", "0.5"},
      {ScaleTiers::Yen, 30000000, "［億円］", 100000000, "1", "0.5"},
      {ScaleTiers::Yen, 250000000, "［億円］", 300000000, "3", "1.5"},
      {ScaleTiers::Percent, 0, "［ ％ ］", 0, "0", "0"},
      {ScaleTiers::Percent, 100, "［ ％ ］", 100, "100", "50"},
      {ScaleTiers::Percent, 101, "［ ％ ］", 200, "200", "100"},
      {ScaleTiers::Percent, 999, "［ ％ ］", 1000, "1000", "500"},
      {ScaleTiers::Percent, 1000, "［ ％ ］", 1000, "1000", "500"},
      {ScaleTiers::Percent, 1001, "［ ％ ］", 2000, "2000", "1000"},
      {ScaleTiers::Percent, 10000, "［万％］", 10000, "1", "0.5"},
      {ScaleTiers::Percent, 50000, "［万％］", 50000, "5", "2.5"},
      {ScaleTiers::Percent, 10000000, "［億％］", 100000000, "1", "0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.tiers == ScaleTiers::Yen ? "yen " : "percent ")
                                    << c.peak);
    const ChartScaleResult s = ChartScale(c.peak, c.tiers);
    EXPECT_EQ(s.Unit, c.unit);
    EXPECT_EQ(s.FullScale, c.fullScale);
    EXPECT_EQ(s.TopValue, c.top);
    EXPECT_EQ(s.MiddleValue, c.middle);
  }
}

TEST(Comparison, PercentTakesTheFloorOfTheQuotientTimes100) {
  struct Case { double value; double base; double percent; } cases[] = {
      {115, 100, 114},  // 1.15 * 100 falls just below 115
      {123, 100, 123}, {4000, 10000, 40}, {6150000, 5000000, 123}, {4000000, 5000000, 80},
      {5, 0, 0},        // a zero base gives 0
      {-50, 100, -50}, {-1, 3, -34},
  };
  for (const auto& c : cases) EXPECT_EQ(percentOfBase(c.value, c.base), c.percent) << c.value;
  EXPECT_EQ(yenDifference(4000, 10000), -6000);
}

// Every record against base 1, then against a zero base. (That a base beyond the records keeps
// the last comparisons is the comparison screens' rule, tested there.)
namespace {
void compareAll(Comparison& cmp, const SlotValues& value, int count, int base) {
  for (int i = 1; i <= count; ++i) compareWithBase(cmp, value, i, base);
}
}  // namespace

TEST(Comparison, RecordsAgainstTheBase) {
  SlotValues total{};
  total[1] = 5000000;
  total[2] = 6150000;
  total[3] = 4000000;
  Comparison cmp;
  compareAll(cmp, total, 3, 1);
  EXPECT_EQ(cmp.CompareYen[1], 0);
  EXPECT_EQ(cmp.CompareYen[2], 1150000);
  EXPECT_EQ(cmp.CompareYen[3], -1000000);
  EXPECT_EQ(cmp.ComparePercent[1], 100);
  EXPECT_EQ(cmp.ComparePercent[2], 123);
  EXPECT_EQ(cmp.ComparePercent[3], 80);
  EXPECT_EQ(cmp.CompareYen[4], 0);  // slots not compared are not touched

  // A zero base: every percentage 0.
  total[2] = 0;
  compareAll(cmp, total, 3, 2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(cmp.ComparePercent[static_cast<std::size_t>(i)], 0);
}

TEST(Chart, LoanComparisonInEveryMode) {
  // Three loan totals with base 1, on a screen measured in twips (baseline 5985, height 2500).
  SlotValues total{};
  total[1] = 5000000;
  total[2] = 6150000;
  total[3] = 4000000;
  total[7] = 30000000;  // an older slot beyond the count still counts in mode "A"
  Comparison cmp;
  compareAll(cmp, total, 3, 1);

  const Chart a = drawChart(ChartMode::ComparedValue, total, cmp, 5985, 2500);
  EXPECT_EQ(a.Scale.Unit, "［億円］");
  EXPECT_EQ(a.Scale.FullScale, 100000000);
  EXPECT_FALSE(a.Values.LegendShown);
  EXPECT_EQ(a.Bars[6].Height, 750.0f);
  EXPECT_EQ(a.Bars[6].Top, 5235.0f);
  EXPECT_EQ(a.Bars[9].Height, 0.0f);
  EXPECT_EQ(a.Bars[9].Top, 5985.0f);

  const Chart b = drawChart(ChartMode::Yen, total, cmp, 5985, 2500);
  EXPECT_EQ(b.Values.Peak, 1150000);
  EXPECT_EQ(b.Scale.TopValue, "115");
  EXPECT_EQ(b.Scale.MiddleValue, "57.5");
  EXPECT_TRUE(b.Values.LegendShown);
  EXPECT_EQ(b.Bars[1].Height, 2500.0f);
  EXPECT_EQ(b.Bars[1].Top, 3485.0f);
  EXPECT_FALSE(b.Bars[1].Minus);
  EXPECT_TRUE(b.Bars[2].Minus);  // negative difference drawn upwards, light blue
  EXPECT_EQ(b.Bars[2].Height, static_cast<float>(1000000 * (2500.0 / 1150000)));
  EXPECT_EQ(b.Bars[2].Top, static_cast<float>(5985 - 1000000 * (2500.0 / 1150000)));
  EXPECT_EQ(b.Bars[0].Height, 0.0f);  // the base's own bar

  const Chart c = drawChart(ChartMode::Percent, total, cmp, 5985, 2500);
  EXPECT_EQ(c.Values.Tiers, ScaleTiers::Percent);
  EXPECT_EQ(c.Values.Peak, 123);
  EXPECT_EQ(c.Scale.FullScale, 200);
  EXPECT_EQ(c.Bars[0].Height, 1250.0f);  // 100 of 200: the middle line
  EXPECT_EQ(c.Bars[0].Top, 4735.0f);

}

TEST(Chart, DepositScaleAndFlatChart) {
  // Base interest 10,000 yen, one record of 4,000 yen, baseline and height in the deposit
  // screen's own unit.
  SlotValues interest{};
  interest[1] = 10000;
  interest[2] = 4000;
  Comparison cmp;
  compareAll(cmp, interest, 2, 1);
  const Chart b = drawChart(ChartMode::Yen, interest, cmp, 5874.426, 2487.64);
  EXPECT_EQ(b.Scale.Unit, "［ 円 ］");
  EXPECT_EQ(b.Scale.TopValue, "6000");
  EXPECT_EQ(b.Scale.MiddleValue, "3000");
  EXPECT_EQ(b.Bars[1].Height, 2487.64f);
  EXPECT_TRUE(b.Bars[1].Minus);
  EXPECT_EQ(b.Bars[0].Height, 0.0f);

  // Nothing to draw: full scale 0, every bar flat on the baseline.
  const Chart flat = drawChart(ChartMode::ComparedValue, SlotValues{}, Comparison{}, 5874.426, 2487.64);
  EXPECT_EQ(flat.Scale.FullScale, 0);
  for (const auto& bar : flat.Bars) {
    EXPECT_EQ(bar.Height, 0.0f);
    EXPECT_EQ(bar.Top, 5874.426f);
    EXPECT_FALSE(bar.Minus);
  }
}
