// Number conventions shared by every calculator: the texts numbers are shown as, the reading of
// entry captions, and the fixed-point currency and 16/32-bit integer conversions with their
// overflow rules. Everything here is locale-independent.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kinrido {

// Run-time error numbers, as the error boxes show them.
enum ErrorNumber : int {
  kInvalidArgument = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
};

// A run-time error carrying its number; handlers with a trap catch it and show the error box.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number);
  int number() const { return number_; }

 private:
  int number_;
};

// Returns v, or raises overflow when v is infinite or not a number (a double that overflowed).
double checked(double v);

// Division that raises division by zero (11) for a zero divisor and overflow for a result that
// is not finite.
double divide(double a, double b);

// Number text: at most 15 significant digits, no separators, a leading blank when v is not
// negative, "-" when it is; a fraction below 1 has no 0 before the point (" .5", "-.5").
// Every magnitude is written in plain digits, never in exponent form: 1E+15 is
// " 1000000000000000", 1.5E-05 is " .000015".
std::string numberText(double v);

// Plain text: as number text without the leading blank, and with a 0 before the point of a
// fraction below 1 ("0.5", "-0.5").
std::string plainText(double v);

// Narrow value of an entry caption: full-width digits and point become half-width, then the
// number at the start of the text is read; an empty or non-numeric text gives 0.
double narrowValue(std::string_view caption);

// Floor: the largest whole number not greater than v (floor(-0.5) is -1).
double floorValue(double v);

// Rounds v to a whole number, halves to even (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);

// 16-bit and 32-bit integer conversions: round halves to even, overflow error outside the range.
std::int16_t toInt16(double v);
std::int32_t toInt32(double v);

// Signed 64-bit fixed-point number with four decimals.
class Currency {
 public:
  constexpr Currency() = default;
  // Rounds to four decimals, halves to even; overflow error outside the range.
  static Currency fromDouble(double v);
  static constexpr Currency fromScaled(std::int64_t scaled) { return Currency(scaled); }

  double toDouble() const;
  std::int64_t scaled() const { return scaled_; }

  friend Currency operator+(Currency a, Currency b);  // overflow error on overflow
  friend Currency operator-(Currency a, Currency b);
  friend bool operator==(Currency a, Currency b) = default;

 private:
  constexpr explicit Currency(std::int64_t scaled) : scaled_(scaled) {}
  std::int64_t scaled_ = 0;
};

// Money format "##,###,###,###": v rounded to a whole number with a comma between groups of
// three digits, "-" before a negative value, and the empty text for zero. The digits are those of
// the number text (15 significant digits, then zeros), so an amount grouped here and the same
// amount as plain text read the same digits.
std::string moneyFormat(double v);

// Number of characters (code points) in a UTF-8 text; a full-width character counts as one.
std::size_t characterCount(std::string_view utf8);

}  // namespace kinrido
