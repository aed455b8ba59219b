#include "core/deposit.h"

#include <cmath>

namespace kinrido {

const DepositKind& depositKind(char calcKind) {
  for (const auto& kind : DepositKinds)
    if (kind.CalcKind == calcKind) return kind;
  throw RuntimeError(kInvalidArgument);
}

DepositResult calculateDeposit(char calcKind, Currency enteredPrincipal, double enteredRate,
                               std::int16_t enteredPeriods) {
  const DepositKind& kind = depositKind(calcKind);
  const double P = enteredPrincipal.toDouble();
  DepositResult result;
  if (enteredRate == 0 || P == 0 || enteredPeriods == 0) {
    result.ZeroInput = true;
    result.Total = P;
    return result;
  }

  const double i = enteredRate / kind.PeriodsPerYear;  // per-period rate, %
  const double n = enteredPeriods;
  if (!kind.Compound) {
    // interest = floor(P * i / 100 * n + 0.00001), left to right
    result.Interest = floorValue(checked(P * i / 100 * n + 0.00001));
  } else {
    // factor = (i / 100 + 1) ^ n; amount = floor(P * factor + 0.0001) as currency
    const double factor = checked(std::pow(i / 100 + 1, n));
    const Currency amount = Currency::fromDouble(floorValue(checked(P * factor + 0.0001)));
    result.Interest = (amount - enteredPrincipal).toDouble();
  }
  // total = P + interest, added as currency numbers
  result.Total = (enteredPrincipal + Currency::fromDouble(result.Interest)).toDouble();

  if (result.Total > kDepositTotalLimit) {
    result.LimitExceeded = true;
    return result;
  }
  // ratio = floor(total / P * 100 * 100) / 100, left to right
  result.Ratio = floorValue(checked(result.Total / P * 100 * 100)) / 100;
  return result;
}

}  // namespace kinrido
