// A loan as the calculator's fields and buttons give it, for the tests of the loan arithmetic
// and of the loan screens.
#pragma once

#include <cstdint>

#include "core/loan.h"

inline kinrido::LoanInputs loanInputs(double amount, double bonus, double rate, int period,
                                      const char* unit = "A", int firstBonusMonth = 6,
                                      const char* kind = "A", const char* mode = "") {
  kinrido::LoanInputs in;
  in.LoanAmount = kinrido::Currency::fromDouble(amount);
  in.LoanBonusPart = kinrido::Currency::fromDouble(bonus);
  in.LoanRate = rate;
  in.LoanPeriod = static_cast<std::int16_t>(period);
  in.LoanPeriodUnit = unit;
  in.LoanFirstBonusMonth = static_cast<std::int16_t>(firstBonusMonth);
  in.RepaymentKind = kind;
  in.LoanRemainderMode = mode;
  return in;
}
