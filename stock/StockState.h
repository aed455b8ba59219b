// The stock calculator's program-wide state: the record table of its last ten trades with the
// slot written last, the inputs and holding days of the last calculation, and the screen state
// of Form6. All of it outlives the window.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/stock.h"
#include "frames/CalculatorScreen.h"

namespace stock {

extern frames::CalculatorState Form6State;
extern kinrido::RecordRing<kinrido::StockRecord> StockRecordTable;
// The ring's count under its program-wide name.
extern int& StockRecordIndex;
// The ten inputs handed to the calculation (the years as Western years).
extern kinrido::StockInputs StockInputs;
// The holding period of the last calculation.
extern std::int32_t HoldingDays;
// The values the ten entry fields read as at the last all clear or calculation.
extern kinrido::StockFieldValues FieldValues;

}  // namespace stock
