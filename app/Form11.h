// The main menu: seven entries (the six calculators and the exit) chosen by click, by their
// number key or by Enter on the focused entry. Its load is the program's start-up.
#pragma once

#include "platform/window.h"

namespace app {

class Form11 : public platform::Window {
  Q_OBJECT

 public:
  Form11();
  void formLoad() override;
  void formKeyDown(int keyCode, int shift) override;
  void formKeyPress(int ascii) override;

  // Shows the target window, then hides the main menu; the exit entry ends the program.
  void openEntry(const QString& target);
};

}  // namespace app
