// Program-wide state of the rent versus own-home calculator: the nine inputs of its last
// successful comparison, which the year table reads at every activation, the values read at the
// last comparison, the calculator screen's entry state, and the year table the last activation
// built, which the table's print reads. Only the calculator writes the inputs (a comparison that
// passes, and all clear); all of it lives as long as the program, and the reset assigns `{}`.
#pragma once

#include <cstdint>

#include "core/housing.h"
#include "frames/CalculatorScreen.h"

namespace housing {

struct HousingState {
  kinrido::HousingInputs HousingInputs;
  // The values read from the fields at each comparison; they become HousingInputs only when the
  // comparison succeeds.
  kinrido::HousingInputs Entered;

  // The calculator screen's entry state.
  frames::CalculatorState Form17State;

  // The years of the year table (the loan's remainder written off in the last year), the
  // calendar year of its first row, and its row count.
  kinrido::HousingModel HousingYearTable;
  int HousingFirstYear = 0;
  std::int16_t HousingTableRows = 0;
};

extern HousingState State;

}  // namespace housing
