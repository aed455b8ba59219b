// The deposit calculator's program-wide state: the ring of its last ten results (slots 1 to 10;
// slot 0 unused) with the slot written last, the values of the last calculation, and the screen
// states of Form1 and Form2. All of it outlives the windows; the reset assigns `{}`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/numbers.h"
#include "core/records.h"
#include "frames/CalculatorScreen.h"
#include "frames/ComparisonScreen.h"

namespace deposit {

struct DepositRecord {
  std::string KindText;  // "年複" ... "日単"; "" when empty
  double Principal = 0;
  double AnnualRate = 0;
  int Periods = 0;
  double Interest = 0;
};

struct DepositState {
  kinrido::RecordRing<DepositRecord> DepositRecords;
  // The slot written last, 0 to 10.
  int DepositRecordCount() const { return DepositRecords.count(); }

  // Form1's screen state (the load resets it, the values excepted).
  frames::CalculatorState Form1State;
  // The narrow values of the three fields, read at each calculation.
  kinrido::Currency EnteredPrincipal;
  double EnteredRate = 0;
  std::int16_t EnteredPeriods = 0;

  // Principal plus interest of each record, as Form2's last rebuild computed it (index 1 to 10).
  std::array<double, 11> RecordTotal{};
  // Chart mode, base record and comparisons of Form2.
  frames::ComparisonState Form2State;
};

extern DepositState State;

}  // namespace deposit
