/*
 * Helpers for the calculator tests: full-width number text, the expected result caption and
 * refusal-box event line, and replaying a space-separated step script as clicks, key presses or
 * typing on a form.
 */
#include "support/calculator_test.h"

#include <QHash>


QString fullWidth(const QString& s) {
  QString out;
  for (QChar c : s) {
    // Full-width digits run in order from U+FF10, so '7' becomes U+FF17; shownResult("12.5") gives
    // " １２．５", with the leading blank kept as it is.
    if (c.isDigit()) out += QChar(0xFF10 + (c.unicode() - '0'));
    else if (c == QLatin1Char('.')) out += QChar(0xFF0E);
    else out += c;
  }
  return out;
}

QString shownResult(const char* value) { return fullWidth(QStringLiteral(" ") + QString::fromUtf8(value)); }

QString errorMessageBox(const char* text) {
  return QStringLiteral("msgbox \"エラーメッセージ\" \"%1\" exclamation -> OK").arg(QString::fromUtf8(text));
}

void CalculatorTest::play(const QString& form, const QString& steps) {
  static const QHash<QString, QString> keys = {
      {QStringLiteral("Esc"), QStringLiteral("Escape")}, {QStringLiteral("Enter"), QStringLiteral("Return")},
      {QStringLiteral("BS"), QStringLiteral("Backspace")}, {QStringLiteral("Home"), QStringLiteral("Home")},
      {QStringLiteral("Del"), QStringLiteral("Delete")}};
  // Repeated blanks make no empty steps; a step like "F3" goes to key() as it is, while "Foo" is
  // typed.
  for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (step.startsWith(QLatin1Char('#'))) click(form, step.mid(1));
    else if (keys.contains(step)) key(keys[step]);
    else if (step.size() >= 2 && step[0] == QLatin1Char('F') && step[1].isDigit()) key(step);
    else type(step);
  }
}
