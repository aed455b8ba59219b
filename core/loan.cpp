#include "core/loan.h"

#include <cmath>

#include "core/yen.h"

namespace kinrido {

namespace {

// A part's total T and its first instalment; the total of an equal-payment part is unfloored.
struct PartResult {
  double total = 0;
  double first = 0;
};

// Equal payment: a level instalment J, floored; the remainder goes to the first or last one.
PartResult equalPaymentPart(double P, double n, double r, bool remainderFirst) {
  if (r == 0.0) {
    // Every instalment floor(P / n); the last one carries the remainder whatever the mode.
    return {P, floorYen(divide(P, n))};
  }
  // J = (r / (1 − (1 + r)^(−n))) × P
  const double J = checked(divide(r, 1.0 - checked(std::pow(1.0 + r, -n))) * P);
  // T = n × J
  const double T = checked(n * J);
  const double level = floorYen(J);
  // first-instalment mode: floor(n × J) − (n − 1) × floor(J)
  const double first = remainderFirst ? floorYen(T) - (n - 1.0) * level : level;
  return {T, first};
}

// Equal principal: instalment k is a(k) = floor(((n − k + 1) × e) × r + e) with e = P / n.
PartResult equalPrincipalPart(double P, double n, double r, bool remainderFirst) {
  const double e = divide(P, n);
  const int count = static_cast<int>(n);
  double S = 0;
  double first = 0;
  for (int k = 1; k <= count; ++k) {
    // a(k) = floor(((n − k + 1) × e) × r + e)
    const double a = floorYen(((n - k + 1.0) * e) * r + e);
    if (k == 1) first = a;
    S += a;
  }
  checked(S);  // an instalment that overflowed leaves the sum infinite or not a number
  // Floored instalments that fall short of the principal (a rate too low to carry a yen of
  // interest per instalment) still repay the whole part.
  const double T = S < P ? P : S;
  if (remainderFirst) {
    // The part total less the other instalments, each floor(e) + floor(((n − k + 1) × r) × e),
    // so that the first instalment carries the part's remainders.
    double others = 0;
    const double level = floorYen(e);
    for (int k = 2; k <= count; ++k) others += level + floorYen(((n - k + 1.0) * r) * e);
    first = T - checked(others);
  }
  return {T, first};
}

// Add-on: interest a = r × P on the whole part with every instalment, principal e = P / n.
PartResult addOnPart(double P, double n, double r, bool remainderFirst) {
  const double a = checked(r * P);
  const double e = divide(P, n);
  // T = floor((a + e) × n)
  const double T = floorYen(checked((a + e) * n));
  const double level = floorYen(a) + floorYen(e);
  // first-instalment mode: T − (n − 1) × (floor(a) + floor(e))
  const double first = remainderFirst ? T - (n - 1.0) * level : level;
  return {T, first};
}

}  // namespace

std::string_view loanKindText(std::string_view repaymentKind) {
  if (repaymentKind == "A") return kKindTextEqualPayment;
  if (repaymentKind == "B") return kKindTextEqualPrincipal;
  if (repaymentKind == "C") return kKindTextAddOn;
  return {};
}

LoanResult Hensaikeisan(const LoanInputs& in) {
  const std::string_view kindText = loanKindText(in.RepaymentKind);
  if (kindText.empty()) throw RuntimeError(kInvalidArgument);

  // The monthly part is the loan less the bonus part, subtracted as currency numbers.
  const double Pm = (in.LoanAmount - in.LoanBonusPart).toDouble();
  const double Pb = in.LoanBonusPart.toDouble();

  // Instalment counts: by years, twelve monthly and two bonus instalments a year; by months,
  // one bonus instalment in the first bonus month g and every sixth month after it.
  const int period = in.LoanPeriod;
  int nm = 0;
  int nb = 0;
  if (in.LoanPeriodUnit == LoanTermUnit::Years) {
    nm = 12 * period;
    nb = 2 * period;
  } else {
    nm = period;
    nb = period / 6 + (in.LoanFirstBonusMonth <= period % 6 ? 1 : 0);
  }
  const double rm = in.LoanRate / 1200.0;
  const double rb = in.LoanRate / 200.0;

  LoanResult result;
  result.monthlyCount = nm;
  result.bonusCount = nb;
  LoanListRow& row = result.row;
  row.Kind = kindText;
  row.Amount = in.LoanAmount.toDouble();
  row.BonusPart = Pb;
  row.Rate = in.LoanRate;
  row.Period = in.LoanPeriod;
  row.PeriodUnit = in.LoanPeriodUnit == LoanTermUnit::Years ? "A" : "B";
  row.FirstBonusMonth = in.LoanFirstBonusMonth;

  if (in.LoanAmount == Currency() || in.LoanPeriod == 0) {
    // Nothing to repay: a zero result, recorded with zero amounts whatever was typed.
    result.outcome = LoanOutcome::ZeroInput;
    row.Amount = 0;
    row.BonusPart = 0;
    return result;
  }

  const bool remainderFirst = in.LoanRemainderMode == RemainderInstalment::First;
  auto part = [&](double P, int n, double r) {
    if (in.RepaymentKind == "A") return equalPaymentPart(P, n, r, remainderFirst);
    if (in.RepaymentKind == "B") return equalPrincipalPart(P, n, r, remainderFirst);
    return addOnPart(P, n, r, remainderFirst);
  };
  const PartResult monthly = part(Pm, nm, rm);
  const PartResult bonus = in.LoanBonusPart.scaled() > 0 ? part(Pb, nb, rb) : PartResult{};

  // Equal payment floors each part's total here; the other kinds' totals are whole already.
  const double total = in.RepaymentKind == "A"
                           ? floorYen(bonus.total) + floorYen(monthly.total)
                           : monthly.total + bonus.total;
  result.firstPayment = monthly.first;
  result.firstBonusPayment = bonus.first;
  result.total = total;
  if (total > kLoanTotalLimit) {
    result.outcome = LoanOutcome::Exceeded;
    return result;
  }

  // ratio = floor(total / LoanAmount × 100)
  result.ratio = floorYen(checked(divide(total, in.LoanAmount.toDouble()) * 100.0));
  result.outcome = LoanOutcome::Calculated;
  row.FirstPayment = result.firstPayment;
  row.FirstBonusPayment = result.firstBonusPayment;
  row.Total = total;
  return result;
}

}  // namespace kinrido
