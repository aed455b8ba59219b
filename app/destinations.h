// The rows of the destinations table (frames/destinations.h): the shell's statement of the six
// calculators and the main menu.
#pragma once

#include <vector>

#include "frames/destinations.h"

namespace app {

std::vector<frames::Destination> destinationRows();

}  // namespace app
