/*
 * Builds the instalment-by-instalment table of one recorded maturity plan as a table screen
 * described entirely by parameters. Form13 stores the chosen row in State.SelectedSavingsRow
 * before showing this screen. The table computation turns that row's plan and a start year and
 * month into State.Form14Table. The grid columns and the summary captions then read that shared
 * table, so every cell and caption follows the most recent computation. The same captions and rows
 * also feed the printed page, through the print positions given with each column and summary item.
 */
#include "savings/Form14.h"

#include "frames/CellText.h"
#include "savings/SavingsState.h"
#include "savings/commands.h"

namespace savings {

namespace {

using namespace frames::layout;

// Rows are numbered from 1 here: row i reads element i - 1, so row 1 is the first instalment, and
// i must lie between 1 and the table's row count.
const kinrido::InstalmentRow& instalment(int i) { return State.Form14Table.rows[static_cast<std::size_t>(i - 1)]; }

// The summary: headings at top 525, each value under its heading.
const ControlSpec kControls[] = {
    {Ctl::Label, "Label1(3)", "積立種別", 285, 525, 855, 195, &kSummaryCaptionCentre},
    {Ctl::Label, "Label1(0)", "毎回の積立金(円 )", 1155, 525, 1560, 195, &kSummaryCaptionCentre},
    {Ctl::Label, "Label1(1)", "年利率（％）", 2745, 525, 1110, 195, &kSummaryCaptionRight},
    {Ctl::Label, "Label1(2)", "積立期間", 3885, 525, 915, 195, &kSummaryCaptionCentre},
    {Ctl::Label, "Label1(4)", "積立回数", 4920, 525, 885, 195, &kSummaryCaptionCentre},
    {Ctl::Label, "Label1(5)", "満期時の積立金(円)", 5880, 525, 1605, 195, &kSummaryCaptionCentre},
    {Ctl::Label, "xLabel1(0)", "", 270, 735, 855, 240, &kSummaryValue},
    {Ctl::Label, "xLabel1(1)", "", 1260, 735, 1455, 240, &kSummaryAmount},
    {Ctl::Label, "xLabel1(2)", "", 2880, 735, 900, 240, &kSummaryAmount},
    {Ctl::Label, "xLabel1(3)", "", 3945, 735, 855, 240, &kSummaryValue},
    {Ctl::Label, "xLabel1(4)", "", 4950, 735, 855, 240, &kSummaryValue},
    {Ctl::Label, "xLabel1(5)", "", 6015, 735, 1470, 240, &kSummaryAmount},
};

// A summary caption from the last build.
frames::SummaryValue summaryValue(const char* label, std::string kinrido::InstalmentTable::*caption,
                                  frames::PrintSummaryItem print) {
  // The member pointer is read inside the lambda at each call, so the caption comes from whatever
  // table the latest computation left, not from the table that existed when the parameters were
  // built.
  return frames::summaryText(QString::fromLatin1(label), frames::SummaryWhen::AfterComputation,
                             [caption] { return State.Form14Table.*caption; }, print);
}

frames::TableScreenParameters form14Parameters() {
  frames::TableScreenParameters p;
  p.FormName = QString::fromLatin1(Form14::kName);
  p.Caption = QStringLiteral("  Kinrido  積立金の回数別状況");
  p.Controls = kControls;
  p.Grid = {255, 1020, 7635, 4755};
  p.FixedColumn = false;
  p.SizeRule = frames::GridWidthRule{20, 7635, 7875};
  p.StartDate = {270, 5835, 1275, 360};
  p.Recompute = {1605, 5805, 1260, 420};
  p.RecomputeCaption = QStringLiteral("初回年月決定");
  p.Back = {8460, 4965, 600, 990};
  p.BackName = QStringLiteral("Command1");

  p.OwnerCalculator = QStringLiteral("Form13");
  p.StartDateUse = frames::StartDateUse::YearAndMonth;
  // A slot the list no longer holds (emptied, or left behind by a delete) gives an empty table.
  p.TableComputation = [](int startYear, int startMonth) {
    // Form13 sets SelectedSavingsRow before showing this screen, but the list may change while the
    // table stays open, so each computation checks the slot again.
    const bool held = State.MaturityList.holds(State.SelectedSavingsRow);
    State.Form14Table = held ? kinrido::instalmentTable(selectedPlan(), startYear, startMonth) : kinrido::InstalmentTable{};
    // The returned row count is zero for the empty table.
    return static_cast<int>(State.Form14Table.rows.size());
  };

  using frames::CellFormat;
  using frames::number;
  using Kind = frames::PrintColumnKind;
  // Each value callback receives the 1-based row number that instalment() expects; the columns
  // after the first read DateText, Remaining, Instalment, Interest and Balance of that row.
  p.ColumnTable = {
      {.heading = " 積立回数", .width = 1000, .copyPad = 8, .format = CellFormat::Plain,
       .value = frames::countedRow, .print = {{Kind::Number, 33, 4}}},
      {.heading = " 積立年月", .width = 1000, .copyPad = 10, .format = CellFormat::Text,
       .value = [](int i) { return frames::text(QString::fromStdString(instalment(i).DateText)); },
       // " 2024年1期" counts 8 in L and ends 14 digits from the base: its two wide characters.
       .print = {{.kind = Kind::Label, .x = 40, .width = 12, .edge = 14}}},
      {.heading = "積立残回数 ", .width = 1000, .copyPad = 10, .format = CellFormat::Plain,
       .value = [](int i) { return number(instalment(i).Remaining); }, .print = {{Kind::Number, 66, 4}}},
      {.heading = "毎回積立金（円） ", .width = 1500, .copyPad = 15, .format = CellFormat::Money,
       .value = [](int i) { return number(instalment(i).Instalment); }, .print = {{Kind::Amount, 72, 15.5}}},
      {.heading = "積立補填金（円）", .width = 1500, .copyPad = 20, .format = CellFormat::Money,
       .value = [](int i) { return number(instalment(i).Interest); }, .print = {{Kind::Amount, 95, 15.5}}},
      {.heading = "積立現在高（円）", .width = 1500, .copyPad = 20, .format = CellFormat::Money,
       .value = [](int i) { return number(instalment(i).Balance); }, .print = {{Kind::Amount, 117, 15.5}}},
  };

  using frames::PrintMeasure;
  using T = kinrido::InstalmentTable;
  // There is one entry for each summary label, xLabel1(0) to xLabel1(5), in the same order as the
  // printed summary heading, and their print positions rise from 30 to 117.
  p.SummaryTable = {
      summaryValue("xLabel1(0)", &T::FrequencyText, {30, 0, PrintMeasure::AsIs}),
      summaryValue("xLabel1(1)", &T::InstalmentText, {42, 14, PrintMeasure::Number}),
      summaryValue("xLabel1(2)", &T::RateText, {71, 6, PrintMeasure::Number}),
      summaryValue("xLabel1(3)", &T::PeriodText, {84, 6, PrintMeasure::Text}),
      summaryValue("xLabel1(4)", &T::CountText, {103, 6, PrintMeasure::Number}),
      summaryValue("xLabel1(5)", &T::MaturityText, {117, 14, PrintMeasure::Number}),
  };
  // The frame is given the address of the shared row count rather than a count of its own.
  p.KeptRowCount = &State.InstalmentRowCount;

  frames::TablePrintLayout& print = p.PrintLayout.emplace();
  print.title = QStringLiteral("  Kinrido  積立金の回数別状況");
  print.pageLabelX = 150;
  print.pageNumberX = 160;
  print.summaryHeading =
      QStringLiteral("積立種別 　 毎回の積立金(円)　 年利率(％)　　積立期間　　積立回数　　満期時の積立金(円)");
  print.summaryHeadingX = 30;
  print.setColumnHeading(
      QStringLiteral("積立回数　   積立年月　  積立残回数　毎回積立金（円）　積立補填金（円）   積立現在高（円）"), 30);

  p.Commands = form14Commands();
  return p;
}

}  // namespace

Form14::Form14() : TableScreen(form14Parameters()) {}

}  // namespace savings
