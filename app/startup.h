// The program's start-up, run by the main menu's load: find the settings folder, create the
// settings file with its defaults when missing, read it, and show the start screen it names.
#pragma once

#include "core/settings.h"

namespace app {

class Form11;

void runStartUp(Form11* mainMenu);

// The window of the start screen (the main menu or a calculator); empty for a code of no
// window.
const char* startScreenFor(kinrido::StartScreen start);

}  // namespace app
