#include "housing/HousingState.h"

namespace housing {

HousingState State;

}  // namespace housing
