// Program-wide state of the pension calculator: one list of the last ten results for each
// calculation mode (a ring of slots 1 to 10 with the slot written last as its count), the row
// chosen for the year table, the values of the last calculation, and the states of the
// calculator and year-table screens. Only the calculator writes the lists; the year table reads
// the chosen slot of the receipt list at every activation. All of it lives as long as the
// program; the reset assigns `{}`.
#pragma once

#include <cstdint>
#include <vector>

#include "core/numbers.h"
#include "core/pension.h"
#include "core/records.h"
#include "frames/CalculatorScreen.h"

namespace pension {

struct PensionState {
  kinrido::RecordRing<kinrido::PensionReceiptRecord> PensionReceiptList;      // mode A
  kinrido::RecordRing<kinrido::PensionPrincipalRecord> PensionPrincipalList;  // mode B
  kinrido::RecordRing<kinrido::PensionPeriodRecord> PensionPeriodList;        // mode C
  // The grid row chosen by the year-table command, 0 to 10.
  int SelectedPensionRow = 0;

  // Form9's screen state (Kind is `PensionMode`); the load resets it.
  frames::CalculatorState Form9State;
  // The values of fields A, B and C, set when a calculation passes its checks.
  kinrido::Currency FieldAValue;
  double FieldBValue = 0;
  kinrido::Currency FieldCValue;

  // Form10: the rows of the last rebuild and the row count kept for the whole-grid copy.
  std::vector<kinrido::PensionYearRow> PensionYearTable;
  std::int16_t PlanYearCount = 0;
};

extern PensionState State;

// The slot of the receipt list at SelectedPensionRow; subscript out of range (9) outside 0 to 10.
const kinrido::PensionReceiptRecord& selectedPlan();

}  // namespace pension
