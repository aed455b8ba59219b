#include "platform/twips.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor colorFromBgr(std::uint32_t bgr) {
  if (bgr == colors::kButtonFace) return QApplication::palette().color(QPalette::Button);
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t bgrFromColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace platform
