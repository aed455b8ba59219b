#include "housing/HousingState.h"

namespace housing {

kinrido::HousingInputs HousingInputs;
kinrido::HousingInputs Entered;
frames::CalculatorState Form17State;
kinrido::HousingModel HousingYearTable;
int HousingFirstYear = 0;
std::int16_t HousingTableRows = 0;

}  // namespace housing
