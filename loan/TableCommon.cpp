#include "loan/TableCommon.h"

#include "core/numbers.h"
#include "frames/CellText.h"
#include "loan/LoanState.h"

namespace loan {

namespace {

using frames::money;
using frames::plain;

}  // namespace

std::optional<QString> kindName(const std::string& kind) {
  if (kind == kinrido::kKindTextEqualPayment) return QStringLiteral("元利均等");
  if (kind == kinrido::kKindTextEqualPrincipal) return QStringLiteral("元金均等");
  if (kind == kinrido::kKindTextAddOn) return QStringLiteral("アドオン");
  return std::nullopt;
}

std::optional<QString> periodText(std::int16_t period, const std::string& unit) {
  if (unit == "A") return plain(period) + QStringLiteral("年");
  if (unit == "B") return plain(period) + QStringLiteral("月");
  return std::nullopt;
}

QString remainderText(const std::string& mode) { return mode == "A" ? QStringLiteral("初　回") : QStringLiteral("最終回"); }

std::vector<frames::SummaryValue> loanSummary() {
  using frames::SummaryWhen;
  const auto before = SummaryWhen::BeforeComputation;
  return {
      {QStringLiteral("xLabel1(0)"), before, [] { return kindName(selectedLoan().Kind); }},
      {QStringLiteral("xLabel1(1)"), before, [] { return std::optional(money(selectedLoan().Amount)); }},
      {QStringLiteral("xLabel1(2)"), before, [] { return std::optional(money(selectedLoan().BonusPart)); }},
      {QStringLiteral("xLabel1(3)"), before, [] { return std::optional(plain(selectedLoan().Rate)); }},
      {QStringLiteral("xLabel1(4)"), before, [] { return periodText(selectedLoan().Period, selectedLoan().PeriodUnit); }},
      {QStringLiteral("xLabel1(5)"), before, [] { return std::optional(plain(selectedLoan().FirstBonusMonth)); }},
      {QStringLiteral("xLabel2"), before, [] { return std::optional(remainderText(LoanRemainderMode)); }},
  };
}

std::vector<QString> loanSummaryLabels() {
  return {QStringLiteral("xLabel1(0)"), QStringLiteral("xLabel1(1)"), QStringLiteral("xLabel1(2)"), QStringLiteral("xLabel1(3)"),
          QStringLiteral("xLabel1(4)"), QStringLiteral("xLabel1(5)"), QStringLiteral("xLabel2")};
}

std::vector<frames::PrintSummaryItem> loanPrintSummary() {
  using frames::PrintMeasure;
  return {{10, 6, PrintMeasure::Text}, {24, 14, PrintMeasure::Number}, {43, 14, PrintMeasure::Number},
          {68, 7, PrintMeasure::Number}, {82, 4, PrintMeasure::Text}, {92, 4, PrintMeasure::Text},
          {100, 4, PrintMeasure::Text}};
}

frames::TablePrintLayout monthlySchedulePrint() {
  using frames::PrintColumnKind;
  frames::TablePrintLayout l;
  l.title = QStringLiteral(" Kinrido  月別返済額・借入金残高一覧表");
  l.summaryHeading = QStringLiteral("返済種類　    借　入　金(円)　賞与返済金(円)　年 　利 (%)　期　間　賞返回　端数処理　　   総返済金(円)　   返済回数");
  l.summary = loanPrintSummary();
  l.summary.push_back({113, 14, frames::PrintMeasure::Number});
  l.summary.push_back({144, 4, frames::PrintMeasure::Number});
  l.firstHeading = QStringLiteral("回 数       年　月    月返済元金    月返済利息  期返済元金   期返済利息      当月返済計        借入金残高      返済元金累計       返済金累計  ");
  l.laterHeading = l.firstHeading;
  l.columns = {
      {PrintColumnKind::Number, 11, 4},    // PaymentNo
      {PrintColumnKind::Label, 24, 5},     // YearMonthLabel
      {PrintColumnKind::Amount, 33, 10.5},   // MonthlyPrincipal
      {PrintColumnKind::Amount, 52, 9.5},    // MonthlyInterest
      {PrintColumnKind::Amount, 68, 10.5},   // PeriodPrincipal
      {PrintColumnKind::Amount, 84, 10.5},   // PeriodInterest
      {PrintColumnKind::Amount, 95, 15.5},   // MonthTotal
      {PrintColumnKind::Amount, 116, 15.5},  // LoanBalance
      {PrintColumnKind::Amount, 137, 15.5},  // CumulativePrincipal
      {PrintColumnKind::Amount, 158, 15.5},  // CumulativeRepaid
  };
  return l;
}

frames::TablePrintLayout yearlySummaryPrint() {
  using frames::PrintColumnKind;
  frames::TablePrintLayout l;
  l.title = QStringLiteral(" Kinrido   返済年集計一覧表");
  l.summaryHeading = QStringLiteral("返済種類　    借　入　金(円)　賞与返済金(円)　年 　利 (%)　期　間　賞返回　端数処理　");
  l.summary = loanPrintSummary();
  l.firstHeading = QStringLiteral("　年　    月返済元金     月返済利息  期返済元金   期返済利息      当月返済計        借入金残高      返済元金累計      返済金累計  ");
  l.laterHeading = QStringLiteral("　年　    月返済元金     月返済利息  期返済元金   期返済利息      当月返済計        借入金残高      返済元金累計        返済金累計  ");
  l.columns = {
      {PrintColumnKind::Number, 11, 4},      // CalendarYear
      {PrintColumnKind::Amount, 20, 10.5},   // MonthlyPrincipalYear
      {PrintColumnKind::Amount, 40, 9.5},    // MonthlyInterestYear
      {PrintColumnKind::Amount, 54, 10.5},   // PeriodPrincipalYear
      {PrintColumnKind::Amount, 71, 10.5},   // PeriodInterestYear
      {PrintColumnKind::Amount, 84, 15.5},   // YearTotal
      {PrintColumnKind::Amount, 103, 15.5},  // YearEndBalance
      {PrintColumnKind::Amount, 125, 15.5},  // CumulativePrincipal
      {PrintColumnKind::Amount, 145, 15.5},  // CumulativeRepaid
  };
  return l;
}

}  // namespace loan
