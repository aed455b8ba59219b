/*
 * Builds the construction parameters of the two stock detail screens, which the comparison-screen
 * frame then lays out. Small column helpers turn a record field or a kinrido function into a table
 * column whose cell function reads the global stock record table by row index only when a cell is
 * asked for. detailScreen fills what both screens share; each parameters function then adds its
 * tables and option positions, plus a chart for Form7 or two width presets and extra lines for
 * Form8. The constructors at the end hand these parameters to ComparisonScreen.
 */
#include "stock/Details.h"

#include <functional>
#include <optional>

#include "core/stock.h"
#include "frames/CellText.h"
#include "platform/twips.h"
#include "stock/StockState.h"
#include "stock/commands.h"

namespace stock {

namespace {

using frames::CellFormat;
using frames::TableColumn;
using SR = kinrido::StockRecord;
// A record's amount: one of its fields, or a function of it.
using Value = std::function<double(const SR&)>;

// Reads State at call time, not when the column is built, so each request shows the records as
// they stand then.
const SR& record(int i) { return State.StockRecordTable[static_cast<std::size_t>(i)]; }

// A column `width` twips wide; with `narrow`, that wide in the first preset and `width` wide in the
// second.
TableColumn column(const char* heading, int width, int narrow, std::optional<int> pad, CellFormat format,
                   std::function<frames::CellValue(int)> value = {}) {
  // A nonzero narrow swaps the pair: text("  売却日 ", 1300, 850, ...) gives width 850 and
  // secondWidth 1300, while amount("保有日数", 800, 0, ...) gives width 800 and secondWidth 0, a
  // column with one width.
  return {.heading = heading, .width = narrow ? narrow : width, .copyPad = pad, .format = format,
          .value = std::move(value), .secondWidth = narrow ? width : 0};
}

// field points at one of the record's string members, such as &SR::PurchaseDateText; the cell
// converts it from std::string on each request.
TableColumn text(const char* heading, int width, int narrow, int pad, std::string SR::*field) {
  return column(heading, width, narrow, pad, CellFormat::Text,
                [field](int i) { return frames::text(QString::fromStdString(record(i).*field)); });
}

// Value takes either a pointer to a numeric member, such as &SR::ShareCount, which std::function
// invokes as a getter converted to double, or a kinrido function of the whole record, such as
// kinrido::BuyTotal. Money is the default; Form7's holding-days column passes Plain.
TableColumn amount(const char* heading, int width, int narrow, int pad, Value value,
                   CellFormat format = CellFormat::Money) {
  return column(heading, width, narrow, pad, format,
                [value = std::move(value)](int i) { return frames::number(value(record(i))); });
}

TableColumn yield(const char* heading, int width, int narrow, int pad) {
  // The yield goes out as formatted text rather than a number, so its cell takes the Text format.
  return column(heading, width, narrow, pad, CellFormat::Text, [](int i) {
    return frames::text(QString::fromStdString(kinrido::annualYieldText(record(i).Yield)));
  });
}

TableColumn percent(const char* heading, int width, int narrow, int pad, const frames::ComparisonState& s) {
  // The value function comes from frames and depends on the screen's comparison state, so each
  // screen passes its own.
  return column(heading, width, narrow, pad, CellFormat::Plain, frames::percentOfBase(s));
}

TableColumn yen(const char* heading, int width, int narrow, int pad, const frames::ComparisonState& s) {
  return column(heading, width, narrow, pad, CellFormat::Money, frames::yenAgainstBase(s));
}

TableColumn rowNumber(const char* heading, int width, int narrow = 0) {
  // No pad and no value function: the RowNumber format alone fills the cell.
  return column(heading, width, narrow, std::nullopt, CellFormat::RowNumber);
}

// What both detail screens share: size, the record table, its net profits compared, and Form6 as
// their calculator.
frames::ComparisonParameters detailScreen(const char* form, const char* caption, frames::ComparisonState& state) {
  frames::ComparisonParameters p;
  p.FormName = QString::fromUtf8(form);
  p.Caption = QString::fromUtf8(caption);
  p.State = &state;
  // The count and the compared values are lambdas, so the frame reads them from State each time it
  // calls them.
  p.RecordCount = [] { return State.StockRecordIndex(); };
  p.ComparedValue = [] { return frames::slotValues([](int i) { return record(i).NetProfit; }); };
  p.OwnerCalculator = QStringLiteral("Form6");
  return p;
}

frames::ComparisonParameters form7Parameters() {
  frames::ComparisonParameters p =
      detailScreen(Form7::kName, "Kinrido     株投資利益率（源泉分離課税）の計算結果の詳細１", State.Form7State);
  const frames::ComparisonState& s = State.Form7State;
  frames::ComparisonTableParameters& t = frames::addTable(p, {825, 420, 7935, 2820}, 285);
  // Every narrow width is 0, so each of the 24 columns keeps one width and Form7 sets no width
  // presets; a row-number column stands at each end.
  t.columns = {
      rowNumber("", 250),
      text("  購 入 日", 1300, 0, 14, &SR::PurchaseDateText),
      text("  売 却 日", 1300, 0, 14, &SR::SaleDateText),
      amount("保有日数", 800, 0, 8, &SR::HoldingDays, CellFormat::Plain),
      amount("売買株数", 800, 0, 8, &SR::ShareCount),
      amount("購入単価", 850, 0, 8, &SR::BuyUnitPrice),
      amount("売却単価", 850, 0, 8, &SR::SellUnitPrice),
      amount("配当単価", 850, 0, 8, &SR::AnnualDividendPerShare),
      amount(" 購入約定代金", 1400, 0, 13, kinrido::BuyAmount),
      amount(" 購入取扱料", 1300, 0, 11, &SR::BuyCommission),
      amount("消 費 税", 800, 0, 8, &SR::BuyConsumptionTax),
      amount(" 購入代金計", 1300, 0, 11, kinrido::BuyTotal),
      amount(" 売却約定代金", 1400, 0, 13, kinrido::SellAmount),
      amount(" 売却取扱料 ", 1300, 0, 11, &SR::SellCommission),
      amount("消 費 税", 800, 0, 8, &SR::SellConsumptionTax),
      amount(" ｷｬﾋﾟﾀﾙｹﾞｲﾝ", 1300, 0, 11, &SR::CapitalGainsTax),
      amount(" 証券取引税", 1300, 0, 11, &SR::TransactionTax),
      amount(" 売却代金計", 1300, 0, 11, kinrido::SellTotal),
      amount(" 税引後配当金", 1400, 0, 13, kinrido::NetDividend),
      amount(" 売買純利益金", 1400, 0, 13, &SR::NetProfit),
      yield(" 年利回(%)", 1300, 0, 10),
      percent("比較(%)", 800, 0, 7, s),
      yen("比較（円）", 1300, 0, 10, s),
      rowNumber("　", 250),
  };
  p.Options = {405, {735, 960, 1185, 1410, 1650, 1845, 2085, 2325, 2520, 2775}, 439, 195};

  // Only Form7 gets a chart; form8Parameters leaves Chart unset.
  frames::ChartParameters& c = p.Chart.emplace();
  c.modeCaptions[0] = QStringLiteral("純利益金");
  c.baseline = 6015;
  c.height = 2500;
  c.legendAlwaysShown = true;
  frames::ChartLayout& l = c.layout;
  l.panel = {375, 3255, 7050, 3015};
  l.axisX = 1200, l.axisTop = 3510, l.axisBottom = 6010;
  l.baseLineY = 6015, l.lineLeft = 1200, l.lineRight = 7220;
  l.middleLineY = 4770, l.topLineY = 3510;
  // These eight lines, with topLineY 3510, middleLineY 4770 and baseLineY 6015, split the plot
  // into ten bands of about 250 twips: 3510, 3765, 4020, 4275, 4515, 4770, 5010, 5265, 5520, 5775,
  // 6015.
  l.tenthLineYs = {3765, 4020, 4275, 4515, 5010, 5265, 5520, 5775};
  // Ten bars, each with a number whose top, barNumberTop 6030, lies just under the baseline at
  // 6015.
  l.barLefts = {1500, 2085, 2685, 3270, 3855, 4455, 5055, 5640, 6240, 6825};
  l.barNumberLefts = {1515, 2100, 2700, 3285, 3870, 4470, 5055, 5655, 6255, 6840};
  l.barNumberTop = 6030;
  l.barNumberPoints = 9;
  l.unitCaption = {435, 3270, 735, 180};
  l.topValue = {420, 3450, 735, 210};
  l.middleValue = {435, 4665, 735, 210};
  l.modeLeft = 7785;
  l.modeTops = {3360, 3795, 4230};
  l.modeWidth = 1065, l.modeHeight = 375;
  l.plusSwatch = {7605, 4695};
  l.minusSwatch = {7605, 4950};
  l.plusText = {8100, 4695};
  l.minusText = {8100, 4950};
  p.BackButton = {7800, 5520, 960, 405};
  p.Commands = form7Commands();
  return p;
}

// The option column's frame: a white edge at its left and top, a black line under each option.
const frames::Style kWhiteLine{.back = platform::colors::kWhite};
const frames::Style kBlackLine{.back = platform::colors::kBlack};
// Ten black lines, one per entry of the ten option tops in form8Parameters' p.Options.
const frames::ControlSpec kForm8Lines[] = {
    {frames::Ctl::Line, "Line4", nullptr, 270, 705, 15, 2250, &kWhiteLine},
    {frames::Ctl::Line, "Line3", nullptr, 285, 720, 465, 15, &kWhiteLine},
    {frames::Ctl::Line, "Line5(0)", nullptr, 255, 960, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(1)", nullptr, 255, 1185, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(2)", nullptr, 255, 1410, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(3)", nullptr, 255, 1635, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(4)", nullptr, 255, 1845, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(5)", nullptr, 255, 2085, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(6)", nullptr, 255, 2310, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line5(7)", nullptr, 255, 2520, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line6", nullptr, 255, 2760, 495, 15, &kBlackLine},
    {frames::Ctl::Line, "Line7", nullptr, 255, 3000, 495, 15, &kBlackLine},
};

frames::ComparisonParameters form8Parameters() {
  frames::ComparisonParameters p =
      detailScreen(Form8::kName, "Kinrido     株投資利益率（源泉分離課税）の計算結果の詳細２", State.Form8State);
  const frames::ComparisonState& s = State.Form8State;
  // Narrow widths first (the preset at load), the wide ones second.
  frames::addTable(p, {720, 435, 8430, 2850}, 285).columns = {
      rowNumber("", 250, 200),
      text("  購 入 日", 1300, 1300, 14, &SR::PurchaseDateText),
      text("  売却日 ", 1300, 850, 14, &SR::SaleDateText),
      amount("保有日数", 800, 600, 8, &SR::HoldingDays),
      amount("売買株数", 800, 600, 8, &SR::ShareCount),
      amount("購入単価", 800, 600, 8, &SR::BuyUnitPrice),
      amount("売却単価", 800, 600, 8, &SR::SellUnitPrice),
      amount("配当単価", 800, 600, 8, &SR::AnnualDividendPerShare),
      amount(" 購入約定代金", 1400, 750, 13, kinrido::BuyAmount),
      amount(" 購入取扱料", 1300, 750, 11, &SR::BuyCommission),
      amount("消 費 税", 800, 600, 8, &SR::BuyConsumptionTax),
      amount(" 購入代金計", 1300, 800, 11, kinrido::BuyTotal),
  };
  // The sale half: a second table below the first, with its own row-number column, named
  // MSFlexGrid2, while the first table's name is left as addTable set it.
  frames::ComparisonTableParameters& sale = frames::addTable(p, {195, 3300, 8385, 2850}, 285);
  sale.name = QStringLiteral("MSFlexGrid2");
  sale.columns = {
      rowNumber("", 250, 200),
      amount(" 売却約定代金", 1400, 1000, 13, kinrido::SellAmount),
      amount(" 売却取扱料 ", 1300, 700, 11, &SR::SellCommission),
      amount("消 費 税", 800, 600, 8, &SR::SellConsumptionTax),
      amount("ｷｬﾋﾟﾀﾙ ｹﾞｲﾝ", 1300, 650, 11, &SR::CapitalGainsTax),
      amount(" 証券取引税", 1300, 650, 11, &SR::TransactionTax),
      amount(" 売却代金計", 1300, 900, 11, kinrido::SellTotal),
      amount(" 税引後配当金", 1400, 650, 13, kinrido::NetDividend),
      amount(" 売買純利益金", 1400, 820, 13, &SR::NetProfit),
      yield(" 年利回(%)", 1300, 650, 10),
      percent("比較 %", 800, 650, 7, s),
      yen("比較差", 1300, 800, 10, s),
  };
  p.Controls = kForm8Lines;
  p.Options = {285, {750, 975, 1200, 1425, 1665, 1860, 2100, 2340, 2535, 2790}, 439, 180, true};
  // Two buttons, one for each width a column carries; the first preset holds the narrow widths set
  // at load.
  p.WidthPresets = std::array<frames::WidthPresetButton, 2>{{
      {QStringLiteral("Command1"), QStringLiteral("ｾﾙ巾縮小"), {8640, 3420, 525, 495}},
      {QStringLiteral("Command2"), QStringLiteral("ｾﾙ巾拡大"), {8655, 4080, 555, 450}},
  }};
  // Only Form8 names its back button; Form7 sets the position alone.
  p.BackName = QStringLiteral("Command18");
  p.BackButton = {8640, 4830, 630, 435};
  p.Commands = form8Commands();
  return p;
}

}  // namespace

// Each construction builds its parameters anew from the functions above.
Form7::Form7() : ComparisonScreen(form7Parameters()) {}

Form8::Form8() : ComparisonScreen(form8Parameters()) {}

}  // namespace stock
