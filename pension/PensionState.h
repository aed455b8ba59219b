// Program-wide state of the pension calculator: one list of the last ten results for each
// calculation mode (a ring of slots 1 to 10 with the slot written last as its count), and the row
// chosen for the year table. Only the calculator writes them; the year table reads the chosen
// slot of the receipt list at every activation. They live as long as the program.
#pragma once

#include "core/pension.h"
#include "core/records.h"

namespace pension {

extern kinrido::RecordRing<kinrido::PensionReceiptRecord> PensionReceiptList;      // mode A
extern kinrido::RecordRing<kinrido::PensionPrincipalRecord> PensionPrincipalList;  // mode B
extern kinrido::RecordRing<kinrido::PensionPeriodRecord> PensionPeriodList;        // mode C
// The grid row chosen by the year-table command, 0 to 10.
extern int SelectedPensionRow;

// The slot of the receipt list at SelectedPensionRow; subscript out of range (9) outside 0 to 10.
const kinrido::PensionReceiptRecord& selectedPlan();

}  // namespace pension
