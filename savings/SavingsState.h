// Program-wide state of the savings calculator: one record list per calculation mode (slots 1
// to 10; slot 0 is never used) and the maturity record chosen for the instalment table. Only the
// savings calculator writes them; the instalment table reads the chosen maturity record at every
// activation. They live as long as the program.
#pragma once

#include "core/records.h"
#include "core/savings.h"

namespace savings {

// Mode "A": maturity amounts of given instalments.
extern kinrido::RecordRing<kinrido::MaturityRecord> MaturityList;
// Mode "B": instalments that reach a target amount.
extern kinrido::RecordRing<kinrido::TargetInstalmentRecord> TargetInstalmentList;
// Mode "C": numbers of instalments that reach a target amount.
extern kinrido::RecordRing<kinrido::TargetPeriodRecord> TargetPeriodList;
// The slot written last of each list, 0 to 10: the rings' counts under their program-wide names.
extern int& MaturityCount;
extern int& TargetInstalmentCount;
extern int& TargetPeriodCount;
// The `MaturityList` slot the instalment table shows, 0 to 10.
extern int SelectedSavingsRow;

// The record at SelectedSavingsRow; subscript out of range (9) outside the slots 0 to 10.
const kinrido::MaturityRecord& selectedPlan();

}  // namespace savings
