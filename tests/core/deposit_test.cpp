#include "core/deposit.h"

#include <gtest/gtest.h>

using namespace kinrido;

namespace {

DepositResult deposit(char kind, double principal, double rate, int periods) {
  return calculateDeposit(kind, Currency::fromDouble(principal), rate,
                          static_cast<std::int16_t>(periods));
}

int errorOf(char kind, double principal, double rate, int periods) {
  try {
    deposit(kind, principal, rate, periods);
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

TEST(Deposit, InterestTotalAndRatio) {
  struct Case {
    char kind; double principal; double rate; int periods;
    double interest; double total; double ratio;
  } cases[] = {
      {'E', 1000000, 2.5, 3, 75000, 1075000, 107.5},
      {'A', 1000000, 2.5, 3, 76890, 1076890, 107.68},  // 1,076,890.62...; 107.689 rounds down
      {'C', 500000, 6, 12, 30838, 530838, 106.16},     // amount 530,838.90...
      {'G', 500000, 6, 12, 30000, 530000, 106},
      {'F', 1000000, 1.2, 6, 36000, 1036000, 103.6},   // half-years halve the rate
      {'B', 1000000, 1.2, 6, 36544, 1036544, 103.65},
      {'H', 1000000, 3.65, 365, 36500, 1036500, 103.65},
      {'D', 1000000, 3.65, 365, 37172, 1037172, 103.71},
      // The small addends lift products that fall just below a whole yen.
      {'E', 100000, 1.15, 1, 1150, 101150, 101.15},    // 1149.9999999999998
      {'B', 100000, 1, 1, 500, 100500, 100.49},        // amount 100499.99999999999, and the
                                                       // ratio 10049.999999999998 / 100
      // The largest total shown.
      {'E', 9000000000, 11.11111111, 1, 999999999, 9999999999, 111.11},
  };
  for (const auto& c : cases) {
    const DepositResult r = deposit(c.kind, c.principal, c.rate, c.periods);
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.principal << " " << c.rate << " "
                                    << c.periods);
    EXPECT_EQ(r.Interest, c.interest);
    EXPECT_EQ(r.Total, c.total);
    EXPECT_EQ(r.Ratio, c.ratio);
    EXPECT_FALSE(r.ZeroInput);
    EXPECT_FALSE(r.LimitExceeded);
  }
}

TEST(Deposit, TotalAboveTheLimitIsRefused) {
  const DepositResult r = deposit('E', 5000000000, 100, 1);  // total 10,000,000,000
  EXPECT_TRUE(r.LimitExceeded);
  EXPECT_EQ(r.Total, 10000000000.0);
  EXPECT_TRUE(deposit('A', 9999999999, 0.001, 1).LimitExceeded);
}

TEST(Deposit, ZeroInputBranch) {
  struct Case { double principal; double rate; int periods; } cases[] = {
      {1000000, 0, 3}, {0, 2.5, 3}, {1000000, 2.5, 0}, {0, 0, 0}};
  for (char kind : {'A', 'E'}) {
    for (const auto& c : cases) {
      const DepositResult r = deposit(kind, c.principal, c.rate, c.periods);
      EXPECT_TRUE(r.ZeroInput);
      EXPECT_FALSE(r.LimitExceeded);
      EXPECT_EQ(r.Interest, 0);
      EXPECT_EQ(r.Ratio, 0);
      EXPECT_EQ(r.Total, c.principal);
    }
  }
  // No limit test on this branch.
  EXPECT_FALSE(deposit('A', 20000000000, 0, 3).LimitExceeded);
}

TEST(Deposit, RunTimeErrors) {
  EXPECT_EQ(errorOf('A', 1000000, 999, 999), kOverflow);        // factor beyond a double
  EXPECT_EQ(errorOf('A', 1000000000, 100, 30), kOverflow);      // amount beyond a currency number
  EXPECT_EQ(errorOf('E', 1000000000000, 1000, 999), kOverflow); // simple interest likewise
  EXPECT_EQ(errorOf('I', 1000000, 2.5, 3), kInvalidArgument);
  EXPECT_EQ(errorOf('A', 1000000, 2.5, 3), 0);
}

TEST(Deposit, KindTable) {
  const char* codes = "ABCDEFGH";
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(DepositKinds[static_cast<std::size_t>(k)].CalcKind, codes[k]);
    EXPECT_EQ(&depositKind(codes[k]), &DepositKinds[static_cast<std::size_t>(k)]);
    EXPECT_EQ(depositKind(codes[k]).Compound, k < 4);
  }
  EXPECT_EQ(depositKind('C').KindText, "月複");
  EXPECT_EQ(depositKind('H').PeriodUnit, "（日）");
  EXPECT_EQ(depositKind('F').Caption, "期単利");
}
