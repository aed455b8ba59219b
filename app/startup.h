// The program's start-up, run by the main menu's load: find the settings folder, create the
// settings file with its defaults when missing, read it, and show the start screen it names.
#pragma once

namespace app {

class Form11;

void runStartUp(Form11* mainMenu);

// The window the start code opens ("A" main menu, "B" to "G" the calculators); empty for a code
// outside the list.
const char* startScreenFor(char code);

}  // namespace app
