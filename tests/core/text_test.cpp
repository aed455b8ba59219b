/*
 * Checks that ToFullWidthDigits turns only ASCII digits and the decimal point into their
 * full-width forms, leaving signs, spaces, commas, letters and characters that are already full
 * width as they are, and that a text of any length comes through whole.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"

using namespace kinrido;

TEST(ToFullWidthDigits, ConvertsDigitsAndPointOnly) {
  // Each case pairs an input with its expected output. The numberText inputs show a leading space
  // for zero or a positive number and a minus sign for a negative one, and both pass through
  // unchanged.
  struct Case { std::string text; const char* shown; } cases[] = {
      {numberText(1234567890), " １２３４５６７８９０"},
      {numberText(12.5), " １２．５"},
      {numberText(-3), "-３"},
      {numberText(0), " ０"},
      {"", ""},
      {"1,234E+15", "１,２３４E+１５"},
      {"＊＊＊", "＊＊＊"},           // already full width: untouched
      {"１2", "１２"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToFullWidthDigits(c.text), c.shown) << c.text;
}

TEST(ToFullWidthDigits, ConvertsTextsOfAnyLength) {
  // 12, 13 and 14 characters and more: the whole text, nothing cut, nothing refused.
  EXPECT_EQ(ToFullWidthDigits(" 12345678901"), " １２３４５６７８９０１");
  EXPECT_EQ(ToFullWidthDigits(" 123456789012"), " １２３４５６７８９０１２");
  EXPECT_EQ(ToFullWidthDigits(" 1234567890.25"), " １２３４５６７８９０．２５");
  // Comparing character counts and reading the value back shows that no character was dropped or
  // changed, not only that the text begins correctly.
  const std::string longText = numberText(123456789012345) + ".5";  // 18 characters
  EXPECT_EQ(characterCount(ToFullWidthDigits(longText)), characterCount(longText));
  EXPECT_EQ(narrowValue(ToFullWidthDigits(longText)), 123456789012345.5);
}
