/*
 * Defines the program-wide savings state; a negative selected row throws instead of indexing the
 * list.
 */
#include "savings/SavingsState.h"

namespace savings {

SavingsState State;

const kinrido::MaturityRecord& selectedPlan() {
  if (State.SelectedSavingsRow < 0) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  return State.MaturityList[static_cast<std::size_t>(State.SelectedSavingsRow)];
}

}  // namespace savings
