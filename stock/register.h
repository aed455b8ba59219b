// The stock calculator's windows and program-wide state, registered with the window registry and
// the program-state registry.
#pragma once

namespace stock {

void registerWindows();

}  // namespace stock
