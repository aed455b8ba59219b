/*
 * Converts doubles to the texts of numeric entry fields and typed texts back to doubles. fieldText
 * formats in fixed notation with std::to_chars, then fixes the sign and pads on the left.
 * textToNumber trims blanks and tabs, copies the accepted characters into a comma-free string
 * while checking their order, and leaves the conversion to std::from_chars.
 */
#include "core/textvalue.h"

#include <charconv>
#include <cmath>

namespace kinrido {

std::string fieldText(double v, int integerDigits, int decimals) {
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  // When the formatted value does not fit the buffer, to_chars reports an error and the text
  // becomes "0".
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
  // A negative value that rounds to zero is shown without its sign.
  if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  // fieldText(1.15, 2, 3): the width is 2 + 1 + 3 = 6 and "1.150" has 5 characters, so one blank
  // goes in front.
  const std::size_t width =
      static_cast<std::size_t>(integerDigits) + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::optional<double> textToNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);

  // Collect the number without its thousands commas, checking its shape on the way.
  std::string number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  int mantissaDigits = 0;
  bool lastWasDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
      ++mantissaDigits;
      lastWasDigit = true;
    } else if (c == ',' && lastWasDigit) {
      lastWasDigit = false;
    } else {
      break;
    }
  }
  if (!number.empty() && number.back() != '-' && !lastWasDigit) return std::nullopt;  // a comma must stand between digits
  if (i < text.size() && text[i] == '.') {
    number += '.';
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      number += text[i];
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    number += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    int exponentDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits) number += text[i];
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // An exponent beyond double's range, as in "1e400", makes from_chars report an error, so the
  // text gives nothing.
  if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace kinrido
