/*
 * Builds the parameters of the loan comparison screen and passes them to ComparisonScreen. The
 * table's columns read loan list slot i directly through row(i), and RecordCount limits them to
 * the slot written last. ComparedValue gives each slot's total repayment, which the comparison
 * columns measure against the base row kept in State.Form5State. Every position is in twips.
 */
#include "loan/Form5.h"

#include "core/numbers.h"
#include "frames/CellText.h"
#include "loan/LoanState.h"
#include "loan/TableCommon.h"
#include "loan/commands.h"

namespace loan {

namespace {

// Grid row i reads slot i unchanged, matching the calculator's grid. Nothing checks i.
const kinrido::LoanListRow& row(int i) { return State.LoanList[static_cast<std::size_t>(i)]; }

// The period with its unit: "35年", "420月"; empty for a unit that is neither.
QString period(int i) { return periodText(row(i).Period, row(i).PeriodUnit).value_or(QString()); }

frames::ComparisonParameters form5Parameters() {
  frames::ComparisonParameters p;
  p.FormName = QString::fromLatin1(Form5::kName);
  p.Caption = QStringLiteral("  Kinrido      ロ  ー  ン   返   済　 の　計　算　［毎月＆賞与（毎期）返済］結 果 の 詳 細");
  p.ClientWidth = 9405;
  p.FontPoints = 10.5;

  p.State = &State.Form5State;
  p.RecordCount = [] { return State.LoanListCount(); };
  // The compared value is each slot's Total. percentOfBase and yenAgainstBase, in the last two
  // columns, compare it with the base row chosen in Form5State.
  p.ComparedValue = [] { return frames::slotValues([](int i) { return row(i).Total; }); };
  using frames::CellFormat;
  using frames::number;
  frames::addTable(p, {795, 420, 8160, 2805}, 285).columns = {
      {.heading = "", .width = 250, .format = CellFormat::RowNumber},
      {.heading = "種 別 ", .width = 700, .format = CellFormat::Text,
       .value = [](int i) { return frames::text(QString::fromStdString(row(i).Kind)); }},
      {.heading = "借 入 金(円)", .width = 1200, .copyPad = 12, .format = CellFormat::Money,
       .value = [](int i) { return number(row(i).Amount); }},
      {.heading = "賞与返済(円)", .width = 1200, .copyPad = 12, .format = CellFormat::Money,
       .value = [](int i) { return number(row(i).BonusPart); }},
      {.heading = "年利(％)", .width = 800, .copyPad = 8, .format = CellFormat::Plain,
       .value = [](int i) { return number(row(i).Rate); }},
      {.heading = " 期 間", .width = 700, .copyPad = 6, .format = CellFormat::Text,
       .value = [](int i) { return frames::text(period(i)); }},
      {.heading = "賞", .width = 250, .copyPad = 2, .format = CellFormat::Plain,
       .value = [](int i) { return number(row(i).FirstBonusMonth); }},
      {.heading = "初回月返(円)", .width = 1200, .copyPad = 12, .format = CellFormat::Money,
       .value = [](int i) { return number(row(i).FirstPayment); }},
      {.heading = "初回賞返(円)", .width = 1200, .copyPad = 12, .format = CellFormat::Money,
       .value = [](int i) { return number(row(i).FirstBonusPayment); }},
      {.heading = "総返済金(円)", .width = 1200, .copyPad = 12, .format = CellFormat::Money,
       .value = [](int i) { return number(row(i).Total); }},
      {.heading = "比較(％)", .width = 800, .copyPad = 8, .format = CellFormat::Money,
       .value = frames::percentOfBase(State.Form5State)},
      {.heading = " 比 較(円) ", .width = 1200, .copyPad = 12, .format = CellFormat::Money,
       .value = frames::yenAgainstBase(State.Form5State)},
  };
  p.Options = {375, {735, 960, 1185, 1410, 1650, 1860, 2085, 2325, 2535, 2775}};

  // Form5 measures in twips.
  frames::ChartParameters& c = p.Chart.emplace();
  c.modeCaptions[0] = QStringLiteral("総返済金");
  // baseline repeats l.baseLineY, and height equals the axis span, axisBottom 5980 minus axisTop
  // 3480 = 2500. Keep both in step with the layout below.
  c.baseline = 5985;
  c.height = 2500;

  // The calculator whose loan list this screen compares.
  p.OwnerCalculator = QStringLiteral("Form3");
  p.Commands = form5Commands();

  frames::ChartLayout& l = c.layout;
  l.panel = {405, 3225, 7050, 3000};
  l.axisX = 1230, l.axisTop = 3480, l.axisBottom = 5980;
  l.baseLineY = 5985, l.lineLeft = 1230, l.lineRight = 7249;
  l.middleLineY = 4740, l.topLineY = 3480;
  // Eight gridlines spaced about 250 twips apart. Together with topLineY 3480, middleLineY 4740
  // and axisBottom 5980, they divide the axis into tenths, which is why 4740 does not appear here.
  l.tenthLineYs = {3735, 3990, 4245, 4485, 4980, 5235, 5490, 5745};
  // Ten bar positions. Each bar's number sits at the matching entry of barNumberLefts, mostly 15
  // twips to the right.
  l.barLefts = {1530, 2115, 2715, 3300, 3885, 4485, 5085, 5670, 6270, 6855};
  l.barNumberLefts = {1545, 2130, 2730, 3315, 3900, 4500, 5085, 5685, 6285, 6870};
  l.barNumberTop = 6000;
  l.barNumberPoints = 10.5;
  l.unitCaption = {465, 3255, 810, 165};
  l.topValue = {450, 3420, 765, 210};
  l.middleValue = {465, 4635, 765, 210};
  l.modeLeft = 7695;
  l.modeTops = {3465, 3900, 4380};
  l.modeWidth = 1125, l.modeHeight = 375;
  l.plusSwatch = {7620, 4815};
  l.minusSwatch = {7620, 5100};
  l.plusText = {8115, 4815};
  l.minusText = {8100, 5115};
  p.BackButton = {7770, 5505, 810, 360};
  return p;
}

}  // namespace

Form5::Form5() : ComparisonScreen(form5Parameters()) {}

}  // namespace loan
