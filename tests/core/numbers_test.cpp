/*
 * Pins down the number conversions of core/numbers. numberText writes a leading blank or minus and
 * drops the zero before the point, while plainText keeps that zero and has no blank; both use 15
 * significant digits and never an exponent. narrowValue reads narrow or full-width captions up to
 * the first character it cannot use. roundHalfEven, toInt16, toInt32, Currency and moneyFormat
 * round halves to the even neighbour and report failures as a RuntimeError carrying a number such
 * as kOverflow. Each test walks a table of cases and prints the failing input.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kinrido;

TEST(NumberText, FormsOfNumbers) {
  // Each case gives a value with both of its expected texts. For example, 0.1 + 0.2 is
  // 0.30000000000000004 in a double, and at 15 significant digits it becomes .3. Likewise
  // 8.13122343027229986e23 keeps 813122343027230 and fills the remaining places with zeros.
  struct Case { double v; const char* number; const char* plain; } cases[] = {
      {0, " 0", "0"},
      {5, " 5", "5"},
      {-3, "-3", "-3"},
      {0.5, " .5", "0.5"},
      {-0.5, "-.5", "-0.5"},
      {12.5, " 12.5", "12.5"},
      {107.68, " 107.68", "107.68"},
      {1234567890, " 1234567890", "1234567890"},
      {9999999999, " 9999999999", "9999999999"},
      {0.1 + 0.2, " .3", "0.3"},  // 15 significant digits
      {123456789012345, " 123456789012345", "123456789012345"},
      // Plain digits at every magnitude: 15 significant digits, then zeros.
      {1e15, " 1000000000000000", "1000000000000000"},
      {-1.5e20, "-150000000000000000000", "-150000000000000000000"},
      {8.13122343027229986e23, " 813122343027230000000000", "813122343027230000000000"},
      {0.0001, " .0001", "0.0001"},
      {0.00001, " .00001", "0.00001"},
      {-1.25e-7, "-.000000125", "-0.000000125"},
      {2.0 / 3.0, " .666666666666667", "0.666666666666667"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.v), c.number) << c.v;
    EXPECT_EQ(plainText(c.v), c.plain) << c.v;
  }
  // Infinity has no digit text, so numberText throws instead of returning a string.
  EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), RuntimeError);
  // No magnitude gives an exponent form, and the digits read back as the same number.
  for (int e = -30; e <= 60; ++e) {
    // The sweep covers 1e-30 to 1e60 with a 17-digit mantissa, and the negative sign exercises the
    // minus path. The 1e-14 relative tolerance allows for the cut to 15 significant digits.
    const double v = -1.2345678901234567 * std::pow(10.0, e);
    const std::string text = numberText(v);
    // Because v is negative, the text starts with a minus rather than a blank, so the allowed set
    // needs no space. Any 'E' or other character would fail this check.
    EXPECT_EQ(text.find_first_not_of("-.0123456789"), std::string::npos) << text;
    EXPECT_NEAR(narrowValue(text) / v, 1.0, 1e-14) << text;
  }
}

TEST(NarrowValue, ReadsFullWidthCaptions) {
  // Reading stops at the first character that cannot continue a number: "12abc" gives 12, while
  // "abc", the asterisks and the empty caption give 0. Full-width digits and the full-width point
  // read like narrow ones, and "1E3" takes an exponent.
  struct Case { const char* caption; double v; } cases[] = {
      {"", 0},
      {"１２３", 123},
      {"１２．５０", 12.5},
      {"．５", 0.5},
      {"１２．", 12},
      {" 1234", 1234},
      {"-3", -3},
      {"12abc", 12},
      {"abc", 0},
      {"＊＊＊", 0},
      {"1E3", 1000},
  };
  for (const auto& c : cases) EXPECT_EQ(narrowValue(c.caption), c.v) << c.caption;
  // A 1 followed by 400 zeros is 1e400, beyond the largest double, so the read throws.
  EXPECT_THROW(narrowValue("1" + std::string(400, '0')), RuntimeError);
}

TEST(Rounding, HalvesToEvenAndOverflow) {
  // Ties go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives -0, which compares
  // equal to 0.
  struct Case { double v; double r; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.v), c.r) << c.v;

  // Rounding happens before the range check. -32768.5 rounds to the even -32768 and fits, and 12.5
  // gives 12.
  EXPECT_EQ(toInt16(32767.4), 32767);
  EXPECT_EQ(toInt16(-32768.5), -32768);
  EXPECT_EQ(toInt16(12.5), 12);
  EXPECT_THROW(toInt16(32767.5), RuntimeError);  // rounds to 32768
  EXPECT_THROW(toInt16(-32769), RuntimeError);
  EXPECT_EQ(toInt32(2147483647.0), 2147483647);
  EXPECT_THROW(toInt32(2147483648.0), RuntimeError);
  // This checks the error number itself, not only the exception type.
  try {
    toInt16(1e9);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  // floorValue rounds toward minus infinity, so -0.5 gives -1, not 0.
  EXPECT_EQ(floorValue(-0.5), -1);
}

TEST(Currency, FourDecimalsHalvesToEven) {
  // Currency keeps four decimals as a scaled integer, and the scaling rounds half to even. 0.00005
  // scales to 0.5 and becomes 0; 0.00025 scales to 2.5 and becomes 2.
  EXPECT_EQ(Currency::fromDouble(0.00005).scaled(), 0);   // 0.5 -> 0
  EXPECT_EQ(Currency::fromDouble(0.00025).scaled(), 2);   // 2.5 -> 2
  EXPECT_EQ(Currency::fromDouble(1000000).toDouble(), 1000000.0);
  EXPECT_EQ((Currency::fromDouble(530838) - Currency::fromDouble(500000)).toDouble(), 30838.0);
  // 922337203685477 times 10000 still fits under the int64 maximum 9223372036854775807, but
  // 922337203685478 does not, so it throws. NaN throws too. A sum or difference that leaves the
  // range also throws, as 900 trillion doubled does.
  EXPECT_EQ(Currency::fromDouble(922337203685477.0).toDouble(), 922337203685477.0);
  EXPECT_THROW(Currency::fromDouble(922337203685478.0), RuntimeError);
  EXPECT_THROW(Currency::fromDouble(std::nan("")), RuntimeError);
  Currency big = Currency::fromDouble(900000000000000.0);
  EXPECT_THROW(big + big, RuntimeError);
  EXPECT_THROW(Currency::fromDouble(-900000000000000.0) - big, RuntimeError);
}

TEST(MoneyFormat, GroupsAndEmptyZero) {
  // Amounts are rounded to whole units and grouped by threes with commas. 280084.4 gives
  // "280,084". Zero, and anything that rounds to zero such as 0.4, gives empty text.
  struct Case { double v; const char* text; } cases[] = {
      {0, ""}, {1, "1"}, {999, "999"}, {1000, "1,000"}, {1000000, "1,000,000"},
      {9999999999, "9,999,999,999"}, {-1234, "-1,234"}, {280084.4, "280,084"},
      {0.4, ""}, {1e15, "1,000,000,000,000,000"}};
  for (const auto& c : cases) EXPECT_EQ(moneyFormat(c.v), c.text) << c.v;
}

// An amount grouped in the money format reads the digits of its plain text, at every magnitude:
// beyond 15 significant digits, zeros, as the number texts write it.
TEST(MoneyFormat, ReadsThePlainTextsDigits) {
  // Past 15 significant digits the digits turn to zeros. In -1234567890123456, the sixteenth digit
  // 6 rounds the fifteenth from 5 up to 6, giving -1,234,567,890,123,460.
  struct Case { double v; const char* text; } cases[] = {
      {8.13122343027229862e23, "813,122,343,027,230,000,000,000"},
      {-1234567890123456.0, "-1,234,567,890,123,460"},
      {123456789012345.0, "123,456,789,012,345"},
  };
  for (const auto& c : cases) EXPECT_EQ(moneyFormat(c.v), c.text) << c.v;
  // The floor makes every v whole, so plainText has no fraction. Stripping the commas must then
  // leave exactly plainText's digits, from 7 up to about 7e40.
  for (int e = 0; e <= 40; ++e) {
    const double v = std::floor(7.123456789012345678 * std::pow(10.0, e));
    std::string digits = moneyFormat(v);
    std::erase(digits, ',');
    EXPECT_EQ(digits, plainText(v)) << v;
  }
}

TEST(CharacterCount, FullWidthCountsOne) {
  // characterCount counts characters, not bytes. The full-width 1 is one character although UTF-8
  // spends three bytes on it, and blanks and brackets count as well.
  EXPECT_EQ(characterCount("１,000"), 5u);
  EXPECT_EQ(characterCount(" 比 較(円) "), 8u);
  EXPECT_EQ(characterCount(""), 0u);
}
