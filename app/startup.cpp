#include "app/startup.h"

#include <QString>
#include <exception>
#include <string>

#include "app/Form11.h"
#include "app/failures.h"
#include "frames/destinations.h"
#include "frames/module1.h"
#include "core/settings.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/paths.h"

namespace app {

const char* startScreenFor(kinrido::StartScreen start) {
  const frames::Destination* d = frames::destinationForStartScreen(start);
  return d ? d->form : "";
}

void runStartUp(Form11* mainMenu) {
  bool shown = false;
  const platform::WindowWatch still(*mainMenu);
  try {
    std::string why;
    if (auto dir = platform::windowsDirectory(&why)) {
      Module1::WindowsDirectory = *dir;
    } else {
      reportOnTerminal("no settings folder: " + why + "; the default settings are in force and cannot be saved");
      platform::host().messageBox(QStringLiteral("Kinrido"),
                                  QStringLiteral("Unable to determine Windows directories"),
                                  platform::MsgIcon::Critical, platform::MsgButtons::Ok);
      Module1::WindowsDirectory.clear();
    }
    // The box's event loop may have ended the program, and unloaded the main menu with it.
    if (!still) return;
    mainMenu->hide();
    // The defaults are in force in memory until the file is read: with no folder (no file is
    // then written anywhere), and after a failure to create or read the file.
    Module1::ActiveSettings = kinrido::SettingsRecord{};
    if (!Module1::WindowsDirectory.empty()) {
      kinrido::removeSettingsLeftover(Module1::WindowsDirectory);
      kinrido::createSettingsFileIfMissing(Module1::WindowsDirectory);
      Module1::ActiveSettings =
          kinrido::readSettingsFile(kinrido::settingsFilePath(Module1::WindowsDirectory));
    }
    const QString target = QString::fromLatin1(startScreenFor(Module1::ActiveSettings.StartScreen));
    if (!target.isEmpty() && target != frames::mainMenuForm()) {
      platform::Forms::show(target);
      shown = true;
    }
  } catch (...) {
    platform::showErrorBox(reportSettingsFailure(std::current_exception()), QStringLiteral("    エラーメッセージ"));
  }
  // The main menu as start screen, a code of no window, or a failed start-up: the main menu, so
  // a window is always on the screen. When a calculator opened, only the calculator is visible.
  if (!shown) platform::Forms::show(frames::mainMenuForm());
}

}  // namespace app
