#include "pension/PensionState.h"

namespace pension {

kinrido::RecordRing<kinrido::PensionReceiptRecord> PensionReceiptList;
kinrido::RecordRing<kinrido::PensionPrincipalRecord> PensionPrincipalList;
kinrido::RecordRing<kinrido::PensionPeriodRecord> PensionPeriodList;
int SelectedPensionRow = 0;

const kinrido::PensionReceiptRecord& selectedPlan() {
  if (SelectedPensionRow < 0) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  return PensionReceiptList[static_cast<std::size_t>(SelectedPensionRow)];
}

}  // namespace pension
