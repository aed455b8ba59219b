// The rent-versus-own calculator's windows and program-wide state, registered with the window
// registry and the program-state registry.
#pragma once

namespace housing {

void registerWindows();

}  // namespace housing
