/*
 * Turns a colour written &H00BBGGRR into a QColor, taking the button-face code from the
 * application palette instead.
 */
#include "platform/twips.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor colorFromBgr(std::uint32_t bgr) {
  if (bgr == colors::kButtonFace) return QApplication::palette().color(QPalette::Button);
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace platform
