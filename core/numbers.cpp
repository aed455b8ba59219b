/*
 * Number handling shared by the calculators: a run-time error that carries a number, overflow and
 * division checks that raise it, doubles written as plain digits rounded to 15 significant digits,
 * entry captions with full-width digits read as numbers, half-to-even rounding into 16- and 32-bit
 * integers and a four-decimal fixed-point currency, a comma-grouped money format, and a UTF-8
 * character count. The formatting and integer or currency conversions pass their value through
 * checked first, so an infinite or NaN value raises overflow before any text or cast is made.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kinrido {

RuntimeError::RuntimeError(int number)
    : std::runtime_error("run-time error " + std::to_string(number)), number_(number) {}

double checked(double v) {
  if (!std::isfinite(v)) throw RuntimeError(kOverflow);
  return v;
}

// A zero divisor raises division by zero before dividing; a finite but too large quotient still
// raises overflow through checked.
double divide(double a, double b) {
  if (b == 0.0) throw RuntimeError(kDivisionByZero);
  return checked(a / b);
}

namespace {

// Decimal digits (no trailing zeros) and exponent of v rounded to 15 significant digits:
// v = 0.d1d2d3... x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // empty for zero
  int exponent = 0;
};

Decimal toDecimal(double v) {
  Decimal d;
  if (v == 0.0) return d;
  d.negative = v < 0;
  char buf[64];
  // Scientific format with 14 decimals gives 15 significant digits, rounded; 1234.5 becomes
  // "1.23450000000000e+03", trimmed below to digits "12345" with exponent 4.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));  // d.dddddddddddddde+XX
  auto e = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exp10 = 0;
  // The '+' is skipped because from_chars does not accept a leading plus sign.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.exponent = exp10 + 1;
  return d;
}

// With digits "12345", exponent 2 gives "12.345", exponent 7 gives "1234500", and exponent -1 with
// leadingZero gives "0.012345".
std::string formatDecimal(const Decimal& d, bool leadingZero) {
  if (d.digits.empty()) return "0";
  std::string out;
  if (d.negative) out.push_back('-');
  const int n = static_cast<int>(d.digits.size());
  // Always plain digits, however large or small: the 15 significant digits, then zeros.
  if (d.exponent <= 0) {
    if (leadingZero) out.push_back('0');
    out.push_back('.');
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out += d.digits;
  } else if (d.exponent >= n) {
    out += d.digits;
    out.append(static_cast<std::size_t>(d.exponent - n), '0');
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.exponent));
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.exponent));
  }
  return out;
}

}  // namespace

std::string numberText(double v) {
  checked(v);
  std::string body = formatDecimal(toDecimal(v), false);
  // A non-negative value gets a leading blank where a minus would stand, so zero, even -0.0, reads
  // " 0".
  return v < 0 ? body : " " + body;
}

std::string plainText(double v) {
  checked(v);
  return formatDecimal(toDecimal(v), true);
}

double narrowValue(std::string_view caption) {
  // Full-width digits (U+FF10..U+FF19, EF BC 90..99) and point (U+FF0E, EF BC 8E) to half-width.
  std::string s;
  s.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(caption[i]);
    if (c == 0xEF && i + 2 < caption.size() && static_cast<unsigned char>(caption[i + 1]) == 0xBC) {
      unsigned char c3 = static_cast<unsigned char>(caption[i + 2]);
      if (c3 >= 0x90 && c3 <= 0x99) {
        s.push_back(static_cast<char>('0' + (c3 - 0x90)));
        i += 2;
        continue;
      }
      if (c3 == 0x8E) {
        s.push_back('.');
        i += 2;
        continue;
      }
    }
    s.push_back(static_cast<char>(c));
  }
  // The number at the start: blanks, sign, digits, point, digits, exponent.
  std::size_t p = 0;
  while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
  std::size_t start = p;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
  std::size_t mantissa = p;
  while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
  if (p < s.size() && s[p] == '.') {
    ++p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
  }
  // No digits, a sign alone, or a point alone reads as 0; for example, "１２．５" becomes "12.5" and
  // reads 12.5.
  if (p == mantissa || (p == mantissa + 1 && s[mantissa] == '.')) return 0.0;
  // The exponent counts only when a digit follows it, so "3e" reads as 3.
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
    if (q < s.size() && s[q] >= '0' && s[q] <= '9') {
      while (q < s.size() && s[q] >= '0' && s[q] <= '9') ++q;
      p = q;
    }
  }
  std::string number = s.substr(start, p - start);
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  double v = 0.0;
  auto res = std::from_chars(number.data(), number.data() + number.size(), v);
  // The value is judged from the text here: "1e-400" reads as 0, and "1e400" raises overflow.
  if (res.ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is an overflow.
    bool tiny = number.find_first_of("123456789") == std::string::npos ||
                number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
    if (tiny) return 0.0;
    throw RuntimeError(kOverflow);
  }
  return checked(v);
}

double floorValue(double v) { return std::floor(v); }

// 2.5 gives 2 and 3.5 gives 4; for -2.5 the floor is -3, diff 0.5, and -3 is odd, so -2.
double roundHalfEven(double v) {
  double r = std::floor(v);
  double diff = v - r;
  if (diff > 0.5) return r + 1.0;
  if (diff < 0.5) return r;
  return std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
}

// The range test comes after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768 and
// overflows.
std::int16_t toInt16(double v) {
  double r = roundHalfEven(checked(v));
  if (r < -32768.0 || r > 32767.0) throw RuntimeError(kOverflow);
  return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double v) {
  double r = roundHalfEven(checked(v));
  if (r < -2147483648.0 || r > 2147483647.0) throw RuntimeError(kOverflow);
  return static_cast<std::int32_t>(r);
}

Currency Currency::fromDouble(double v) {
  // The value is scaled to four decimals: 1.23456 gives 12345.6, stored as 12346.
  double s = roundHalfEven(checked(v) * 10000.0);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!(s >= -9223372036854775808.0 && s < 9223372036854775808.0)) throw RuntimeError(kOverflow);
  return Currency(static_cast<std::int64_t>(s));
}

double Currency::toDouble() const { return static_cast<double>(scaled_) / 10000.0; }

Currency operator+(Currency a, Currency b) {
  std::int64_t r;
  // Adding the scaled integers directly would wrap silently, so the builtin's overflow flag raises
  // overflow instead.
  if (__builtin_add_overflow(a.scaled_, b.scaled_, &r)) throw RuntimeError(kOverflow);
  return Currency(r);
}

Currency operator-(Currency a, Currency b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a.scaled_, b.scaled_, &r)) throw RuntimeError(kOverflow);
  return Currency(r);
}

std::string moneyFormat(double v) {
  double r = std::round(checked(v));  // whole number, halves away from zero as the format does
  // Any value that rounds to zero, such as 0.4, shows as an empty text.
  if (r == 0.0) return "";
  // The digits of the number text, so that an amount reads the same in every place that shows it:
  // beyond 15 significant digits, zeros.
  const std::string digits = plainText(std::fabs(r));
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes before each digit whose remaining count is a multiple of three; digits
    // "1234567" become "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[static_cast<std::size_t>(i)]);
  }
  return r < 0 ? "-" + out : out;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace kinrido
