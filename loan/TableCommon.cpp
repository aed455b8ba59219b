/*
 * Builds what the loan's table screens share: the parameters every table screen of the loan starts
 * from, and the summary labels filled from the chosen loan row. kindName, periodText and
 * remainderText turn the row's codes into display text. kindName and periodText give nullopt for a
 * code they do not know. loanSummary binds each label to a capture-free lambda that reads
 * selectedLoan() or State when the frame calls it, not when the list is built. loanTable puts that
 * list into the parameters.
 */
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

// Only the units "A" and "B" are known. For example, period 35 with unit "A" gives plain(35)
// followed by "年", and the same period with unit "B" gives it followed by "月".
std::optional<QString> periodText(std::int16_t period, const std::string& unit) {
  if (unit == "A") return plain(period) + QStringLiteral("年");
  if (unit == "B") return plain(period) + QStringLiteral("月");
  return std::nullopt;
}

QString remainderText(kinrido::RemainderInstalment mode) {
  return mode == kinrido::RemainderInstalment::First ? QStringLiteral("初　回") : QStringLiteral("最終回");
}

// Only the name, caption, owner and summary are set here; every other field keeps the default of
// TableScreenParameters.
frames::TableScreenParameters loanTable(const QString& formName, const QString& caption) {
  frames::TableScreenParameters p;
  p.FormName = formName;
  p.Caption = caption;
  p.OwnerCalculator = QStringLiteral("Form3");
  p.SummaryTable = loanSummary();
  return p;
}

// Each call builds a fresh list. The xLabel1 entries read the chosen loan row, while xLabel2 reads
// State.LoanRemainderMode, which is not part of the row. Kind and period can yield nullopt.
// Amount, bonus part, rate and first bonus month are wrapped in std::optional and so always hold a
// value. The print places rise from left to right, from 10 to 100.
std::vector<frames::SummaryValue> loanSummary() {
  using frames::PrintMeasure;
  using frames::PrintSummaryItem;
  const auto before = frames::SummaryWhen::BeforeComputation;
  return {
      {QStringLiteral("xLabel1(0)"), before, [] { return kindName(selectedLoan().Kind); },
       PrintSummaryItem{10, 6, PrintMeasure::Text}},
      {QStringLiteral("xLabel1(1)"), before, [] { return std::optional(money(selectedLoan().Amount)); },
       PrintSummaryItem{24, 14, PrintMeasure::Number}},
      {QStringLiteral("xLabel1(2)"), before, [] { return std::optional(money(selectedLoan().BonusPart)); },
       PrintSummaryItem{43, 14, PrintMeasure::Number}},
      {QStringLiteral("xLabel1(3)"), before, [] { return std::optional(plain(selectedLoan().Rate)); },
       PrintSummaryItem{68, 7, PrintMeasure::Number}},
      {QStringLiteral("xLabel1(4)"), before, [] { return periodText(selectedLoan().Period, selectedLoan().PeriodUnit); },
       PrintSummaryItem{82, 4, PrintMeasure::Text}},
      {QStringLiteral("xLabel1(5)"), before, [] { return std::optional(plain(selectedLoan().FirstBonusMonth)); },
       PrintSummaryItem{92, 4, PrintMeasure::Text}},
      {QStringLiteral("xLabel2"), before, [] { return std::optional(remainderText(State.LoanRemainderMode)); },
       PrintSummaryItem{100, 4, PrintMeasure::Text}},
  };
}

}  // namespace loan
