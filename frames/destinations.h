// The places the user can go: the six calculators and the main menu, each stated once with its
// window name, settings start screen and its item in the settings screen's list, window caption,
// main-menu entry, the caption, name and shortcut of its navigation item and the tooltip of its
// navigation button, its toolbar picture, and the function of its folder that registers its
// windows. The order of the table is the order of the main menu, of the settings screen's list
// (after the main menu, which leads it), of the navigation menus and of the navigation buttons of
// every toolbar. The shell states the rows (app/destinations.cpp) and hands them over at start;
// the window registry, the start-up, the main menu, the settings screen and the commands frame
// read them here. The shell's other windows that the frames open are named here by their role.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/settings.h"
#include "platform/pictures.h"

namespace frames {

// A calculator's entry on the main menu: its button and picture, the key that opens it, its
// top in twips and the button's caption.
struct MainMenuEntry {
  const char* button = nullptr;
  const char* picture = nullptr;
  char key = 0;
  int top = 0;
  const char* caption = nullptr;
};

struct Destination {
  const char* form;        // window name
  kinrido::StartScreen startScreen;  // the settings' start screen that opens it
  const char* startItem;   // its item in the settings screen's list of start screens
  const char* caption;     // the window's caption
  const char* goCaption;   // its item on the navigation menus
  const char* goItem;      // that item's name, where a screen names it no other way
  const char* shortcut;    // the item's shortcut, portable text
  const char* goTip;       // the tooltip of its navigation button, where a screen gives no other
  platform::ToolPicture picture;  // its picture on the main menu and the toolbars
  MainMenuEntry mainMenu;  // none for the main menu itself
  // Registers the window factories of the calculator's folder; nullptr for a calculator that is
  // not built yet (the shell then registers a stand-in window) and for the main menu.
  void (*registerWindows)() = nullptr;
};

// The table, set once by the shell before any window opens.
void setDestinations(std::vector<Destination> rows);
std::span<const Destination> destinations();
// The row of `form`, nullptr when it has none.
const Destination* destination(const QString& form);
// A window's caption: `caption`, or when it is empty the caption the table gives `form`.
QString windowCaption(const QString& form, const QString& caption);
// The row of start screen `start`, nullptr when none has it.
const Destination* destinationForStartScreen(kinrido::StartScreen start);
// The main menu's window name (the row of start screen MainMenu).
QString mainMenuForm();

// The shell's own windows that the frames open, by their role. The shell names them when it
// registers its windows, before any window opens.
struct ShellWindows {
  QString settings;       // the settings screen, shown by the settings command
  QString version;        // the version window, shown by the version command
  QString printProgress;  // shown while a table print runs; its cancel asks the print to stop
};
void setShellWindows(ShellWindows windows);
const ShellWindows& shellWindows();

}  // namespace frames
