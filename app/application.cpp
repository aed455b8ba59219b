#include "app/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "app/calculators.h"
#include "app/destinations.h"
#include "frames/destinations.h"
#include "platform/forms.h"

namespace app {

void setUpApplication(QApplication& application) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPointSizeF(9);
  application.setFont(font);
  application.setQuitOnLastWindowClosed(false);
  application.setApplicationName(QStringLiteral("Kinrido"));
  application.setApplicationVersion(QStringLiteral("3.1.0"));
  frames::setDestinations(destinationRows());
  defineForms();
}

void start() { platform::Forms::load(frames::mainMenuForm()); }

}  // namespace app
