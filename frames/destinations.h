// The places the user can go: the six calculators and the main menu, each stated once with its
// window name, settings start code, window caption, main-menu entry, the caption and shortcut
// of its navigation item, its toolbar picture, and the function of its folder that registers
// its windows. The order of the table is the order of the main menu, of the navigation menus and
// of the navigation buttons of every toolbar. The shell states the rows (app/destinations.cpp)
// and hands them over at start; the window registry, the start-up, the main menu and the
// commands frame read them here.
#pragma once

#include <QString>
#include <QStyle>
#include <cstdint>
#include <span>
#include <vector>

namespace frames {

// A calculator's entry on the main menu: its button and picture, the key that opens it, its
// top in twips, the button's caption and the colour of its picture's tile.
struct MainMenuEntry {
  const char* button = nullptr;
  const char* picture = nullptr;
  char key = 0;
  int top = 0;
  const char* caption = nullptr;
  std::uint32_t tile = 0;
};

struct Destination {
  const char* form;        // window name
  char startCode;          // the settings' start screen code ('A' the main menu)
  const char* caption;     // the window's caption
  const char* goCaption;   // its item on the navigation menus
  const char* shortcut;    // the item's shortcut, portable text
  QStyle::StandardPixmap picture;  // its navigation button's picture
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
// The row whose start code is `code`, nullptr when none has it.
const Destination* destinationForStartCode(char code);
// The main menu's window name (the row with start code 'A').
QString mainMenuForm();

}  // namespace frames
