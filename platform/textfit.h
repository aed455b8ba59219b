// How a one-line text is drawn in its room (a label's box, a field, a grid cell). A text that fits
// is drawn as it always is. One that does not is drawn whole in a condensed form: a number's
// full-width characters in their half-width forms, then the font horizontally condensed down to
// kFloorStretch. Narrower than that, a number shows an overflow mark ("###" filling the room) and
// any other text its start with "…". A number is thus never shown cut.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace platform {

// The narrowest condensed form of a font, percent of its width.
inline constexpr int kFloorStretch = 55;
// Pixels kept blank between a condensed or replaced text and the border or cell line beside it.
inline constexpr int kFitBlank = 2;

struct TextFit {
  enum class Form : std::uint8_t { AsIs, Condensed, OverflowMark, Elided };
  Form form = Form::AsIs;
  QString text;  // what is drawn (a condensed number in half-width characters)
  QFont font;    // the font it is drawn in
  // Whether every character of the text is drawn (as it is or condensed).
  bool whole() const { return form == Form::AsIs || form == Form::Condensed; }
};

// Whether a text stands for a number: digits (half or full width) with only signs, points,
// separators, slashes, percent signs, blanks and asterisks around them ("1,234", "－５．５",
// "******", "2026/12").
bool standsForNumber(QStringView text);

// The text with its full-width ASCII characters and ideographic blanks in their half-width forms.
QString narrowForms(QStringView text);

// The form of `text` in `font` in a room `room` pixels wide.
TextFit fitText(const QString& text, const QFont& font, double room);

}  // namespace platform
