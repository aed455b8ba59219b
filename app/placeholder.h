// A calculator window that is not built yet: its caption, its size, and the keys every screen
// has (F1 main menu, F10 end).
#pragma once

#include "platform/window.h"

namespace app {

class PlaceholderCalculator : public platform::Window {
  Q_OBJECT

 public:
  PlaceholderCalculator(const QString& name, const QString& caption);
  void formKeyDown(int keyCode, int shift) override;
};

}  // namespace app
