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

TextFit fitText(const QString& text, const QFont& font, double room, const FitMeasure& measure) {
  const auto width = [&measure](const QString& t, const QFont& f) {
    return measure.width ? measure.width(t, f) : QFontMetricsF(f).horizontalAdvance(t);
  };
  if (text.isEmpty() || width(text, font) <= room) return {TextFit::Form::AsIs, text, font};
  // A number's full-width characters first give way to their half-width forms (and the blanks
  // around it go); then the widest condensed form that fits, searched down from the proportional
  // estimate (glyph widths do not scale exactly, and letter spacing does not scale at all).
  const bool number = standsForNumber(text);
  const QString condensedText = number ? narrowForms(text).trimmed() : text;
  const double natural = width(condensedText, font);
  const int base = font.stretch() > 0 ? font.stretch() : 100;
  if (condensedText != text && natural <= room) return {TextFit::Form::Condensed, condensedText, font};
  QFont condensed = font;
  for (int s = std::min(base - 1, static_cast<int>(std::floor(base * room / natural))); s >= kFloorStretch; --s) {
    condensed.setStretch(s);
    if (width(condensedText, condensed) <= room) return {TextFit::Form::Condensed, condensedText, condensed};
  }
  // Then, where allowed, the floor's form set smaller, in quarter points down from the estimate.
  condensed.setStretch(kFloorStretch);
  const double points = font.pointSizeF();
  if (measure.leastPoints > 0 && points > measure.leastPoints) {
    constexpr double kStep = 0.25;
    const double estimate = std::floor(points * room / width(condensedText, condensed) / kStep) * kStep;
    QFont smaller = condensed;
    for (double p = std::max(std::min(points - kStep, estimate), measure.leastPoints); p >= measure.leastPoints;
         p -= kStep) {
      smaller.setPointSizeF(p);
      if (width(condensedText, smaller) <= room) return {TextFit::Form::Smaller, condensedText, smaller};
    }
  }
  if (number) {
    const double mark = width(QStringLiteral("#"), font);
    const int count = std::max(1, static_cast<int>(std::floor(room / mark)));
    return {TextFit::Form::OverflowMark, QString(count, QLatin1Char('#')), font};
  }
  if (!measure.width)
    return {TextFit::Form::Elided,
            QFontMetricsF(condensed).elidedText(text, Qt::ElideRight, std::max(0.0, room), Qt::TextSingleLine),
            condensed};
  // In a room of its own measure: the longest start of the text that fits with the ellipsis.
  const QChar ellipsis(0x2026);
  QString start = text;
  while (!start.isEmpty() && width(start + ellipsis, condensed) > room) start.chop(1);
  return {TextFit::Form::Elided, start + ellipsis, condensed};
}

}  // namespace platform
