/*
 * Builds the repayment-year summary table for the selected loan, starting from loanTable's shared
 * parameters and overriding layout, computation, columns and print. The computation builds a
 * repayment schedule from the selected loan, the remainder mode and the chosen start year and
 * month, then totals it into yearly rows kept in State. The cells and the row count all read those
 * rows.
 */
#include "loan/Form15.h"

#include "core/numbers.h"
#include "frames/CellText.h"
#include "loan/LoanState.h"
#include "loan/TableCommon.h"
#include "loan/commands.h"

namespace loan {

namespace {

using namespace frames::layout;

// Rows are 1-based: row y reads element y - 1, so row 1 is the first year. The lookup is
// unchecked, so y must lie between 1 and the row count.
const kinrido::YearlySummaryRow& year(int y) { return State.YearlySummaryRows[static_cast<std::size_t>(y - 1)]; }

const Style kStartCaption{Face::PGothic, 9.75};
const Style kCaptionSmallRight{Face::PGothic, 8.25, false, frames::kDefaultColor, frames::kDefaultColor, Align::Right};
const Style kCaptionGreen{Face::Window, 0, false, frames::kDefaultColor, 0x00008000, Align::Centre};

// The start-date caption at the top left, the summary band to the right of the start date.
const ControlSpec kControls[] = {
    {Ctl::Label, "Label2", "初回返済年", 330, 480, 1050, 210, &kStartCaption},
    {Ctl::Label, "Label1(3)", "返済種類", 2550, 525, 720, 210, &kSummaryCaptionRight},
    {Ctl::Label, "Label1(0)", "借入金（円）", 3540, 525, 1080, 210, &kSummaryCaptionRight},
    {Ctl::Label, "Label1(1)", "賞与返済金（円）", 4785, 525, 1260, 210, &kCaptionSmallRight},
    {Ctl::Label, "Label1(2)", "年利(％)", 6135, 525, 730, 210, &kSummaryCaptionRight},
    {Ctl::Label, "Label1(4)", "期　間", 6900, 525, 660, 210, &kSummaryCaptionCentre},
    {Ctl::Label, "Label1(5)", "賞返回", 7620, 525, 600, 210, &kSummaryCaptionCentre},
    {Ctl::Label, "Label3", "端数処理", 8340, 525, 780, 210, &kCaptionGreen},
    {Ctl::Label, "xLabel1(0)", "", 2475, 765, 810, 240, &kSummaryValue},
    {Ctl::Label, "xLabel1(1)", "", 3345, 765, 1290, 240, &kSummaryAmount},
    {Ctl::Label, "xLabel1(2)", "", 4710, 765, 1290, 240, &kSummaryAmount},
    {Ctl::Label, "xLabel1(3)", "", 6075, 765, 750, 240, &kSummaryValue},
    {Ctl::Label, "xLabel1(4)", "", 6900, 765, 660, 240, &kSummaryValue},
    {Ctl::Label, "xLabel1(5)", "", 7635, 765, 600, 240, &kSummaryValue},
    {Ctl::Label, "xLabel2", "", 8325, 765, 780, 255, &kSummaryValue},
};

frames::TableScreenParameters form15Parameters() {
  // loanTable supplies the defaults shared with the other loan tables; every field set below
  // overrides them for this screen.
  frames::TableScreenParameters p = loanTable(QString::fromLatin1(Form15::kName), QStringLiteral("  Kinrido     返済年集計一覧表"));
  p.ClientHeight = 6600;
  p.Controls = kControls;
  p.Grid = {210, 1140, 9015, 4830};
  p.StartDate = {390, 690, 720, 405};
  p.Recompute = {1230, 690, 675, 375};
  p.RecomputeCaption = QStringLiteral("決定");
  p.Back = {8040, 6030, 885, 405};

  // The schedule and the yearly totals are built in locals and moved into State only after both
  // succeed. If either call throws, State keeps the previous table.
  p.TableComputation = [](int startYear, int startMonth) {
    const kinrido::LoanListRow& row = selectedLoan();
    auto schedule = kinrido::RepaymentSchedule(row, State.LoanRemainderMode, startYear, startMonth);
    // The totals are built from the schedule together with the loan amount.
    auto years = kinrido::YearlySummary(schedule, row.Amount);
    State.Form15Schedule = std::move(schedule);
    State.YearlySummaryRows = std::move(years);
    // The returned count equals the number of yearly rows, and year(y) depends on it to stay in
    // range.
    return static_cast<int>(State.YearlySummaryRows.size());
  };
  // Caps the rows at kMaxSummaryYears.
  p.MaxRows = kinrido::kMaxSummaryYears;

  using frames::CellFormat;
  using frames::number;
  using Kind = frames::PrintColumnKind;
  // Ten columns. The last repeats the calendar year at the right edge and has no print entry, so
  // only the first nine appear on paper.
  p.ColumnTable = {
      {.heading = "　　年　 ", .width = 1000, .copyPad = 4, .format = CellFormat::Plain,
       .value = [](int y) { return number(year(y).CalendarYear); }, .print = {{Kind::Number, 11, 4}}},
      {.heading = "月返済元金年計", .width = 1400, .copyPad = 10, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).MonthlyPrincipalYear); }, .print = {{Kind::Amount, 20, 10.5}}},
      {.heading = "月返済利息年計 ", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).MonthlyInterestYear); }, .print = {{Kind::Amount, 40, 9.5}}},
      {.heading = "期返済元金年計 ", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).PeriodPrincipalYear); }, .print = {{Kind::Amount, 54, 10.5}}},
      {.heading = "期返済利息年計 ", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).PeriodInterestYear); }, .print = {{Kind::Amount, 71, 10.5}}},
      {.heading = "　当年返済計 　", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).YearTotal); }, .print = {{Kind::Amount, 84, 15.5}}},
      {.heading = " 借入金残高 ", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).YearEndBalance); }, .print = {{Kind::Amount, 103, 15.5}}},
      {.heading = "返済元金累計", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).CumulativePrincipal); }, .print = {{Kind::Amount, 125, 15.5}}},
      {.heading = " 返済金累計 ", .width = 1400, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int y) { return number(year(y).CumulativeRepaid); }, .print = {{Kind::Amount, 145, 15.5}}},
      {.heading = "　　年　　 ", .width = 800, .copyPad = 11, .format = CellFormat::Plain,
       .value = [](int y) { return number(year(y).CalendarYear); }},
  };

  // A pointer into the program-wide State, so the count outlives this screen.
  p.KeptRowCount = &State.SummaryRowCount;

  frames::TablePrintLayout& print = p.PrintLayout.emplace();
  print.title = QStringLiteral(" Kinrido   返済年集計一覧表");
  print.summaryHeading = QStringLiteral("返済種類　    借　入　金(円)　賞与返済金(円)　年 　利 (%)　期　間　賞返回　端数処理　");
  print.firstHeading = QStringLiteral("　年　    月返済元金     月返済利息  期返済元金   期返済利息      当月返済計        借入金残高      返済元金累計      返済金累計  ");
  print.laterHeading = QStringLiteral("　年　    月返済元金     月返済利息  期返済元金   期返済利息      当月返済計        借入金残高      返済元金累計        返済金累計  ");

  p.Commands = form15Commands();
  return p;
}

}  // namespace

Form15::Form15() : TableScreen(form15Parameters()) {}

}  // namespace loan
