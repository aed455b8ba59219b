// The stock calculator's program-wide state: the record table of its last ten trades with the
// slot written last, the inputs and holding days of the last calculation, and the screen states
// of Form6, Form7 and Form8. All of it outlives the windows; the reset assigns `{}`.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/stock.h"
#include "frames/CalculatorScreen.h"
#include "frames/ComparisonScreen.h"

namespace stock {

struct StockState {
  frames::CalculatorState Form6State;
  kinrido::RecordRing<kinrido::StockRecord> StockRecordTable;
  // The slot written last, 0 to 10.
  int StockRecordIndex() const { return StockRecordTable.count(); }
  // The ten inputs handed to the calculation (the years as Western years).
  kinrido::StockInputs StockInputs;
  // The holding period of the last calculation.
  std::int32_t HoldingDays = 0;
  // The detail screens' own variables.
  frames::ComparisonState Form7State;
  frames::ComparisonState Form8State;
};

extern StockState State;

}  // namespace stock
