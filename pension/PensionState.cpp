/*
 * Defines the program's single pension State and selectedPlan. selectedPlan throws subscript out
 * of range for a negative row before it indexes the receipt list.
 */
#include "pension/PensionState.h"

namespace pension {

PensionState State;

const kinrido::PensionReceiptRecord& selectedPlan() {
  if (State.SelectedPensionRow < 0) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  return State.PensionReceiptList[static_cast<std::size_t>(State.SelectedPensionRow)];
}

}  // namespace pension
