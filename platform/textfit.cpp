#include "platform/textfit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A half-width form of the full-width ASCII characters (U+FF01..U+FF5E) and of the ideographic blank.
char16_t narrow(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 0xFF01 && u <= 0xFF5E) return static_cast<char16_t>(u - 0xFF01 + 0x21);
  if (u == 0x3000) return u' ';
  return u;
}

}  // namespace

bool standsForNumber(QStringView text) {
  bool digitOrStar = false;
  for (QChar c : text) {
    const char16_t u = narrow(c);
    if ((u >= u'0' && u <= u'9') || u == u'*') {
      digitOrStar = true;
      continue;
    }
    switch (u) {
      case u',': case u'.': case u'+': case u'-': case u'/': case u'%': case u' ': continue;
      default: return false;
    }
  }
  return digitOrStar;
}

QString narrowForms(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) out += QChar(narrow(c));
  return out;
}

TextFit fitText(const QString& text, const QFont& font, double room) {
  const QFontMetricsF metrics(font);
  if (text.isEmpty() || metrics.horizontalAdvance(text) <= room) return {TextFit::Form::AsIs, text, font};
  // A number's full-width characters first give way to their half-width forms (and the blanks
  // around it go); then the widest condensed form that fits, searched down from the proportional
  // estimate (glyph widths do not scale exactly, and letter spacing does not scale at all).
  const bool number = standsForNumber(text);
  const QString condensedText = number ? narrowForms(text).trimmed() : text;
  const double width = metrics.horizontalAdvance(condensedText);
  const int base = font.stretch() > 0 ? font.stretch() : 100;
  if (condensedText != text && width <= room) return {TextFit::Form::Condensed, condensedText, font};
  QFont condensed = font;
  for (int s = std::min(base - 1, static_cast<int>(std::floor(base * room / width))); s >= kFloorStretch; --s) {
    condensed.setStretch(s);
    if (QFontMetricsF(condensed).horizontalAdvance(condensedText) <= room)
      return {TextFit::Form::Condensed, condensedText, condensed};
  }
  if (number) {
    const double mark = metrics.horizontalAdvance(QLatin1Char('#'));
    const int count = std::max(1, static_cast<int>(std::floor(room / mark)));
    return {TextFit::Form::OverflowMark, QString(count, QLatin1Char('#')), font};
  }
  condensed.setStretch(kFloorStretch);
  return {TextFit::Form::Elided,
          QFontMetricsF(condensed).elidedText(text, Qt::ElideRight, std::max(0.0, room), Qt::TextSingleLine), condensed};
}

}  // namespace platform
