#include "deposit/Form2.h"

#include "core/numbers.h"
#include "deposit/commands.h"
#include "deposit/records.h"
#include "frames/CellText.h"

namespace deposit {

std::array<double, 11> RecordTotal{};
frames::ComparisonState Form2State;

namespace {

using frames::money;
using frames::plain;
std::size_t slot(int i) { return static_cast<std::size_t>(i); }

frames::ComparisonParameters form2Parameters() {
  frames::ComparisonParameters p;
  p.formName = QStringLiteral("Form2");
  p.caption = QStringLiteral("Kinrido　　　預　金　計　算（複利、単利）結 果 の 詳 細");
  p.clientWidth = 9375;
  p.clientHeight = 6315;
  p.backColor = 0x00E0E0E0;
  p.fontPoints = 9;

  p.state = &Form2State;
  p.recordCount = [] { return DepositRecordCount; };
  p.comparedValue = [] {
    kinrido::SlotValues interest{};
    for (std::size_t i = 0; i < interest.size(); ++i) interest[i] = DepositRecords[i].Interest;
    return interest;
  };
  p.beforeComparison = [](int i) {
    // RecordTotal(i) = Principal(i) + Interest(i)
    RecordTotal[slot(i)] = kinrido::checked(DepositRecords[slot(i)].Principal + DepositRecords[slot(i)].Interest);
  };
  const frames::ComparisonState& s = Form2State;
  p.columns = {
      {"", 250, nullptr},
      {"種別 ", 500, [](int i) { return QString::fromStdString(DepositRecords[slot(i)].KindText); }},
      {"  元 金（円）", 1300, [](int i) { return money(DepositRecords[slot(i)].Principal); }},
      {"年利（％）", 870, [](int i) { return plain(DepositRecords[slot(i)].AnnualRate); }},
      {" 期 間", 700, [](int i) { return plain(DepositRecords[slot(i)].Periods); }},
      {"  利 息（円）", 1300, [](int i) { return money(DepositRecords[slot(i)].Interest); }},
      {"元利合計（円）", 1300, [](int i) { return money(RecordTotal[slot(i)]); }},
      {"比較（％）", 870, [&s](int i) { return money(s.comparison.ComparePercent[slot(i)]); }},
      {"　 比 較（円）", 1300, [&s](int i) { return money(s.comparison.CompareYen[slot(i)]); }},
  };
  p.modeCaptions = {"利　息", "対比（円）", "対比（％）"};

  // Form2 measures vertically in a unit of 1.000949 twips: 5880 and 2490 twips.
  p.chartBaseline = 5874.426;
  p.chartHeight = 2487.64;
  p.verticalUnit = 1.000949;

  p.calculator = QStringLiteral("Form1");
  p.commands = form2Commands();
  p.copyWidth = {std::nullopt, std::nullopt, 14, 10, 6, 14, 14, 10, 14};
  p.lastRow = 10;

  frames::ComparisonLayout& l = p.layout;
  l.grid = {750, 465, 8430, 2595};
  l.gridFontPoints = 9;
  l.gridRowHeight = 225;
  l.gridHeadingHeight = 270;
  l.optionLeft = 300;
  l.optionTops = {750, 975, 1200, 1425, 1665, 1860, 2100, 2340, 2550, 2790};
  l.chartPanel = {585, 3090, 7050, 3075};
  l.axisX = 1410, l.axisTop = 3375, l.axisBottom = 5878;
  l.baseLineY = 5880, l.lineLeft = 1410, l.lineRight = 7427;
  l.middleLineY = 4635, l.topLineY = 3390;
  l.tenthLineYs = {3630, 3885, 4140, 4380, 4890, 5145, 5385, 5640};
  l.barLefts = {1710, 2295, 2895, 3495, 4080, 4680, 5265, 5850, 6450, 7035};
  l.barWidth = 390;
  l.barNumberLefts = {1725, 2310, 2910, 3510, 4095, 4695, 5280, 5865, 6465, 7050};
  l.barNumberTop = 5895, l.barNumberWidth = 390, l.barNumberHeight = 210;
  l.barNumberPoints = 10.5;
  l.unitCaption = {720, 3120, 885, 165};
  l.topValue = {795, 3345, 615, 240};
  l.middleValue = {645, 4545, 765, 210};
  l.scalePoints = 9;
  l.modeLeft = 7800;
  l.modeTops = {3525, 4005, 4440};
  l.modeWidth = 1065, l.modeHeight = 390;
  l.plusSwatch = {7875, 4935};
  l.minusSwatch = {7875, 5220};
  l.plusText = {8370, 4935};
  l.minusText = {8355, 5235};
  l.backButton = {7935, 5655, 810, 360};
  return p;
}

}  // namespace

Form2::Form2() : ComparisonScreen(form2Parameters()) {}

}  // namespace deposit
