/*
 * Builds the parameters of the monthly schedule table screen and passes them to TableScreen.
 * TableComputation rebuilds State.Form4Schedule from the selected loan row, the remainder mode in
 * force and the chosen first year and month, then returns its length. The grid columns read
 * schedule row k through payment(k), and two summary values read the schedule's last row after
 * each computation. The schedule is kept in State, so it outlives the screen.
 */
#include "loan/Form4.h"

#include "core/numbers.h"
#include "frames/CellText.h"
#include "loan/LoanState.h"
#include "loan/TableCommon.h"
#include "loan/commands.h"

namespace loan {

namespace {

using namespace frames::layout;

// Grid rows count from 1, so k = 1 reads element 0 and k = size() reads the last one. Nothing
// checks k, so it must lie between 1 and the count TableComputation returned.
const kinrido::ScheduleRow& payment(int k) { return State.Form4Schedule[static_cast<std::size_t>(k - 1)]; }

const Style kCaption{Face::PGothic, 9};
const Style kCaptionSmall{Face::PGothic, 8.25};
// Centred over its value, clear of the rate's caption just left of it.
const Style kCaptionCentre{Face::PGothic, 9, false, frames::kDefaultColor, frames::kDefaultColor, frames::Align::Centre};
const Style kCaptionGreen{Face::PGothic, 9, false, frames::kDefaultColor, 0x00008000};
const Style kCaptionBlue{Face::PGothic, 8.25, false, frames::kDefaultColor, colors::kBlue};

// The summary: caption labels at top 600, value labels below them.
const ControlSpec kControls[] = {
    {Ctl::Label, "Label1(3)", "返済種類", 330, 600, 720, 210, &kCaption},
    {Ctl::Label, "Label1(0)", "借入金（円）", 1320, 600, 1080, 210, &kCaption},
    {Ctl::Label, "Label1(1)", "賞与返済金（円）", 2655, 600, 1320, 210, &kCaptionSmall},
    {Ctl::Label, "Label1(2)", "年利(％)", 4035, 600, 660, 210, &kCaption},
    {Ctl::Label, "Label1(4)", "期　間", 4710, 600, 660, 210, &kCaptionCentre},
    {Ctl::Label, "Label1(5)", "賞返回", 5415, 600, 600, 210, &kCaption},
    {Ctl::Label, "Label1(6)", "端数処理", 6135, 600, 780, 210, &kCaptionGreen},
    {Ctl::Label, "Label1(7)", "総返済金（円）", 7095, 600, 1200, 210, &kCaptionBlue},
    {Ctl::Label, "Label1(8)", "返済回数", 8325, 615, 780, 210, &kCaptionBlue},
    {Ctl::Label, "xLabel1(0)", "", 270, 810, 780, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(1)", "", 1095, 825, 1290, 255, &kSummaryAmount},
    {Ctl::Label, "xLabel1(2)", "", 2490, 855, 1290, 255, &kSummaryAmount},
    {Ctl::Label, "xLabel1(3)", "", 3870, 870, 780, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(4)", "", 4740, 870, 600, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(5)", "", 5430, 855, 510, 255, &kSummaryValue},
    {Ctl::Label, "xLabel2", "", 6045, 855, 780, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(6)", "", 7005, 840, 1290, 255, &kSummaryAmount},
    {Ctl::Label, "xLabel1(7)", "", 8400, 840, 600, 255, &kSummaryValue},
};

// Starts from loanTable's parameters for this form's name and window caption, then sets the places
// and behaviour specific to the monthly schedule.
frames::TableScreenParameters form4Parameters() {
  frames::TableScreenParameters p = loanTable(QString::fromLatin1(Form4::kName), QStringLiteral("  Kinrido     月別返済額・借入金残高一覧表"));
  p.Controls = kControls;
  p.Grid = {255, 1170, 8880, 4575};
  p.StartDate = {285, 5790, 1005, 360};
  p.Recompute = {1365, 5790, 1470, 345};
  p.RecomputeCaption = QStringLiteral("初回返済月決定");
  p.Back = {7950, 5775, 885, 405};

  // Calls selectedLoan() at every computation, so a new choice on the calculator takes effect at
  // the next recompute. A chosen row outside 0 to 10 throws before the schedule is replaced. The
  // schedule's size is returned as an int row count.
  p.TableComputation = [](int startYear, int startMonth) {
    State.Form4Schedule = kinrido::RepaymentSchedule(selectedLoan(), State.LoanRemainderMode, startYear, startMonth);
    return static_cast<int>(State.Form4Schedule.size());
  };
  p.MaxRows = kinrido::kMaxPayments;

  using frames::CellFormat;
  using frames::number;
  using Kind = frames::PrintColumnKind;
  // One entry per grid column, in display order. Each value lambda takes the 1-based grid row and
  // formats the matching schedule field, and each print entry places that field on the printed
  // page. The last column shows the row number through countedRow and has no print entry.
  p.ColumnTable = {
      {.heading = "回 数 ", .width = 500, .copyPad = 4, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).PaymentNo); }, .print = {{Kind::Number, 11, 4}}},
      {.heading = " 年  月   ", .width = 1000, .copyPad = 10, .format = CellFormat::Text,
       .value = [](int k) { return frames::text(QString::fromStdString(payment(k).YearMonthLabel)); },
       .print = {{Kind::Label, 24, 5}}},
      {.heading = " 月返済元金 ", .width = 1200, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).MonthlyPrincipal); }, .print = {{Kind::Amount, 33, 10.5}}},
      {.heading = " 月返済利息 ", .width = 1200, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).MonthlyInterest); }, .print = {{Kind::Amount, 52, 9.5}}},
      {.heading = " 期返済元金 ", .width = 1200, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).PeriodPrincipal); }, .print = {{Kind::Amount, 68, 10.5}}},
      {.heading = " 期返済利息 ", .width = 1200, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).PeriodInterest); }, .print = {{Kind::Amount, 84, 10.5}}},
      {.heading = " 当月返済計 ", .width = 1200, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).MonthTotal); }, .print = {{Kind::Amount, 95, 15.5}}},
      {.heading = " 借入金残高 ", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).LoanBalance); }, .print = {{Kind::Amount, 116, 15.5}}},
      {.heading = "返済元金累計", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).CumulativePrincipal); }, .print = {{Kind::Amount, 137, 15.5}}},
      {.heading = " 返済金累計 ", .width = 1500, .copyPad = 11, .format = CellFormat::Money,
       .value = [](int k) { return number(payment(k).CumulativeRepaid); }, .print = {{Kind::Amount, 158, 15.5}}},
      {.heading = "回数 ", .width = 500, .copyPad = 4, .format = CellFormat::Plain,
       .value = frames::countedRow},
  };

  // The loan's summary, then two values of the schedule.
  const auto after = frames::SummaryWhen::AfterComputation;
  using frames::PrintMeasure;
  // Row N's running total and number; row 0 (no payments) holds zeros.
  p.SummaryTable.push_back({QStringLiteral("xLabel1(6)"), after,
                       [] { return std::optional(money(State.Form4Schedule.empty() ? 0 : State.Form4Schedule.back().CumulativeRepaid)); },
                       frames::PrintSummaryItem{113, 14, PrintMeasure::Number}});
  // The last row's PaymentNo is used as the number of payments. Both summary lambdas test empty()
  // first because back() on an empty vector is undefined, so a schedule with no rows shows 0 in
  // both.
  p.SummaryTable.push_back({QStringLiteral("xLabel1(7)"), after,
                       [] { return std::optional(plain(State.Form4Schedule.empty() ? 0 : State.Form4Schedule.back().PaymentNo)); },
                       frames::PrintSummaryItem{144, 4, PrintMeasure::Number}});
  // Points the frame at State.ScheduleRowCount, the grid row count kept for the whole-grid copy.
  // Because it lives in State rather than in the screen, it stays after the window closes.
  p.KeptRowCount = &State.ScheduleRowCount;

  // emplace creates the optional print layout in place and returns a reference to it, so the title
  // and headings below are set on that layout.
  frames::TablePrintLayout& print = p.PrintLayout.emplace();
  print.title = QStringLiteral(" Kinrido  月別返済額・借入金残高一覧表");
  print.summaryHeading = QStringLiteral("返済種類　    借　入　金(円)　賞与返済金(円)　年 　利 (%)　期　間　賞返回　端数処理　　   総返済金(円)　   返済回数");
  print.setColumnHeading(QStringLiteral("回 数       年　月    月返済元金    月返済利息  期返済元金   期返済利息      当月返済計        借入金残高      返済元金累計       返済金累計  "));

  p.Commands = form4Commands();
  return p;
}

}  // namespace

// Builds a new parameter set at each construction. Nothing in it depends on the chosen loan until
// TableComputation runs.
Form4::Form4() : TableScreen(form4Parameters()) {}

}  // namespace loan
