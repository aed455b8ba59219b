// Program-wide state of the rent versus own-home calculator: the nine inputs of its last
// successful comparison, which the year table reads at every activation, and the year table the
// last activation built, which the table's print reads. Only the calculator writes the inputs (a
// comparison that passes, and all clear); all of it lives as long as the program.
#pragma once

#include <cstdint>

#include "core/housing.h"
#include "frames/CalculatorScreen.h"

namespace housing {

extern kinrido::HousingInputs HousingInputs;
// The values read from the fields at each comparison; they become HousingInputs only when the
// comparison succeeds.
extern kinrido::HousingInputs Entered;

// The calculator screen's entry state; it outlives the window.
extern frames::CalculatorState Form17State;

// The years of the year table (the loan's remainder written off in the last year), the calendar
// year of its first row, and its row count.
extern kinrido::HousingModel HousingYearTable;
extern int HousingFirstYear;
extern std::int16_t HousingTableRows;

}  // namespace housing
