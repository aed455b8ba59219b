/*
 * Registers a factory for every window with platform::Forms: the main menu, and each destination's
 * own windows or, for a menu entry without a registration, a PlaceholderCalculator under its form
 * name and caption. Then come the three shell windows. It also records their names and a reset of
 * the shell's shared Module1 state.
 */
#include "app/Form11.h"
#include "app/Form16.h"
#include "app/Form19.h"
#include "app/calculators.h"
#include "app/frmAbout.h"
#include "app/placeholder.h"
#include "frames/ProgramState.h"
#include "frames/destinations.h"
#include "frames/module1.h"
#include "platform/forms.h"

namespace app {

void defineForms() {
  using platform::Forms;
  Forms::define(frames::mainMenuForm(), [] { return new Form11; });
  for (const frames::Destination& d : frames::destinations()) {
    if (d.registerWindows) {
      d.registerWindows();
    } else if (d.mainMenu.button) {
      const QString name = QString::fromLatin1(d.form);
      const QString caption = QString::fromUtf8(d.caption);
      Forms::define(name, [name, caption] { return new PlaceholderCalculator(name, caption); });
    }
  }
  const frames::ShellWindows shell{.settings = QString::fromLatin1(Form16::kName),
                                   .version = QString::fromLatin1(frmAbout::kName),
                                   .printProgress = QString::fromLatin1(Form19::kName)};
  Forms::define<Form16>();
  Forms::define<frmAbout>();
  Forms::define<Form19>();
  frames::setShellWindows(shell);
  frames::registerProgramState("shell", [] {
    Module1::WindowsDirectory.clear();
    Module1::ActiveSettings = {};
    Module1::DisplayBuffer.clear();
    Module1::PrintCancelled = Module1::PrintCancel::NotCancelled;
  });
}

}  // namespace app
