// The print-progress window: shown while a table print runs, with a cancel button (Esc presses
// it) whose only effect is to ask the running print to stop.
#pragma once

#include "platform/window.h"

namespace app {

class Form19 : public platform::Window {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form19";

  Form19();
  void formKeyPress(int ascii) override;

  // キャンセル: sets `PrintCancelled` to Cancelled; the running print stops after its current row.
  void Command1_Click();

 protected:
  // Closing the window from its title bar cancels as well.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace app
