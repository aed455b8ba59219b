#include "app/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "app/calculators.h"
#include "platform/forms.h"

namespace app {

void setUpApplication(QApplication& application) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPointSizeF(9);
  application.setFont(font);
  application.setQuitOnLastWindowClosed(false);
  application.setApplicationName(QStringLiteral("Kinrido"));
  application.setApplicationVersion(QStringLiteral("3.1.0"));
  defineForms();
}

void start() { platform::Forms::load(QStringLiteral("Form11")); }

}  // namespace app
