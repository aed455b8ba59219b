/*
 * Builds the parameter set for the rent versus own-home year table and hands it to TableScreen.
 * The table computation turns the last comparison's inputs in State into a year model. The column
 * specs then read each cell from that model, and the summary specs read the nine input captions
 * from the same inputs. kColumns and kSummary hold the layout and print data. columns() and
 * summary() pair that data by position with the model's members and caption indexes, so reordering
 * either array shifts which value lands where.
 */
#include "housing/Form18.h"

#include <iterator>

#include "core/housing.h"
#include "frames/CellText.h"
#include "housing/HousingState.h"
#include "housing/commands.h"
#include "platform/twips.h"

namespace housing {

namespace {

using namespace frames::layout;

using platform::colors::kBlue;
constexpr std::uint32_t kLightGreen = 0x0080FF80;  // RGB(128, 255, 128)
constexpr std::uint32_t kLightCyan = 0x00FFFF80;   // RGB(128, 255, 255)

const Style kCaption{Face::PGothic, 8.25};
const Style kCaptionLarge{Face::PGothic, 9.75};
const Style kCaptionForm{Face::Window};
const Style kCaptionBlue{Face::PGothic, 8.25, false, frames::kDefaultColor, kBlue};
const Style kCaptionBlueCentre{Face::PGothic, 8.25, false, frames::kDefaultColor, kBlue, Align::Centre};
const Style kYearGrid{Face::PGothic, 9};

// The input summary: captions, then the value labels below them.
const ControlSpec kControls[] = {
    {Ctl::Label, "Label1(3)", "年　　収(円)", 1620, 450, 1140, 210, &kCaptionForm},
    {Ctl::Label, "Label1(0)", "年収上昇率（％）", 2880, 495, 1260, 210, &kCaption},
    {Ctl::Label, "Label1(1)", "貯蓄率（%）", 4395, 480, 975, 210, &kCaptionLarge},
    {Ctl::Label, "Label1(2)", "年利率(％)", 5670, 480, 1005, 210, &kCaptionForm},
    {Ctl::Label, "Label1(4)", "賃貸年家賃(円)", 1455, 945, 1215, 180, &kCaptionBlue},
    {Ctl::Label, "Label1(5)", "家賃上昇率(%)", 2910, 945, 1200, 180, &kCaptionBlue},
    {Ctl::Label, "Label1(6)", "持家購入額(円)", 4290, 945, 1095, 180, &kCaptionBlue},
    {Ctl::Label, "Label1(7)", "ローン金利（%）", 5565, 960, 1125, 180, &kCaptionBlueCentre},
    {Ctl::Label, "Label1(8)", "ローン期間(年)", 6825, 960, 1155, 180, &kCaptionBlueCentre},
    {Ctl::Label, "xLabel1(0)", "", 1380, 660, 1350, 255, &kSummaryAmount},
    {Ctl::Label, "xLabel1(1)", "", 2835, 690, 1200, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(2)", "", 4215, 690, 1200, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(3)", "", 5475, 690, 1200, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(4)", "", 1395, 1125, 1350, 255, &kSummaryAmount},
    {Ctl::Label, "xLabel1(5)", "", 2850, 1125, 1200, 255, &kSummaryValue},
    {Ctl::Label, "xLabel2", "", 4110, 1125, 1305, 255, &kSummaryAmount},
    {Ctl::Label, "xLabel1(6)", "", 5490, 1155, 1200, 255, &kSummaryValue},
    {Ctl::Label, "xLabel1(7)", "", 6765, 1140, 1200, 255, &kSummaryValue},
};

// The summary labels in the order of the inputs A to I, with where the print puts their captions:
// base x in mm and w in digits.
struct SummaryPlace {
  const char* label;
  double printX;
  double printWidth;
};
// One entry per input, nine in all. Entry i shows caption i of housingSummaryCaptions, so this
// order must follow that function's order.
constexpr SummaryPlace kSummary[] = {
    {"xLabel1(0)", 10, 12}, {"xLabel1(1)", 35, 7}, {"xLabel1(2)", 50, 7},  {"xLabel1(3)", 65, 7},
    {"xLabel1(4)", 82, 11}, {"xLabel1(5)", 104, 7}, {"xLabel2", 117, 14}, {"xLabel1(6)", 144, 7},
    {"xLabel1(7)", 166, 4},
};

// The year table's twelve columns: heading, width in twips in the full and in the narrowed view,
// pad width of the whole-table copy, and the print's base x in mm with w in digits (k0 for the
// amounts) and the minus shift.
struct Column {
  const char* heading;
  int normalWidth;
  int narrowWidth;
  int copyWidth;
  double printX;
  double printWidth;
  // Read only for the amount columns (c of 2 or more). Columns 0 and 1 ignore it.
  bool minusShift;
};
// The grid's column order. From index 2 on, each entry pairs by position with kAmounts in
// columns(), so adding or moving an amount column means changing both arrays.
constexpr Column kColumns[] = {
    {"回 数 ", 500, 500, 4, 6, 4, false},
    {"   年  ", 700, 500, 5, 12, 5, false},
    {"  年\u3000\u3000\u3000収 ", 1100, 1200, 12, 21, 10.5, false},
    {" 賃貸家賃 ", 1000, 600, 12, 38, 9.5, false},
    {" 賃貸貯蓄額 ", 1100, 600, 12, 52, 10.5, true},
    {" 賃貸貯蓄資産 ", 1200, 1100, 12, 68, 11.5, true},
    {" ローン返済 ", 1200, 600, 12, 85.5, 11.5, false},
    {" 持家貯蓄額 ", 1200, 600, 12, 102, 11.5, true},
    {" 持家貯蓄残高", 1200, 600, 14, 120.5, 11.5, true},
    {" ローン残高 ", 1200, 600, 13, 140, 11.5, false},
    {"持家貯蓄資産 ", 1200, 1100, 14, 157.5, 11.5, true},
    {"資産(賃－持) ", 1100, 1050, 14, 177, 11.5, true},
};

// A bounds-checked lookup into the table the last computation built. A k outside the table's Years
// throws std::out_of_range instead of reading past the end.
const kinrido::HousingYear& year(int k) { return State.HousingYearTable.Years.at(static_cast<std::size_t>(k)); }

// The table's columns: headings, widths and copy pads of the year table, cells of each year, and
// the print's places.
frames::TableColumns columns() {
  using frames::CellFormat;
  using frames::number;
  using Kind = frames::PrintColumnKind;
  using Amount = double kinrido::HousingYear::*;
  // The ten amount members in the order of kColumns[2..11]: column c reads kAmounts[c - 2], so
  // column 2 is YearIncome and column 11 is AssetGap.
  static constexpr Amount kAmounts[] = {
      &kinrido::HousingYear::YearIncome,      &kinrido::HousingYear::YearRent,
      &kinrido::HousingYear::RenterSaving,    &kinrido::HousingYear::RenterAssets,
      &kinrido::HousingYear::YearLoanPayment, &kinrido::HousingYear::OwnerSaving,
      &kinrido::HousingYear::OwnerBalance,    &kinrido::HousingYear::HousingLoanBalance,
      &kinrido::HousingYear::OwnerAssets,     &kinrido::HousingYear::AssetGap,
  };
  frames::TableColumns table;
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    const Column& h = kColumns[c];
    frames::TableColumn column{.heading = QString::fromUtf8(h.heading),
                               .width = h.normalWidth,
                               .copyPad = h.copyWidth,
                               .secondWidth = h.narrowWidth};
    // Column 0 counts rows, column 1 labels each row with a calendar year, and every other column
    // is a money amount from the year model.
    if (c == 0) {
      column.format = CellFormat::Plain;
      column.value = frames::countedRow;
      column.print = frames::PrintColumn{Kind::Number, h.printX, h.printWidth};
    } else if (c == 1) {
      column.format = CellFormat::Text;
      // Row k is labelled with the year HousingFirstYear + k - 1: with a first year F, row 1 shows
      // F and row 3 shows F + 2.
      column.value = [](int k) {
        return frames::text(QString::fromStdString(kinrido::housingYearLabel(State.HousingFirstYear + k - 1)));
      };
      column.print = frames::PrintColumn{Kind::Label, h.printX, h.printWidth};
    } else {
      const Amount amount = kAmounts[c - 2];
      column.format = CellFormat::Money;
      // The member pointer is captured by value. The State lookup runs when the cell is filled, so
      // it always reads the most recent computation.
      column.value = [amount](int k) { return number(year(k).*amount); };
      column.print = frames::PrintColumn{Kind::Amount, h.printX, h.printWidth, h.minusShift};
    }
    // Only the renter's assets (column 5) and the owner's assets (column 10) get a background
    // colour, and only the last column's heading is set to 8 points.
    if (c == 5) column.backColor = kLightGreen;
    if (c == 10) column.backColor = kLightCyan;
    if (c == 11) column.headingPoints = 8;
    table.push_back(std::move(column));
  }
  return table;
}

std::vector<frames::SummaryValue> summary() {
  std::vector<frames::SummaryValue> values;
  for (std::size_t i = 0; i < std::size(kSummary); ++i) {
    const SummaryPlace& at = kSummary[i];
    // The index i is captured by value so each label keeps its own slot. The captions are
    // recomputed from State.HousingInputs when each value is asked for, after the computation.
    values.push_back(frames::summaryText(QString::fromUtf8(at.label), frames::SummaryWhen::AfterComputation,
                                         [i] { return kinrido::housingSummaryCaptions(State.HousingInputs)[i]; },
                                         frames::PrintSummaryItem{at.printX, at.printWidth, frames::PrintMeasure::Number}));
  }
  return values;
}

frames::TableScreenParameters form18Parameters() {
  frames::TableScreenParameters p;
  p.FormName = QString::fromLatin1(Form18::kName);
  p.Caption = QStringLiteral("Kinrido  年別住宅の賃貸・持家損得一覧表 ");
  p.ClientHeight = 6600;
  p.Controls = kControls;
  p.Grid = {90, 1425, 9270, 4920};
  p.GridStyle = &kYearGrid;
  p.StartDate = {300, 1095, 795, 300};
  p.Recompute = {195, 690, 1035, 345};
  p.RecomputeCaption = QStringLiteral("初回年決定");
  p.Back = {8070, 900, 945, 465};
  p.ColumnToggle = frames::ColumnToggle{QStringLiteral("xCmdBtn3"), {8070, 510, 945, 360},
                                        {QStringLiteral("選択表示"), QStringLiteral("表示解除")}};
  p.OwnerCalculator = QStringLiteral("Form17");
  p.StartDateUse = frames::StartDateUse::Year;
  p.StartDateTodayAfterFill = true;
  // The model of the last comparison's inputs, with the loan's remainder written off; a period
  // of 0 years gives no row, whatever the price.
  p.TableComputation = [](int firstYear, int) {
    // The model is stored before the first year, and both are stored before the row count is
    // returned. The cell lambdas read both fields from State when they fill.
    State.HousingYearTable = kinrido::housingModel(State.HousingInputs, true);
    State.HousingFirstYear = firstYear;
    return State.HousingYearTable.yearCount();
  };
  p.ColumnTable = columns();
  p.SummaryTable = summary();
  // A pointer into the program-wide State. It stays valid for the program's life, and the
  // registered reset sets the count back to 0.
  p.KeptRowCount = &State.HousingTableRows;

  frames::TablePrintLayout& print = p.PrintLayout.emplace();
  print.title = QStringLiteral(" Kinrido  年別「住宅の賃貸・持家損得」一覧");
  // The print has exactly two page texts.
  print.pageTexts = {QStringLiteral("1"), QStringLiteral("2")};
  print.summaryHeading = QStringLiteral(
      "年\u3000\u3000   収(円)\u3000\u3000年収上昇率(%)\u3000貯 蓄 率(%)\u3000年 利 率(%)"
      "\u3000賃貸年家賃(円)\u3000家賃上昇率(%)\u3000持家購入額(円)\u3000ローン金利(%)"
      "\u3000ローン期間(年)");
  print.summaryHeadingX = 10;
  // Page 2's heading has one blank fewer after 収 and after 賃貸家賃.
  print.firstHeading = QStringLiteral(
      "回 数     年    年\u3000\u3000\u3000収    賃貸家賃  賃貸貯蓄額 賃貸貯蓄資産    ローン返済"
      "    持家貯蓄額  持家貯蓄残高      ローン残高   持家貯蓄資産   資産(賃－持)");
  print.firstHeadingX = 6;
  print.laterHeading = QStringLiteral(
      "回 数     年    年\u3000\u3000\u3000収   賃貸家賃 賃貸貯蓄額 賃貸貯蓄資産    ローン返済"
      "    持家貯蓄額  持家貯蓄残高      ローン残高   持家貯蓄資産   資産(賃－持)");
  print.laterHeadingX = 10;

  p.Commands = form18Commands();
  p.KeyHandling = false;
  p.BackAction = frames::BackAction::Hide;
  return p;
}

}  // namespace

// Each construction rebuilds the column and summary specs from the constant arrays.
Form18::Form18() : TableScreen(form18Parameters()) {}

}  // namespace housing
