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
      {11, -1}, {13, -3},    // 1,234,567,890 and beyond
  };
  for (const Case& c : cases) EXPECT_EQ(amountPad(11.5, c.L), c.pad) << c.L;
  // A column of other k0 shifts every place alike.
  EXPECT_EQ(amountPad(4, 8), 4 - 1 - 8);
}
