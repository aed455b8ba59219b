// The program's pictures: toolbar buttons, main menu entries, the version window and the window
// icon. Each is drawn here, once per process for every size and pixel ratio asked for; nothing is
// looked up in an icon theme or decoded from files.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace platform {

// A picture says what its button does.
enum class ToolPicture {
  Deposit,        // the six calculators: a tile in the calculator's colour with its initial
  Loan,
  Stock,
  Pension,
  Savings,
  Housing,
  MainMenu,       // a menu window with its entries
  Settings,       // a gear
  Help,           // "?"
  ScreenPrint,    // a printer with the window on its sheet
  TablePrint,     // a printer with a table on its sheet
  CopyAll,        // two sheets, the front one full of lines
  CopySelection,  // two sheets, a part of the front one marked
  End,            // a red disc with a white cross
  Version,        // "i"
  Back,           // an arrow to the left
  Program,        // the program's own picture
};

// The picture as an icon that draws itself at whatever size and scale it is shown.
QIcon toolPicture(ToolPicture picture);

// The picture `side` pixels square at device pixel ratio `ratio`, from the process's cache.
QPixmap toolPixmap(ToolPicture picture, int side, qreal ratio = 1.0);

// How many pixmaps have been drawn so far (each size and ratio once).
int toolPicturesDrawn();

}  // namespace platform
