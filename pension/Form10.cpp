/*
 * Builds the parameters of the pension year table, Form10, and hands them to TableScreen when the
 * form is constructed. TableComputation rebuilds State.PensionYearTable from selectedPlan(),
 * starting at the chosen first year, and returns its row count. Each column's value lambda then
 * reads row k of that table through year(). The summary labels read the same chosen plan through
 * pensionYearSummary. The kept row count lives in State, not in the form.
 */
#include "pension/Form10.h"

#include "pension/PensionState.h"
#include "pension/commands.h"

namespace pension {

namespace {

using namespace frames::layout;

// k counts rows from 1, so k = 1 reads element 0. k must lie between 1 and the size of the last
// rebuilt table.
const kinrido::PensionYearRow& year(int k) { return State.PensionYearTable[static_cast<std::size_t>(k - 1)]; }

// Gives the period caption a smaller right-aligned style. The other two captions use the shared
// summary styles.
const Style kCaptionSmallRight{Face::Gothic, 8.25, false, frames::kDefaultColor, frames::kDefaultColor, Align::Right};

// The plan's summary to the right of the start date.
const ControlSpec kControls[] = {
    {Ctl::Label, "Label1(3)", "年金元本(円)", 2445, 600, 1290, 210, &kSummaryCaptionCentre},
    {Ctl::Label, "xLabel1(0)", "", 2415, 840, 1380, 240, &kSummaryAmount},
    {Ctl::Label, "Label1(0)", "年利率（％）", 3855, 585, 1095, 225, &kSummaryCaptionRight},
    {Ctl::Label, "xLabel1(1)", "", 3870, 825, 1125, 255, &kSummaryAmount},
    {Ctl::Label, "Label1(1)", "受領期間（年）", 5025, 600, 1170, 240, &kCaptionSmallRight},
    {Ctl::Label, "xLabel1(2)", "", 5175, 825, 810, 240, &kSummaryAmount},
};

// The summary captions of the chosen slot: empty when it holds no plan.
std::vector<frames::SummaryValue> summary() {
  using frames::PrintMeasure;
  using frames::summaryText;
  const auto before = frames::SummaryWhen::BeforeComputation;
  // Each lambda recomputes pensionYearSummary of the plan currently chosen, so the captions follow
  // a change of row without the list being rebuilt.
  return {
      summaryText(QStringLiteral("xLabel1(0)"), before, [] { return kinrido::pensionYearSummary(selectedPlan()).Principal; },
                  frames::PrintSummaryItem{26, 14, PrintMeasure::Number}),
      summaryText(QStringLiteral("xLabel1(1)"), before, [] { return kinrido::pensionYearSummary(selectedPlan()).Rate; },
                  frames::PrintSummaryItem{42, 14, PrintMeasure::Number}),
      summaryText(QStringLiteral("xLabel1(2)"), before, [] { return kinrido::pensionYearSummary(selectedPlan()).Years; },
                  frames::PrintSummaryItem{61, 14, PrintMeasure::Number}),
  };
}

frames::TableScreenParameters form10Parameters() {
  frames::TableScreenParameters p;
  p.FormName = QString::fromLatin1(Form10::kName);
  p.Caption = QStringLiteral("  Kinrido  年金（毎年受領・年複利運用）の年別状況");
  p.Controls = kControls;
  p.Grid = {525, 1185, 7680, 4830};
  p.FixedColumn = false;
  p.SizeRule = frames::GridWidthRule{20, kinrido::kYearGridNarrow, kinrido::kYearGridWide};
  p.StartDate = {600, 705, 720, 405};
  p.Recompute = {1365, 720, 720, 390};
  p.RecomputeCaption = QStringLiteral("決定");
  p.Back = {8370, 4875, 780, 390};
  p.BackName = QStringLiteral("Command1");

  p.OwnerCalculator = QStringLiteral("Form9");
  p.StartDateUse = frames::StartDateUse::Year;
  // The second argument is unused, and the whole table is replaced on each call. The row count is
  // returned as int from the vector's size.
  p.TableComputation = [](int firstYear, int) {
    State.PensionYearTable = kinrido::pensionYearRows(selectedPlan(), firstYear);
    return static_cast<int>(State.PensionYearTable.size());
  };
  // Sets kMaxPlanYears as the frame's row limit for this table.
  p.MaxRows = kinrido::kMaxPlanYears;

  using frames::CellFormat;
  using frames::number;
  using Kind = frames::PrintColumnKind;
  // Amounts end at about b + 14.5 digits whatever their length (a comma counts half a digit).
  constexpr double kAmountDigits = 15.5;
  // The columns run in the same order as the print heading, and their print places rise from 33 to
  // 127. Amount columns share kAmountDigits so their values end in line.
  p.ColumnTable = {
      {.heading = " 回 数", .width = 700, .copyPad = 10, .format = CellFormat::Plain,
       .value = frames::countedRow, .print = {{Kind::Number, 33, 4}}},
      {.heading = "    年", .width = 900, .copyPad = 11, .format = CellFormat::Plain,
       .value = [](int k) { return number(year(k).ReceiptYear); }, .print = {{Kind::Number, 45, 4}}},
      {.heading = " 年金受領前元本", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(year(k).BalanceBefore); }, .print = {{Kind::Amount, 57, kAmountDigits}}},
      {.heading = " 当回受領年金 ", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(year(k).YearReceipt); }, .print = {{Kind::Amount, 78, kAmountDigits}}},
      {.heading = " 受領年金累計 ", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(year(k).CumulativeReceipts); }, .print = {{Kind::Amount, 102, kAmountDigits}}},
      {.heading = "年金受領後元本", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(year(k).BalanceAfter); }, .print = {{Kind::Amount, 127, kAmountDigits}}},
  };

  p.SummaryTable = summary();
  // A pointer into State keeps the count when the form is closed and rebuilt.
  p.KeptRowCount = &State.PlanYearCount;

  // emplace creates the optional print layout in place and returns a reference to it, so the
  // assignments below fill the stored layout.
  frames::TablePrintLayout& print = p.PrintLayout.emplace();
  print.title = QStringLiteral(" Kinrido  年金（毎年受領・年複利運用）");
  print.summaryHeading = QStringLiteral("　年金元本(円) 　 年利率(％)　  受領期間(年)");
  print.summaryHeadingX = 30;
  print.setColumnHeading(
      QStringLiteral("回   数       年　      年金受領前元本(円)　当回受領年金(円)　受領年金累計(円)　年金受領後元本(円)"),
      30);

  p.Commands = form10Commands();
  return p;
}

}  // namespace

// Each construction builds a fresh parameter set, including new summary and column lambdas.
Form10::Form10() : TableScreen(form10Parameters()) {}

}  // namespace pension
