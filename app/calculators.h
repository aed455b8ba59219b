// The shell's registration of every window of the program.
#pragma once

namespace app {

// Registers the main menu, each calculator's windows (by its folder's registration in the
// destinations table, a stand-in for a calculator not built yet), the settings screen, the
// version window and the print progress window.
void defineForms();

}  // namespace app
