// How a one-line text is drawn in its room (a label's box, a field, a grid cell, a printed line).
// A text that fits is drawn as it always is. One that does not is drawn whole in a condensed form:
// a number's full-width characters in their half-width forms, then the font horizontally condensed
// down to kFloorStretch, then, where the room's owner allows it (the paper does), set smaller down
// to a least size. Narrower than that, a number shows an overflow mark ("###" filling the room)
// and any other text its start with "…". A number is thus never shown cut.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

namespace platform {

// The narrowest condensed form of a font, percent of its width.
inline constexpr int kFloorStretch = 55;
// Pixels kept blank between a condensed or replaced text and the border or cell line beside it.
inline constexpr int kFitBlank = 2;

struct TextFit {
  enum class Form : std::uint8_t { AsIs, Condensed, Smaller, OverflowMark, Elided };
  Form form = Form::AsIs;
  QString text;  // what is drawn (a condensed number in half-width characters)
  QFont font;    // the font it is drawn in
  // Whether every character of the text is drawn (as it is, condensed or smaller).
  bool whole() const { return form == Form::AsIs || form == Form::Condensed || form == Form::Smaller; }
};

// How a room measures its texts and how far a text may shrink in it. The screens measure by the
// font's advance on the screen and never set a text smaller than its font.
struct FitMeasure {
  // The width of a text in a font, in the room's unit; empty: the font's advance on the screen.
  std::function<double(const QString&, const QFont&)> width;
  // The least size, in points, a text condensed to the floor may be set in; 0: not smaller.
  double leastPoints = 0;
};

// Whether a text stands for a number: digits (half or full width) with only signs, points,
// separators, slashes, percent signs, blanks and asterisks around them ("1,234", "－５．５",
// "******", "2026/12").
bool standsForNumber(QStringView text);

// The text with its full-width ASCII characters and ideographic blanks in their half-width forms.
QString narrowForms(QStringView text);

// The form of `text` in `font` in a room `room` wide (pixels, unless `measure` says otherwise).
TextFit fitText(const QString& text, const QFont& font, double room, const FitMeasure& measure = {});

}  // namespace platform
