#include "app/application.h"

#include <csignal>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "app/calculators.h"
#include "app/destinations.h"
#include "frames/destinations.h"
#include "platform/forms.h"
#include "platform/pictures.h"
#include "platform/translations.h"

namespace app {

void setUpApplication(QApplication& application) {
  // A write beyond the file-size limit fails with EFBIG and is told like a full disk, rather
  // than ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QFont font(QStringLiteral("IPAGothic"));
  font.setPointSizeF(9);
  // Unhinted outlines: the pinned gothic reads as well without the auto-hinter, which made up
  // a third of what the main menu cost to draw beyond a bare window.
  font.setHintingPreference(QFont::PreferNoHinting);
  application.setFont(font);
  platform::loadQtJapanese();
  application.setQuitOnLastWindowClosed(false);
  application.setApplicationName(QStringLiteral("Kinrido"));
  application.setApplicationVersion(QStringLiteral("3.1.0"));
  frames::setDestinations(destinationRows());
  application.setWindowIcon(platform::toolPicture(platform::ToolPicture::Program));
  defineForms();
}

void start() { platform::Forms::load(frames::mainMenuForm()); }

}  // namespace app
