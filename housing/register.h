// Registers the windows and the program-wide state of the rent versus own-home calculator.
#pragma once

namespace housing {

void registerWindows();

}  // namespace housing
