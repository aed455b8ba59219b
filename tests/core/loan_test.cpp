#include "core/loan.h"
#include "core/yen.h"
#include "support/loan_inputs.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

using namespace kinrido;

namespace {

// Kind and mode before the first bonus month, the order most cases here give.
LoanInputs loan(double amount, double bonus, double rate, int period, const char* unit = "A",
                const char* kind = "A", const char* mode = "", int firstBonusMonth = 6) {
  return loanInputs(amount, bonus, rate, period, unit, firstBonusMonth, kind, mode);
}

int errorNumber(const LoanInputs& in) {
  try {
    Hensaikeisan(in);
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

TEST(FloorYen, AgreesWithFloor) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {0.0, 0.5, 0.999999999, 1.0, 38485.99999, 2.5e15, 4503599627370495.5, 1e300,
                   -0.5, -1.0, -27777.25, -4503599627370495.5, -1e300, inf, -inf})
    EXPECT_EQ(floorYen(v), std::floor(v)) << v;
  EXPECT_TRUE(std::isnan(floorYen(std::numeric_limits<double>::quiet_NaN())));
}

// First monthly / first bonus / total / ratio of known loans, in both remainder modes.
TEST(Hensaikeisan, KnownLoans) {
  struct Case {
    const char* name;
    LoanInputs in;
    double first, firstBonus, total, ratio;
  } cases[] = {
      {"10M 3% 35y", loan(10000000, 0, 3, 35), 38485, 0, 16163707, 161},
      {"10M 3% 35y first", loan(10000000, 0, 3, 35, "A", "A", "A"), 38492, 0, 16163707, 161},
      {"30M/10M equal payment", loan(30000000, 10000000, 2.5, 35), 71499, 215194, 45093184, 150},
      {"30M/10M equal payment first", loan(30000000, 10000000, 2.5, 35, "A", "A", "A"), 71517,
       215200, 45093184, 150},
      {"30M/10M equal principal", loan(30000000, 10000000, 2.5, 35, "A", "B"), 89285, 267857,
       43208097, 144},
      {"30M/10M equal principal first", loan(30000000, 10000000, 2.5, 35, "A", "B", "A"), 89305,
       267867, 43208097, 144},
      {"30M/10M add-on", loan(30000000, 10000000, 2.5, 35, "A", "C"), 89285, 267857, 56250000,
       187},
      {"30M/10M add-on first", loan(30000000, 10000000, 2.5, 35, "A", "C", "A"), 89585, 267867,
       56250000, 187},
      {"3M/1M 120 months", loan(3000000, 1000000, 1.5, 120, "B"), 17958, 54030, 3235607, 107},
      {"3M/1M 120 months first", loan(3000000, 1000000, 1.5, 120, "B", "A", "A"), 17993, 54042,
       3235607, 107},
      {"6G 3% 35y", loan(6000000000, 0, 3, 35), 23091011, 0, 9698224786, 161},
      // Rate 0: equal payment keeps its remainder in the last instalment in both modes.
      {"1M 0% equal payment", loan(1000000, 0, 0, 3), 27777, 0, 1000000, 100},
      {"1M 0% equal payment first", loan(1000000, 0, 0, 3, "A", "A", "A"), 27777, 0, 1000000, 100},
      {"1M 0% equal principal", loan(1000000, 0, 0, 3, "A", "B"), 27777, 0, 1000000, 100},
      // The 999,972 of floored instalments is raised to the loan; the first instalment then
      // carries the 28 yen of remainder, as the schedule's first payment does.
      {"1M 0% equal principal first", loan(1000000, 0, 0, 3, "A", "B", "A"), 27805, 0, 1000000,
       100},
      {"1M 0% add-on", loan(1000000, 0, 0, 3, "A", "C"), 27777, 0, 1000000, 100},
      {"1M 0% add-on first", loan(1000000, 0, 0, 3, "A", "C", "A"), 27805, 0, 1000000, 100},
      // The whole loan as bonus part: the monthly instalments are 0.
      {"all bonus", loan(1200000, 1200000, 0, 1), 0, 600000, 1200000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LoanResult r = Hensaikeisan(c.in);
    EXPECT_EQ(r.outcome, LoanOutcome::Calculated);
    EXPECT_EQ(r.firstPayment, c.first);
    EXPECT_EQ(r.firstBonusPayment, c.firstBonus);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.ratio, c.ratio);
    EXPECT_EQ(r.row.FirstPayment, c.first);
    EXPECT_EQ(r.row.FirstBonusPayment, c.firstBonus);
    EXPECT_EQ(r.row.Total, c.total);
  }
}

// By years every year has two bonus instalments; by months they fall in g, g + 6, ...
TEST(Hensaikeisan, InstalmentCounts) {
  struct Case {
    const char* unit;
    int period, firstBonusMonth, monthly, bonus;
  } cases[] = {
      {"A", 35, 6, 420, 70}, {"A", 1, 3, 12, 2},   {"B", 30, 2, 30, 5},  {"B", 120, 6, 120, 20},
      {"B", 125, 6, 125, 20}, {"B", 125, 5, 125, 21}, {"B", 7, 1, 7, 2}, {"B", 8, 3, 8, 1},
      {"B", 6, 6, 6, 1},
  };
  for (const auto& c : cases) {
    const LoanResult r =
        Hensaikeisan(loan(3000000, 1000000, 1.5, c.period, c.unit, "A", "", c.firstBonusMonth));
    EXPECT_EQ(r.monthlyCount, c.monthly) << c.unit << c.period << " g" << c.firstBonusMonth;
    EXPECT_EQ(r.bonusCount, c.bonus) << c.unit << c.period << " g" << c.firstBonusMonth;
  }
}

TEST(Hensaikeisan, TotalLimit) {
  const LoanResult refused = Hensaikeisan(loan(9999999999, 0, 3, 50));
  EXPECT_EQ(refused.outcome, LoanOutcome::Exceeded);
  EXPECT_EQ(refused.total, 19318649875);
  EXPECT_EQ(refused.row.Total, 0);  // nothing to record

  // Exactly the limit is accepted; one yen more is not.
  EXPECT_EQ(Hensaikeisan(loan(9999999999, 0, 0, 50)).outcome, LoanOutcome::Calculated);
  EXPECT_EQ(Hensaikeisan(loan(10000000000, 0, 0, 50)).outcome, LoanOutcome::Exceeded);
  // Kinds B and C are checked on their whole totals too.
  EXPECT_EQ(Hensaikeisan(loan(9999999999, 0, 1, 50, "A", "B")).outcome, LoanOutcome::Exceeded);
  EXPECT_EQ(Hensaikeisan(loan(9999999999, 0, 1, 50, "A", "C")).outcome, LoanOutcome::Exceeded);
}

TEST(Hensaikeisan, ZeroInputRecordsZeroAmounts) {
  struct Case {
    const char* name;
    LoanInputs in;
  } cases[] = {
      {"no loan", loan(0, 0, 2.5, 35, "A", "B", "", 3)},
      {"no period", loan(5000000, 1000000, 2.5, 0, "B", "C", "A", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LoanResult r = Hensaikeisan(c.in);
    EXPECT_EQ(r.outcome, LoanOutcome::ZeroInput);
    EXPECT_EQ(r.firstPayment, 0);
    EXPECT_EQ(r.firstBonusPayment, 0);
    EXPECT_EQ(r.total, 0);
    // The record keeps the kind, rate, period, unit and first bonus month as entered.
    EXPECT_EQ(r.row.Kind, loanKindText(c.in.RepaymentKind));
    EXPECT_EQ(r.row.Amount, 0);
    EXPECT_EQ(r.row.BonusPart, 0);
    EXPECT_EQ(r.row.Rate, 2.5);
    EXPECT_EQ(r.row.Period, c.in.LoanPeriod);
    EXPECT_EQ(termUnit(r.row.PeriodUnit), c.in.LoanPeriodUnit);
    EXPECT_EQ(r.row.FirstBonusMonth, c.in.LoanFirstBonusMonth);
    EXPECT_EQ(r.row.Total, 0);
  }
}

TEST(Hensaikeisan, RecordHoldsInputsAndResults) {
  const char* kinds[] = {"A", "B", "C"};
  const std::string_view texts[] = {" 元利", " 元金", "ｱﾄﾞｵﾝ"};
  for (int i = 0; i < 3; ++i) {
    const LoanResult r = Hensaikeisan(loan(3000000, 1000000, 1.5, 125, "B", kinds[i], "A", 5));
    EXPECT_EQ(r.row.Kind, texts[i]);
    EXPECT_EQ(r.row.Amount, 3000000);
    EXPECT_EQ(r.row.BonusPart, 1000000);
    EXPECT_EQ(r.row.Rate, 1.5);
    EXPECT_EQ(r.row.Period, 125);
    EXPECT_EQ(r.row.PeriodUnit, "B");
    EXPECT_EQ(r.row.FirstBonusMonth, 5);
    EXPECT_EQ(r.row.FirstPayment, r.firstPayment);
    EXPECT_EQ(r.row.FirstBonusPayment, r.firstBonusPayment);
    EXPECT_EQ(r.row.Total, r.total);
  }
}

TEST(Hensaikeisan, NoBonusPartGivesNoBonusPayment) {
  for (const char* kind : {"A", "B", "C"})
    for (const char* mode : {"", "A"}) {
      const LoanResult r = Hensaikeisan(loan(10000000, 0, 3, 35, "A", kind, mode));
      EXPECT_EQ(r.firstBonusPayment, 0) << kind << mode;
      EXPECT_GT(r.firstPayment, 0) << kind << mode;
    }
}

TEST(Hensaikeisan, RunTimeErrors) {
  // A bonus part with no bonus instalment: 3 months with the first bonus in month 6 (reached by
  // recalculating after the unit was switched to months).
  for (const char* kind : {"A", "B", "C"}) {
    EXPECT_EQ(errorNumber(loan(3000000, 1000000, 1.5, 3, "B", kind)), kDivisionByZero) << kind;
    EXPECT_EQ(errorNumber(loan(3000000, 1000000, 0, 3, "B", kind)), kDivisionByZero) << kind;
  }
  // A rate too small to change 1 + r leaves no denominator.
  EXPECT_EQ(errorNumber(loan(3000000, 0, 1e-18, 10)), kDivisionByZero);
  // Amounts beyond a double.
  EXPECT_EQ(errorNumber(loan(9999999999, 0, 1e300, 50)), kOverflow);
  EXPECT_EQ(errorNumber(loan(9999999999, 0, 1e300, 50, "A", "C")), kOverflow);
  EXPECT_EQ(errorNumber(loan(3000000, 0, 1.5, 10, "A", "D")), kInvalidArgument);
}

// ---- Differential test against the annuity formula in exact rational arithmetic ----

namespace {

// Non-negative whole number of any size: 64-bit limbs, least significant first.
class BigNat {
 public:
  explicit BigNat(std::uint64_t v = 0) {
    if (v != 0) limbs_.push_back(v);
  }

  BigNat& operator*=(std::uint64_t m) {
    unsigned __int128 carry = 0;
    for (auto& limb : limbs_) {
      const unsigned __int128 t = static_cast<unsigned __int128>(limb) * m + carry;
      limb = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint64_t>(carry));
    trim();
    return *this;
  }
  friend BigNat operator*(BigNat a, std::uint64_t m) { return a *= m; }

  // a − b for a ≥ b.
  friend BigNat operator-(const BigNat& a, const BigNat& b) {
    BigNat r = a;
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < r.limbs_.size(); ++i) {
      const std::uint64_t sub = i < b.limbs_.size() ? b.limbs_[i] : 0;
      const unsigned __int128 need = static_cast<unsigned __int128>(sub) + borrow;
      borrow = need > r.limbs_[i] ? 1 : 0;
      r.limbs_[i] = static_cast<std::uint64_t>(r.limbs_[i] - need);
    }
    r.trim();
    return r;
  }
  friend std::strong_ordering operator<=>(const BigNat& a, const BigNat& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
  }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint64_t> limbs_;
};

BigNat power(std::uint64_t base, int n) {
  BigNat r(1);
  // base^3 stays below 2^64 for the bases used here (at most about 1.22e6).
  const std::uint64_t cube = base * base * base;
  int k = 0;
  for (; k + 3 <= n; k += 3) r *= cube;
  for (; k < n; ++k) r *= base;
  return r;
}

// The exact instalment J* = num / den of one part, with the floor test against a candidate.
struct ExactInstalment {
  BigNat num, den;

  // True when floor(J*) is f.
  bool floorIs(std::uint64_t f) const { return den * f <= num && num < den * (f + 1); }
  // True when J* lies within 1e-6 of a whole yen, near the candidate f.
  bool nearWhole(std::uint64_t f) const {
    const BigNat scaled = num * 1000000;
    for (std::uint64_t m = f == 0 ? 0 : f - 1; m <= f + 2; ++m) {
      const BigNat at = den * m * 1000000;
      const BigNat gap = scaled >= at ? scaled - at : at - scaled;  // 1e6 × |J* − m| × den
      if (gap < den) return true;
    }
    return false;
  }
};

// J* = P × r × (1 + r)^n / ((1 + r)^n − 1) with r = k / d exactly: P k A^n / (d (A^n − d^n)),
// A = d + k; at rate 0, P / n.
ExactInstalment exactInstalment(std::uint64_t P, std::uint64_t k, std::uint64_t d, int n) {
  if (k == 0) return {BigNat(P), BigNat(static_cast<std::uint64_t>(n))};
  const BigNat an = power(d + k, n);
  const BigNat dn = power(d, n);
  return {an * P * k, (an - dn) * d};
}

}  // namespace

TEST(Hensaikeisan, EqualPaymentMatchesExactAnnuity) {
  std::mt19937_64 random(20260511);
  constexpr int kLoans = 3000;
  int nearWhole = 0;
  int nearWholeDiffering = 0;
  for (int i = 0; i < kLoans; ++i) {
    // Amounts of 5 to 10 digits, rates typed to a thousandth of a percent (0 to 20 %),
    // periods of 1 to 50 years or 1 to 600 months, half of the loans with a bonus part.
    const int digits = std::uniform_int_distribution<int>(5, 10)(random);
    std::uint64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    const std::uint64_t amount = std::uniform_int_distribution<std::uint64_t>(low, low * 10 - 1)(random);
    const std::uint64_t bonus =
        random() % 2 ? std::uniform_int_distribution<std::uint64_t>(1, amount)(random) : 0;
    const std::uint64_t k = std::uniform_int_distribution<std::uint64_t>(0, 20000)(random);
    const bool years = random() % 2;
    const int g = std::uniform_int_distribution<int>(1, 6)(random);
    const int period = years ? std::uniform_int_distribution<int>(1, 50)(random)
                             : std::uniform_int_distribution<int>(g, 600)(random);

    LoanInputs in = loan(static_cast<double>(amount), static_cast<double>(bonus),
                         static_cast<double>(k) / 1000.0, period, years ? "A" : "B", "A", "", g);
    const LoanResult r = Hensaikeisan(in);
    SCOPED_TRACE(testing::Message() << "amount " << amount << " bonus " << bonus << " rate "
                                    << in.LoanRate << " period " << period << (years ? "y" : "m")
                                    << " g" << g);

    struct Part {
      std::uint64_t P, d;
      int n;
      double first;
    };
    std::vector<Part> parts = {{amount - bonus, 1200000, r.monthlyCount, r.firstPayment}};
    if (bonus > 0) parts.push_back({bonus, 200000, r.bonusCount, r.firstBonusPayment});
    for (const Part& p : parts) {
      if (p.P == 0) continue;  // nothing to repay in this part
      const ExactInstalment exact = exactInstalment(p.P, k, p.d, p.n);
      const auto f = static_cast<std::uint64_t>(p.first);
      // At rate 0 the instalment is floor(P / n) exactly; otherwise allow for the last bit of J.
      const bool near = k != 0 && exact.nearWhole(f);
      nearWhole += near;
      if (near) {
        nearWholeDiffering += !exact.floorIs(f);
      } else {
        EXPECT_TRUE(exact.floorIs(f)) << "floor(J) = " << f << " for P " << p.P << " n " << p.n;
      }
    }
  }
  std::printf("[ exact annuity ] %d loans; J within 1e-6 of a whole yen: %d (floor differs in %d)\n",
              kLoans, nearWhole, nearWholeDiffering);
}
