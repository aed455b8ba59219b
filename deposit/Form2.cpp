/*
 * Builds the parameters of the deposit comparison screen from the program-wide deposit State and
 * hands them to ComparisonScreen. Each value is reached through a lambda that reads State when the
 * frame calls it, not when the parameters are built, so the table and chart follow the current
 * records. Alongside the data come the record count, the compared interest, a hook that fills the
 * per-record totals, a nine-column table, the chart's geometry, the owning calculator and the
 * commands.
 */
#include "deposit/Form2.h"

#include "core/numbers.h"
#include "deposit/commands.h"
#include "deposit/records.h"
#include "frames/CellText.h"

namespace deposit {

namespace {

std::size_t slot(int i) { return static_cast<std::size_t>(i); }

frames::ComparisonParameters form2Parameters() {
  frames::ComparisonParameters p;
  p.FormName = QString::fromLatin1(Form2::kName);
  p.Caption = QStringLiteral("Kinrido　　　預　金　計　算（複利、単利）結 果 の 詳 細");

  p.State = &State.Form2State;
  p.RecordCount = [] { return State.DepositRecordCount(); };
  p.ComparedValue = [] { return frames::slotValues([](int i) { return State.DepositRecords[slot(i)].Interest; }); };
  // The 元利合計 column reads RecordTotal, and in the code shown only this hook writes it, so that
  // column depends on this hook having run for row i.
  p.BeforeComparison = [](int i) {
    // RecordTotal(i) = Principal(i) + Interest(i)
    State.RecordTotal[slot(i)] = kinrido::checked(State.DepositRecords[slot(i)].Principal + State.DepositRecords[slot(i)].Interest);
  };
  using frames::CellFormat;
  using frames::number;
  // The last two columns take their values from Form2State through percentOfBase and
  // yenAgainstBase, so they follow the chosen base record rather than any field of a
  // DepositRecord.
  frames::addTable(p, {750, 465, 8430, 2595}, 270).columns = {
      {.heading = "", .width = 250, .format = CellFormat::RowNumber},
      {.heading = "種別 ", .width = 500, .format = CellFormat::Text,
       .value = [](int i) { return frames::text(QString::fromStdString(State.DepositRecords[slot(i)].KindText)); }},
      {.heading = "  元 金（円）", .width = 1300, .copyPad = 14, .format = CellFormat::Money,
       .value = [](int i) { return number(State.DepositRecords[slot(i)].Principal); }},
      {.heading = "年利（％）", .width = 870, .copyPad = 10, .format = CellFormat::Plain,
       .value = [](int i) { return number(State.DepositRecords[slot(i)].AnnualRate); }},
      {.heading = " 期 間", .width = 700, .copyPad = 6, .format = CellFormat::Plain,
       .value = [](int i) { return number(State.DepositRecords[slot(i)].Periods); }},
      {.heading = "  利 息（円）", .width = 1300, .copyPad = 14, .format = CellFormat::Money,
       .value = [](int i) { return number(State.DepositRecords[slot(i)].Interest); }},
      {.heading = "元利合計（円）", .width = 1300, .copyPad = 14, .format = CellFormat::Money,
       .value = [](int i) { return number(State.RecordTotal[slot(i)]); }},
      {.heading = "比較（％）", .width = 870, .copyPad = 10, .format = CellFormat::Money,
       .value = frames::percentOfBase(State.Form2State)},
      {.heading = "　 比 較（円）", .width = 1300, .copyPad = 14, .format = CellFormat::Money,
       .value = frames::yenAgainstBase(State.Form2State)},
  };
  p.Options = {300, {750, 975, 1200, 1425, 1665, 1860, 2100, 2340, 2550, 2790}};

  // Form2 measures vertically in a unit of 1.000949 twips: 5880 and 2490 twips.
  frames::ChartParameters& c = p.Chart.emplace();
  c.modeCaptions[0] = QStringLiteral("利　息");
  // Converted into Form2's vertical unit: 5880 / 1.000949 ≈ 5874.426 and 2490 / 1.000949 ≈
  // 2487.64, matching baseLineY 5880 below.
  c.baseline = 5874.426;
  c.height = 2487.64;
  c.verticalUnit = 1.000949;

  // Matches the owner named in form2Commands.
  p.OwnerCalculator = QStringLiteral("Form1");
  p.Commands = form2Commands();

  frames::ChartLayout& l = c.layout;
  l.panel = {585, 3090, 7050, 3075};
  l.axisX = 1410, l.axisTop = 3375, l.axisBottom = 5878;
  l.baseLineY = 5880, l.lineLeft = 1410, l.lineRight = 7427;
  l.middleLineY = 4635, l.topLineY = 3390;
  l.tenthLineYs = {3630, 3885, 4140, 4380, 4890, 5145, 5385, 5640};
  l.barLefts = {1710, 2295, 2895, 3495, 4080, 4680, 5265, 5850, 6450, 7035};
  // Each bar number lies 15 twips right of its bar; there are ten of each.
  l.barNumberLefts = {1725, 2310, 2910, 3510, 4095, 4695, 5280, 5865, 6465, 7050};
  l.barNumberTop = 5895;
  l.barNumberPoints = 10.5;
  l.unitCaption = {720, 3120, 885, 165};
  l.topValue = {795, 3345, 615, 240};
  l.middleValue = {645, 4545, 765, 210};
  l.modeLeft = 7800;
  l.modeTops = {3525, 4005, 4440};
  l.modeWidth = 1065, l.modeHeight = 390;
  l.plusSwatch = {7875, 4935};
  l.minusSwatch = {7875, 5220};
  l.plusText = {8370, 4935};
  l.minusText = {8355, 5235};
  p.BackButton = {7935, 5655, 810, 360};
  return p;
}

}  // namespace

Form2::Form2() : ComparisonScreen(form2Parameters()) {}

}  // namespace deposit
