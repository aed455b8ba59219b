// The screen print: a window's image on one A4 page.
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>
#include <exception>

#include "frames/commands.h"
#include "frames/messages.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/printoutput.h"

namespace frames {

void printScreen(QWidget& window) {
  // The printer dialog and the error box run the event loop, which may unload the window.
  const platform::WindowWatch still(window);
  int failure = 0;  // the number of the error box when the print failed
  QString destination;
  try {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!platform::host().printerDialog(printer) || !still) return;
    const QPixmap image = window.grab();
    if (image.isNull()) return;
    destination = platform::PrintOutput::destination(printer);
    // A file is written beside its place and put there only when whole.
    platform::PrintOutput output(printer);
    QPainter painter;
    if (!painter.begin(&printer)) output.fail();
    // The window at its size on the screen (96 pixels to the inch), shrunk when the page is
    // smaller, at the top left of the printable area.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = image.deviceIndependentSize();
    const double scale = std::min({printer.resolution() / 96.0, page.width() / size.width(),
                                   page.height() / size.height()});
    painter.drawPixmap(QRectF(QPointF(0, 0), size * scale), image, QRectF(image.rect()));
    if (!painter.end()) output.fail();
    output.finish();
  } catch (...) {
    failure = platform::PrintOutput::reportFailure(std::current_exception(), destination);
  }
  if (!failure || platform::Forms::ending()) return;
  // A screen print that failed says so, as the table print does, and the window printed from
  // has the keyboard again.
  platform::showErrorBox(failure, frames::errorMessageTitle());
  if (still && window.isVisible()) {
    window.raise();
    window.activateWindow();
  }
}

}  // namespace frames
