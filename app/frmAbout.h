// The version window: the program's title and version, and a button for the system-information
// tool, which this platform does not have.
#pragma once

#include <QPointer>

#include "platform/window.h"

namespace platform {
class KitButton;
class Label;
}  // namespace platform

namespace app {

class frmAbout : public platform::Window {
  Q_OBJECT

 public:
  static constexpr const char* kName = "frmAbout";

  frmAbout();
  void formLoad() override;
  void formKeyPress(int ascii) override;

  // Starts the system-information tool or explains that it cannot.
  void StartSysInfo();
  // OK: unloads the window and gives the activation back to the window it was opened from.
  void cmdOK_Click();

 private:
  platform::Label* lblTitle;
  platform::Label* lblVersion;
  platform::KitButton* cmdSysInfo;
};

}  // namespace app
