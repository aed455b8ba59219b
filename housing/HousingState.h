// Program-wide state of the rent versus own-home calculator: the nine inputs of its last
// successful comparison, which the year table reads at every activation. Only the calculator
// writes them (a comparison that passes, and all clear); they live as long as the program.
#pragma once

#include "core/housing.h"
#include "frames/CalculatorScreen.h"

namespace housing {

extern kinrido::HousingInputs HousingInputs;

// The calculator screen's entry state; it outlives the window.
extern frames::CalculatorState Form17State;

}  // namespace housing
