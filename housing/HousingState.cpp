#include "housing/HousingState.h"

namespace housing {

kinrido::HousingInputs HousingInputs;
frames::CalculatorState Form17State;

}  // namespace housing
