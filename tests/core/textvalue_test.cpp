// Numeric field texts: the value shown with its decimals, and a typed text read as a number.
#include <gtest/gtest.h>

#include "core/textvalue.h"

namespace {

TEST(FieldText, RightAlignedWithFixedDecimals) {
  // The text is right-aligned to a width of digits plus the point plus decimals, so 0 with 2 and 3
  // gives " 0.000" (six characters). A wider value such as 123.5 is not cut, and -0.0001 rounds to
  // zero with no sign.
  const struct { double v; int digits, decimals; const char* text; } cases[] = {
      {0, 2, 3, " 0.000"},      {1.15, 2, 3, " 1.150"},  {20, 2, 3, "20.000"},
      {0.575, 2, 3, " 0.575"},  {0, 6, 0, "     0"},   {272500, 6, 0, "272500"},
      {2500, 6, 0, "  2500"},   {123.5, 2, 3, "123.500"}, {-0.0001, 2, 3, " 0.000"},
      {-1.5, 2, 3, "-1.500"},
  };
  for (const auto& c : cases) EXPECT_EQ(kinrido::fieldText(c.v, c.digits, c.decimals), c.text) << c.v;
}

TEST(TextToNumber, ReadsWhatANumericFieldCanHold) {
  // Accepted here: surrounding spaces, a sign, commas as group marks, a point at either end of the
  // digits, and an exponent.
  const struct { const char* text; double value; } numbers[] = {
      {" 1.150", 1.15}, {"  2500", 2500}, {"1,234.5", 1234.5}, {"-3", -3}, {"+4", 4}, {".5", 0.5},
      {"7.", 7},        {"1e3", 1000},   {" 12 ", 12},         {"0", 0},
  };
  for (const auto& c : numbers) {
    const auto v = kinrido::textToNumber(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // Refused: empty or blank text, a lone sign or point, a second point, a misplaced sign or comma,
  // an incomplete exponent or one beyond a double's range, full-width digits, and a space between
  // digits.
  for (const char* text : {"", "   ", "-", ".", "1.2.3", "1-2", "abc", "1,", ",1", "1e", "1e999", "１２", "1 2"})
    EXPECT_FALSE(kinrido::textToNumber(text).has_value()) << text;
}

}  // namespace
