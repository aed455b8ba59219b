/*
 * Defines the program-wide loan state and the chosen-row lookup, which throws outside rows 0 to
 * 10.
 */
#include "loan/LoanState.h"

namespace loan {

LoanState State;

const kinrido::LoanListRow& selectedLoan() {
  if (State.LoanSelectedRow < 0 || State.LoanSelectedRow > kLoanListSlots) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  return State.LoanList[static_cast<std::size_t>(State.LoanSelectedRow)];
}

}  // namespace loan
