// Positions in twips (1/1440 inch; 15 twips = 1 pixel at 96 dpi) and colours written &H00BBGGRR.
#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

namespace platform {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// &H00BBGGRR to a colour; &H8000000F (button face) maps to the palette's button colour.
QColor colorFromBgr(std::uint32_t bgr);

// Colours the screens use by name.
namespace colors {
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
constexpr std::uint32_t kPaleGrey = 0x00E0E0E0;  // the backdrop of most windows
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kDarkBlue = 0x00C00000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kButtonFace = 0x8000000F;
}  // namespace colors

}  // namespace platform
