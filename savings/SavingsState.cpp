#include "savings/SavingsState.h"

namespace savings {

kinrido::RecordRing<kinrido::MaturityRecord> MaturityList;
kinrido::RecordRing<kinrido::TargetInstalmentRecord> TargetInstalmentList;
kinrido::RecordRing<kinrido::TargetPeriodRecord> TargetPeriodList;
int& MaturityCount = MaturityList.count();
int& TargetInstalmentCount = TargetInstalmentList.count();
int& TargetPeriodCount = TargetPeriodList.count();
int SelectedSavingsRow = 0;

const kinrido::MaturityRecord& selectedPlan() {
  if (SelectedSavingsRow < 0) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  return MaturityList[static_cast<std::size_t>(SelectedSavingsRow)];
}

}  // namespace savings
