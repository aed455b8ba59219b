// A loan as the calculator's fields and buttons give it, for the tests of the loan arithmetic
// and of the loan screens.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/loan.h"

// The tests' tables give the period unit by the letter the loan list records ("A" years, "B"
// months) and the remainder mode as "A" (first instalment) or "" (last).
inline kinrido::LoanTermUnit termUnit(std::string_view unit) {
  if (unit == "A") return kinrido::LoanTermUnit::Years;
  if (unit == "B") return kinrido::LoanTermUnit::Months;
  throw std::invalid_argument("no period unit " + std::string(unit));
}

inline kinrido::RemainderInstalment remainderInstalment(std::string_view mode) {
  if (mode == "A") return kinrido::RemainderInstalment::First;
  if (mode.empty()) return kinrido::RemainderInstalment::Last;
  throw std::invalid_argument("no remainder mode " + std::string(mode));
}

inline kinrido::LoanInputs loanInputs(double amount, double bonus, double rate, int period,
                                      const char* unit = "A", int firstBonusMonth = 6,
                                      const char* kind = "A", const char* mode = "") {
  kinrido::LoanInputs in;
  in.LoanAmount = kinrido::Currency::fromDouble(amount);
  in.LoanBonusPart = kinrido::Currency::fromDouble(bonus);
  in.LoanRate = rate;
  in.LoanPeriod = static_cast<std::int16_t>(period);
  in.LoanPeriodUnit = termUnit(unit);
  in.LoanFirstBonusMonth = static_cast<std::int16_t>(firstBonusMonth);
  in.RepaymentKind = kind;
  in.LoanRemainderMode = remainderInstalment(mode);
  return in;
}
