// Program-wide state of the savings calculator: one record list per calculation mode (slots 1
// to 10; slot 0 is never used), the maturity record chosen for the instalment table, the modes and
// values of the last calculation, and the states of the calculator and instalment-table screens.
// Only the savings calculator writes the lists; the instalment table reads the chosen maturity
// record at every activation. All of it lives as long as the program; the reset assigns `{}`.
#pragma once

#include <cstdint>

#include "core/numbers.h"
#include "core/records.h"
#include "core/savings.h"
#include "frames/CalculatorScreen.h"

namespace savings {

struct SavingsState {
  // Maturity mode: maturity amounts of given instalments.
  kinrido::RecordRing<kinrido::MaturityRecord> MaturityList;
  // Target-instalment mode: instalments that reach a target amount.
  kinrido::RecordRing<kinrido::TargetInstalmentRecord> TargetInstalmentList;
  // Target-period mode: numbers of instalments that reach a target amount.
  kinrido::RecordRing<kinrido::TargetPeriodRecord> TargetPeriodList;
  // The slot written last of each list, 0 to 10.
  int MaturityCount() const { return MaturityList.count(); }
  int TargetInstalmentCount() const { return TargetInstalmentList.count(); }
  int TargetPeriodCount() const { return TargetPeriodList.count(); }
  // The `MaturityList` slot the instalment table shows, 0 to 10.
  int SelectedSavingsRow = 0;

  // Form13's screen state (the load resets it).
  frames::CalculatorState Form13State;
  // The calculation, the instalment frequency and the unit of the typed period. The load sets a
  // maturity calculation of monthly instalments over a period in years.
  kinrido::SavingsMode SavingsMode = kinrido::SavingsMode::Maturity;
  kinrido::SavingsFrequency FrequencyCode = kinrido::SavingsFrequency::Monthly;
  kinrido::PeriodUnit PeriodUnitCode = kinrido::PeriodUnit::Years;
  // The values of the three fields, read when a calculation passes its checks.
  kinrido::Currency FieldAValue;
  double AnnualRate = 0;
  kinrido::Currency FieldCValue;

  // Form14: the table as the last build left it (the print and the copies read it), and N, the
  // instalment rows of the last build.
  kinrido::InstalmentTable Form14Table;
  std::int16_t InstalmentRowCount = 0;
};

extern SavingsState State;

// The record at SelectedSavingsRow; subscript out of range (9) outside the slots 0 to 10.
const kinrido::MaturityRecord& selectedPlan();

}  // namespace savings
