#include "core/printplace.h"

#include <gtest/gtest.h>

using namespace kinrido;

TEST(AmountPad, HalfADigitLessPerThousandsSeparator) {
  // L is the length of the number text, its sign or leading blank included.
  struct Case {
    int L;
    double pad;  // in a column of k0 11.5
  } cases[] = {
      {2, 9.5}, {4, 7.5},    // 5, 999: no separator
      {5, 6},   {7, 4},      // 1,000 and 999,999
      {8, 2.5}, {10, 0.5},   // 1,000,000 and 999,999,999
      {11, -1}, {13, -3},    // 1,234,567,890 and 999,999,999,999
      {14, -4.5}, {17, -8},  // 13 and 16 digits: four and five separators
  };
  for (const Case& c : cases) EXPECT_EQ(amountPad(11.5, c.L), c.pad) << c.L;
  // A column of other k0 shifts every place alike.
  EXPECT_EQ(amountPad(4, 8), 4 - 1 - 8);
}

// Every amount of a column ends one digit short of k0: its cells (a digit each, half of one for
// a separator) fill the room from its pad to there.
TEST(AmountPad, AmountsOfEveryLengthEndAtOnePlace) {
  for (int digits = 1; digits <= 18; ++digits) {
    const int L = digits + 1;
    const double cells = digits + 0.5 * ((digits - 1) / 3);
    EXPECT_EQ(amountPad(11.5, L) + cells, amountEnd(11.5)) << digits;
  }
}
