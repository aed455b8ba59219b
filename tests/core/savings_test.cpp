/*
 * Tests the savings calculator. Tumitatekeisan takes SavingsInputs built from plain doubles and
 * returns a SavingsResult: an outcome, the amount or count with its display texts, and a filled
 * record for the mode used. Combinations it cannot compute throw RuntimeError with an error
 * number, while amounts or terms past the limits come back as refused outcomes. The maturity
 * record a calculation produces feeds instalmentTable, whose last balance must equal the
 * calculated amount. The rest covers maturityEstimate, the entry checks, the frequency and unit
 * switches, and the texts of record rows.
 */
#include "core/savings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace kinrido;

namespace {

using enum SavingsMode;
using enum SavingsFrequency;
using enum PeriodUnit;

// Amounts enter every calculation as Currency through fromDouble; the test values are whole yen,
// so no rounding happens on the way in.
Currency yen(double v) { return Currency::fromDouble(v); }

// Field A is the instalment in Maturity and the target in the two target modes; field C is the
// period in Maturity and TargetInstalment and the instalment in TargetPeriod, so a period of 1
// also travels as yen(1).
SavingsInputs inputs(SavingsMode mode, SavingsFrequency frequency, PeriodUnit unit, double fieldA, double rate,
                     double fieldC) {
  return {mode, frequency, unit, yen(fieldA), rate, yen(fieldC)};
}

// Gives 0 both when the calculation succeeds and when it returns a refused outcome, because limit
// refusals are returned, not thrown; only invalid input reaches the catch.
int errorNumber(const SavingsInputs& in) {
  try {
    Tumitatekeisan(in);
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// The maturity record of a plan, as the calculator stores it.
MaturityRecord plan(double P, double rate, SavingsFrequency frequency, PeriodUnit unit, int period) {
  // The period goes in through field C, as Maturity mode reads it there.
  return Tumitatekeisan(inputs(Maturity, frequency, unit, P, rate, period)).maturity;
}

// Takes a pointer to a row member, so one helper can read either the Interest column or the
// Balance column.
std::vector<double> column(const InstalmentTable& t, double InstalmentRow::*field) {
  std::vector<double> out;
  for (const auto& row : t.rows) out.push_back(row.*field);
  return out;
}

}  // namespace

// Worked case for the first row: at 1.2% a year, each 10,000 instalment earns 10 yen per month
// left, so the interest is 10 × (12 + 11 + … + 1) = 780, giving 120,780. Twelve months, or two
// half-years of monthly instalments, give the same twelve instalments and so the same amount. The
// rate-0 target 1,000,000 / 12 = 83,333.33 is shown as 83,334, so the instalment is rounded up.
TEST(Tumitatekeisan, AmountModes) {
  struct Case {
    const char* name;
    SavingsInputs in;
    double amount;
    // The expected text is a leading space followed by full-width digits; a 12-digit target is
    // still shown whole.
    const char* text;
  } cases[] = {
      {"A 10,000 1.2% monthly 1 year", inputs(Maturity, Monthly, Years, 10000, 1.2, 1), 120780,
       " １２０７８０"},
      {"A rate 0", inputs(Maturity, Monthly, Years, 10000, 0, 1), 120000, " １２００００"},
      {"A 12 months", inputs(Maturity, Monthly, Months, 10000, 1.2, 12), 120780, " １２０７８０"},
      {"A 2 half-years monthly", inputs(Maturity, Monthly, HalfYears, 10000, 1.2, 2), 120780, " １２０７８０"},
      {"A half-yearly 2 years", inputs(Maturity, HalfYearly, Years, 30000, 1.5, 2), 122250, " １２２２５０"},
      {"A yearly 3 years", inputs(Maturity, Yearly, Years, 100000, 5, 3), 330000, " ３３００００"},
      {"A no instalment", inputs(Maturity, Monthly, Years, 0, 1.2, 1), 0, " ０"},
      {"B 1,000,000 1.2% monthly 1 year", inputs(TargetInstalment, Monthly, Years, 1000000, 1.2, 1), 82796,
       " ８２７９６"},
      {"B rate 0", inputs(TargetInstalment, Monthly, Years, 1000000, 0, 1), 83334, " ８３３３４"},
      {"B target 0", inputs(TargetInstalment, Monthly, Years, 0, 1.2, 1), 0, " ０"},
      // A long target is shown whole.
      {"B 12 digits", inputs(TargetInstalment, Yearly, Years, 123456789012, 0, 1), 123456789012,
       " １２３４５６７８９０１２"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is computed afresh; the results carry no state from one case to the next.
    const SavingsResult r = Tumitatekeisan(c.in);
    EXPECT_EQ(r.outcome, SavingsOutcome::Calculated);
    EXPECT_EQ(r.amount, c.amount);
    EXPECT_EQ(r.amountText, c.text);
  }
}

// Only the record of the mode that ran is filled, and the others compare equal to
// value-initialized records. The target-instalment record stores the computed amount as its last
// field.
TEST(Tumitatekeisan, RecordsOfModesAAndB) {
  const SavingsResult a = Tumitatekeisan(inputs(Maturity, Monthly, Years, 10000, 1.2, 1));
  EXPECT_EQ(a.maturity, (MaturityRecord{10000, 1.2, Monthly, Years, 1, 120780}));
  EXPECT_EQ(a.targetInstalment, TargetInstalmentRecord{});
  const SavingsResult b = Tumitatekeisan(inputs(TargetInstalment, HalfYearly, HalfYears, 1000000, 1.2, 4));
  EXPECT_EQ(b.targetInstalment, (TargetInstalmentRecord{1000000, 1.2, HalfYearly, HalfYears, 4, b.amount}));
  EXPECT_EQ(b.maturity, MaturityRecord{});
}

// Counts the instalments needed to reach a target. At rate 0, 1,000,000 / 10,000 = 100 months,
// which splits into 8 years and 4 months. Nineteen half-yearly periods are 9 years and 6 months.
// For yearly plans the months text is "０" with no leading space.
TEST(Tumitatekeisan, CountMode) {
  struct Case {
    const char* name;
    SavingsInputs in;
    double count;
    // periodText uses ASCII digits followed by the unit sign, unlike the full-width countText.
    const char *countText, *unit, *years, *months, *periodText;
  } cases[] = {
      {"monthly", inputs(TargetPeriod, Monthly, Years, 1000000, 1.2, 10000), 96, " ９６", "月", " ８", " ０",
       " 96月"},
      {"monthly rate 0", inputs(TargetPeriod, Monthly, Years, 1000000, 0, 10000), 100, " １００", "月", " ８",
       " ４", " 100月"},
      {"half-yearly", inputs(TargetPeriod, HalfYearly, Years, 1000000, 1.2, 50000), 19, " １９", "期", " ９", " ６",
       " 19期"},
      {"yearly", inputs(TargetPeriod, Yearly, Years, 1000000, 1.2, 100000), 10, " １０", "年", " １０", "０",
       " 10年"},
      {"under a year", inputs(TargetPeriod, Monthly, Years, 100000, 0, 10000), 10, " １０", "月", " ０", " １０",
       " 10月"},
      // A fraction below 0.1 is dropped, any other rounds up.
      {"24.05", inputs(TargetPeriod, Monthly, Years, 2405, 0, 100), 24, " ２４", "月", " ２", " ０", " 24月"},
      {"24.5", inputs(TargetPeriod, Monthly, Years, 245, 0, 10), 25, " ２５", "月", " ２", " １", " 25月"},
      {"instalment equal to target", inputs(TargetPeriod, Monthly, Years, 50000, 3, 50000), 1, " １", "月", " ０",
       " １", " 1月"},
      {"600 months", inputs(TargetPeriod, Monthly, Years, 600, 0, 1), 600, " ６００", "月", " ５０", " ０",
       " 600月"},
      {"200 half-years", inputs(TargetPeriod, HalfYearly, Years, 200, 0, 1), 200, " ２００", "期", " １００", " ０",
       " 200期"},
      {"100 years", inputs(TargetPeriod, Yearly, Years, 100, 0, 1), 100, " １００", "年", " １００", "０",
       " 100年"},
  };
  // ASSERT stops the case on a refusal, so the count fields are never read from a result that has
  // none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SavingsResult r = Tumitatekeisan(c.in);
    ASSERT_EQ(r.outcome, SavingsOutcome::Calculated);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.countText, c.countText);
    EXPECT_EQ(r.countUnit, c.unit);
    EXPECT_EQ(r.yearsText, c.years);
    EXPECT_EQ(r.monthsText, c.months);
    // The target-period record holds the inputs back as doubles, together with the period text.
    EXPECT_EQ(r.targetPeriod, (TargetPeriodRecord{c.in.fieldA.toDouble(), c.in.annualRate,
                                                  c.in.fieldC.toDouble(), c.periodText}));
  }
}

// A maturity of 9,999,999,999 is still calculated, while 3 × 3,333,333,334 = 10,000,000,002 is
// refused. The term limits are 600 months, 200 half-years and 100 years; the half-year limit
// shares the 100-year refusal text.
TEST(Tumitatekeisan, Limits) {
  struct Case {
    const char* name;
    SavingsInputs in;
    SavingsOutcome outcome;
    std::string_view refusal;
  } cases[] = {
      {"303 months of 9,999,999,999", inputs(Maturity, Monthly, Months, 9999999999, 1.2, 303),
       SavingsOutcome::MaturityExceeded, kTextMaturityExceeded},
      // Beyond a currency number inside the estimate: still the limit, not an overflow.
      {"304 months", inputs(Maturity, Monthly, Months, 9999999999, 1.2, 304), SavingsOutcome::MaturityExceeded,
       kTextMaturityExceeded},
      {"100 years", inputs(Maturity, Monthly, Years, 9999999999, 1.2, 100), SavingsOutcome::MaturityExceeded,
       kTextMaturityExceeded},
      {"100 years at rate 0", inputs(Maturity, Monthly, Years, 9999999999, 0, 100),
       SavingsOutcome::MaturityExceeded, kTextMaturityExceeded},
      {"eleven digits for a year", inputs(Maturity, Monthly, Years, 12345678901, 0, 1),
       SavingsOutcome::MaturityExceeded, kTextMaturityExceeded},
      {"fifteen digits for 100 years", inputs(Maturity, Monthly, Years, 922337203685477, 20, 100),
       SavingsOutcome::MaturityExceeded, kTextMaturityExceeded},
      {"exactly the limit",
       inputs(Maturity, Yearly, Years, 9999999999, 0, 1),
       SavingsOutcome::Calculated,
       {}},
      {"three at the limit",
       inputs(Maturity, Yearly, Years, 3333333333, 0, 3),
       SavingsOutcome::Calculated,
       {}},
      {"three over it", inputs(Maturity, Yearly, Years, 3333333334, 0, 3), SavingsOutcome::MaturityExceeded,
       kTextMaturityExceeded},
      {"601 months", inputs(TargetPeriod, Monthly, Years, 601, 0, 1), SavingsOutcome::TermExceeded,
       kTextTermOver50Years},
      {"201 half-years", inputs(TargetPeriod, HalfYearly, Years, 201, 0, 1), SavingsOutcome::TermExceeded,
       kTextTermOver100Years},
      {"101 years", inputs(TargetPeriod, Yearly, Years, 101, 0, 1), SavingsOutcome::TermExceeded,
       kTextTermOver100Years},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SavingsResult r = Tumitatekeisan(c.in);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.refusal, c.refusal);
    // A refused outcome leaves every record empty, so nothing is stored for it.
    if (c.outcome != SavingsOutcome::Calculated) {
      EXPECT_EQ(r.maturity, MaturityRecord{});
      EXPECT_EQ(r.targetPeriod, TargetPeriodRecord{});
    }
  }
}

// A frequency coarser than the period unit (half-yearly over months, yearly over half-years) is
// kInvalidArgument. A zero field C is kDivisionByZero, because it divides in both target modes;
// this holds at any rate, including 0.
TEST(Tumitatekeisan, Errors) {
  // An amount no currency number holds cannot be typed into the calculation.
  EXPECT_THROW(Currency::fromDouble(narrowValue("１２３４５６７８９０１２３４５６")), RuntimeError);
  // Half-yearly instalments counted in months are not a plan, so this throws instead of returning
  // an outcome.
  EXPECT_EQ(errorNumber(inputs(Maturity, HalfYearly, Months, 10000, 1, 12)), kInvalidArgument);
  EXPECT_EQ(errorNumber(inputs(Maturity, Yearly, HalfYears, 10000, 1, 12)), kInvalidArgument);
  EXPECT_EQ(errorNumber(inputs(TargetPeriod, Monthly, Years, 10000, 1, 0)), kDivisionByZero);
  EXPECT_EQ(errorNumber(inputs(TargetPeriod, Monthly, Years, 10000, 0, 0)), kDivisionByZero);
  EXPECT_EQ(errorNumber(inputs(TargetInstalment, Monthly, Months, 10000, 1, 0)), kDivisionByZero);
  // The largest amounts the fields take for a target calculate.
  EXPECT_EQ(errorNumber(inputs(TargetInstalment, Monthly, Years, 922337203685477, 20, 100)), 0);
  // These are the largest values the entry fields take; a target calculation with them must
  // neither overflow nor throw.
  EXPECT_EQ(errorNumber(inputs(TargetPeriod, Monthly, Years, 9999999999, 20, 9999999999)), 0);
}

// The estimate as a currency calculation forms it, where no product leaves the currency range.
TEST(MaturityEstimate, InRangeAsCurrencyProducts) {
  // Multiplies the whole-yen parts as int64 and fails the test on overflow, then scales the
  // product back, as a currency multiplication of whole amounts forms it.
  auto product = [](Currency a, Currency b) {
    std::int64_t p = 0;
    EXPECT_FALSE(__builtin_mul_overflow(a.scaled() / 10000, b.scaled() / 10000, &p));
    return Currency::fromScaled(p * 10000);
  };
  // A fixed seed keeps the 20,000 draws the same on every run.
  std::mt19937_64 random(16);
  std::uniform_int_distribution<int> count(1, 1200);
  std::uniform_int_distribution<std::int64_t> amount(1, 9999999999);
  std::uniform_int_distribution<int> hundredths(0, 2500);
  for (int k = 0; k < 20000; ++k) {
    const Currency n = yen(count(random));
    // Shifting by k % 30 spreads the instalments from ten digits down to one.
    const Currency P = yen(static_cast<double>(amount(random) >> (k % 30)));
    // hundredths / 100 gives a yearly rate of 0 to 25 percent, and the division by 1200 turns it
    // into a monthly fraction.
    const double r = hundredths(random) / 100.0 / 1200;
    const Currency n1n = product(n + yen(1), n);
    // 922337203685477 is the int64 maximum divided by 10000. Cases where P × n(n+1) would pass it
    // are skipped, so only in-range products are compared.
    if (P.scaled() / 10000 > 922337203685477 / (n1n.scaled() / 10000)) continue;
    // The expected estimate is P × n + P × n(n+1) / 2 × r, formed with the same currency products,
    // and it must match exactly, not approximately.
    const double c = product(P, n1n).toDouble() / 2 * r;
    const double expected = (product(P, n) + Currency::fromDouble(c)).toDouble();
    ASSERT_EQ(maturityEstimate(P, n, r), expected)
        << P.toDouble() << " " << n.toDouble() << " " << r;
  }
}

// Out of currency range the estimate keeps growing as a double and does not wrap: 9,999,999,999 ×
// 304 is about 3.04e12, so it must exceed 3e12.
TEST(MaturityEstimate, BeyondCurrency) {
  EXPECT_GT(maturityEstimate(yen(9999999999), yen(304), 0.001), 3e12);
  EXPECT_GT(maturityEstimate(yen(922337203685477), yen(1200), 0.25), kSavingsMaturityLimit);
  EXPECT_DOUBLE_EQ(maturityEstimate(yen(922337203685477), yen(1200), 0), 922337203685477.0 * 1200);
  // A zero instalment gives zero whatever the count and rate.
  EXPECT_EQ(maturityEstimate(yen(0), yen(1200), 0.25), 0);
}

// The equals check and the field-C enter check agree on every case except an instalment above the
// target, where each has its own text. A zero counts as an empty field, and the character names
// the field the refusal points at.
TEST(EntryChecks, Refusals) {
  using R = std::optional<EntryRefusal>;
  const R none;
  struct Case {
    const char* name;
    SavingsMode mode;
    PeriodUnit unit;
    double a, c;
    // none stands for a field that is accepted.
    R equals, enterC;
  } cases[] = {
      {"A empty amount", Maturity, Years, 0, 1, R{{kTextEnterInstalment, 'A'}},
       R{{kTextEnterInstalment, 'A'}}},
      {"B empty amount", TargetInstalment, Years, 0, 1, R{{kTextEnterMaturity, 'A'}},
       R{{kTextEnterMaturity, 'A'}}},
      {"C empty amount", TargetPeriod, Years, 0, 1, R{{kTextEnterMaturity, 'A'}},
       R{{kTextEnterMaturity, 'A'}}},
      {"A empty period", Maturity, Years, 1, 0, R{{kTextEnterPeriod, 'C'}}, R{{kTextEnterPeriod, 'C'}}},
      {"B empty period", TargetInstalment, Months, 1, 0, R{{kTextEnterPeriod, 'C'}}, R{{kTextEnterPeriod, 'C'}}},
      {"C empty instalment", TargetPeriod, Months, 1, 0, R{{kTextEnterInstalment, 'C'}},
       R{{kTextEnterInstalment, 'C'}}},
      {"100 years", Maturity, Years, 1, 100, none, none},
      {"101 years", Maturity, Years, 1, 101, R{{kTextPeriodOver100Years, 'C'}},
       R{{kTextPeriodOver100Years, 'C'}}},
      {"999 years", TargetInstalment, Years, 1, 999, R{{kTextPeriodOver100Years, 'C'}},
       R{{kTextPeriodOver100Years, 'C'}}},
      {"200 half-years", TargetInstalment, HalfYears, 1, 200, none, none},
      {"201 half-years", Maturity, HalfYears, 1, 201, R{{kTextPeriodOver100Years, 'C'}},
       R{{kTextPeriodOver100Years, 'C'}}},
      {"600 months", Maturity, Months, 1, 600, none, none},
      {"601 months", TargetInstalment, Months, 1, 601, R{{kTextPeriodOver50Years, 'C'}},
       R{{kTextPeriodOver50Years, 'C'}}},
      {"instalment equal to target", TargetPeriod, Years, 5000, 5000, none, none},
      {"instalment one yen over", TargetPeriod, Years, 5000, 5001, R{{kTextInstalmentAboveMaturity, 'C'}},
       R{{kTextMaturityBelowInstalment, 'C'}}},
      // The number of instalments never looks at the period limit.
      {"C large instalment", TargetPeriod, Months, 9999999999, 9999, none, none},
  };
  // The limits allow 100 years, 200 half-years and 600 months exactly; one more is refused.
  // TargetPeriod mode ignores the period limit, since its field C is an instalment.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(equalsCheck(c.mode, c.unit, c.a, c.c), c.equals);
    EXPECT_EQ(fieldCEnterCheck(c.mode, c.unit, c.a, c.c), c.enterC);
  }
  // Field A only has to be non-zero; the refusal text depends on whether the mode wants an
  // instalment or a target.
  EXPECT_EQ(fieldAEnterCheck(Maturity, 0), (EntryRefusal{kTextEnterInstalment, 'A'}));
  EXPECT_EQ(fieldAEnterCheck(TargetInstalment, 0), (EntryRefusal{kTextEnterMaturity, 'A'}));
  EXPECT_EQ(fieldAEnterCheck(TargetPeriod, 0), (EntryRefusal{kTextEnterMaturity, 'A'}));
  EXPECT_EQ(fieldAEnterCheck(Maturity, 1), std::nullopt);
}

// nextFrequency cycles Monthly, HalfYearly, Yearly and back to Monthly. When the period unit would
// be finer than the new frequency, it is raised to the next unit and unitChanged is set. Monthly
// over half-years therefore becomes half-yearly over half-years with no change.
TEST(Switches, FrequencyAndUnit) {
  // "+" from the load's monthly plan in years, and from a plan in months.
  EXPECT_EQ(nextFrequency(Monthly, Years).frequency, HalfYearly);
  EXPECT_EQ(nextFrequency(Monthly, Years).unit, Years);
  EXPECT_FALSE(nextFrequency(Monthly, Years).unitChanged);
  EXPECT_EQ(nextFrequency(HalfYearly, Years).frequency, Yearly);
  EXPECT_FALSE(nextFrequency(HalfYearly, Years).unitChanged);
  EXPECT_EQ(nextFrequency(Yearly, Years).frequency, Monthly);
  EXPECT_EQ(nextFrequency(Yearly, Years).unit, Years);
  EXPECT_TRUE(nextFrequency(Monthly, Months).unitChanged);
  EXPECT_EQ(nextFrequency(Monthly, Months).unit, HalfYears);
  EXPECT_TRUE(nextFrequency(HalfYearly, HalfYears).unitChanged);
  EXPECT_EQ(nextFrequency(HalfYearly, HalfYears).unit, Years);
  EXPECT_EQ(nextFrequency(Monthly, HalfYears).unit, HalfYears);
  EXPECT_FALSE(nextFrequency(Monthly, HalfYears).unitChanged);

  // F2: every unit the frequency allows, in turn.
  auto cycle = [](SavingsFrequency frequency, PeriodUnit unit) {
    // Applies nextPeriodUnit four times, feeding each result back in. Monthly plans go round all
    // three units, half-yearly plans alternate between two, and yearly plans stay on Years.
    std::vector<PeriodUnit> units;
    for (int k = 0; k < 4; ++k) units.push_back(unit = nextPeriodUnit(frequency, unit));
    return units;
  };
  EXPECT_EQ(cycle(Monthly, Months), (std::vector{HalfYears, Years, Months, HalfYears}));
  EXPECT_EQ(cycle(HalfYearly, HalfYears), (std::vector{Years, HalfYears, Years, HalfYears}));
  EXPECT_EQ(cycle(Yearly, Years), (std::vector{Years, Years, Years, Years}));

  // Every switch keeps the unit no finer than the frequency.
  for (SavingsFrequency f : {Monthly, HalfYearly, Yearly})
    for (PeriodUnit u : {Months, HalfYears, Years}) {
      // Only valid combinations are stepped. The enums convert to char for the failure message, so
      // a failing pair is shown by its letters.
      if (!isSavingsPlan(f, u)) continue;
      const FrequencyStep s = nextFrequency(f, u);
      EXPECT_TRUE(isSavingsPlan(s.frequency, s.unit)) << char(f) << char(u);
      EXPECT_TRUE(isSavingsPlan(f, nextPeriodUnit(f, u))) << char(f) << char(u);
    }
  EXPECT_EQ(frequencyCaption(HalfYearly), "毎　 期");
  EXPECT_EQ(unitButtonCaption(Months), "（月）");
  EXPECT_EQ(fieldCLimit(Maturity), 3);
  EXPECT_EQ(fieldCLimit(TargetPeriod), 10);
}

// Appended rows group digits with commas and Redrawn rows do not. Moved rows group the amounts,
// except for the instalment column of a target-period record. An appended zero amount is blank,
// while a redrawn one shows "0".
TEST(RecordRows, ByOperation) {
  const MaturityRecord a{10000, 1.2, Monthly, Years, 1, 120780};
  EXPECT_EQ(rowTexts(a, RowForm::Appended), (RowTexts{"10,000", "1.2", "1年", "120,780"}));
  EXPECT_EQ(rowTexts(a, RowForm::Moved), (RowTexts{"10,000", "1.2", "1年", "120,780"}));
  EXPECT_EQ(rowTexts(a, RowForm::Redrawn), (RowTexts{"10000", "1.2", "1年", "120780"}));
  const MaturityRecord zero{0, 0, Monthly, Months, 12, 0};
  EXPECT_EQ(rowTexts(zero, RowForm::Appended), (RowTexts{"", "0", "12月", ""}));
  EXPECT_EQ(rowTexts(zero, RowForm::Redrawn), (RowTexts{"0", "0", "12月", "0"}));

  const TargetInstalmentRecord b{1000000, 1.2, HalfYearly, HalfYears, 3, 82796};
  EXPECT_EQ(rowTexts(b, RowForm::Appended), (RowTexts{"1,000,000", "1.2", "3期", "82,796"}));
  EXPECT_EQ(rowTexts(b, RowForm::Redrawn), (RowTexts{"1000000", "1.2", "3期", "82796"}));

  const TargetPeriodRecord c{1000000, 1.2, 10000, " 96月"};
  EXPECT_EQ(rowTexts(c, RowForm::Appended), (RowTexts{"1,000,000", "1.2", "10,000", " 96月"}));
  EXPECT_EQ(rowTexts(c, RowForm::Moved), (RowTexts{"1,000,000", "1.2", "10000", " 96月"}));
  EXPECT_EQ(rowTexts(c, RowForm::Redrawn), (RowTexts{"1000000", "1.2", "10000", " 96月"}));
}

// Each interest is truncated to whole yen: 10,000 at 2% earns 200 with 12 months left and 183.33,
// shown as 183, with 11 left. The truncations sum to 1,296 rather than 1,300, and the record's
// maturity amount is that same 121,296. Remaining counts the current instalment, so it runs from
// 12 down to 1.
TEST(InstalmentTable, MonthlyPlan) {
  const MaturityRecord record = plan(10000, 2, Monthly, Years, 1);
  const InstalmentTable t = instalmentTable(record, 2024, 5);
  EXPECT_EQ(column(t, &InstalmentRow::Interest),
            (std::vector<double>{200, 183, 166, 150, 133, 116, 100, 83, 66, 50, 33, 16}));
  EXPECT_EQ(column(t, &InstalmentRow::Balance),
            (std::vector<double>{10200, 20383, 30549, 40699, 50832, 60948, 71048, 81131, 91197,
                                 101247, 111280, 121296}));
  ASSERT_EQ(t.rows.size(), 12u);
  for (int i = 1; i <= 12; ++i) {
    const InstalmentRow& row = t.rows[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(row.Number, i);
    EXPECT_EQ(row.Remaining, 13 - i);
    EXPECT_EQ(row.Instalment, 10000);
  }
  EXPECT_EQ(t.rows[0].DateText, " 2024/ 5");
  // The eighth row is December 2024, and the ninth rolls over to January of the next year.
  EXPECT_EQ(t.rows[7].DateText, " 2024/ 12");
  EXPECT_EQ(t.rows[8].DateText, " 2025/ 1");
  // The header carries the plan's texts, including the number of instalments and the final balance
  // with grouped digits.
  EXPECT_EQ((std::vector<std::string>{t.FrequencyText, t.InstalmentText, t.RateText, t.PeriodText,
                                      t.CountText, t.MaturityText}),
            (std::vector<std::string>{"毎月積立", "10,000", "2", "1年", "12", "121,296"}));
  EXPECT_EQ(record.MaturityAmount, 121296);
}

// Half-yearly rows are labelled by year and period 1 or 2, and start at period 1 of the start year
// whether the start month is May or November. Yearly rows carry only the year.
TEST(InstalmentTable, Dates) {
  struct Case {
    const char* name;
    MaturityRecord record;
    int year, month;
    std::vector<std::string> dates;
  } cases[] = {
      {"monthly from December",
       plan(1000, 1, Monthly, Months, 3),
       2024,
       12,
       {" 2024/ 12", " 2025/ 1", " 2025/ 2"}},
      {"half-yearly from May",
       plan(30000, 1.5, HalfYearly, Years, 2),
       2024,
       5,
       {" 2024年1期", " 2024年2期", " 2025年1期", " 2025年2期"}},
      {"half-yearly from November",
       plan(30000, 1.5, HalfYearly, HalfYears, 3),
       2024,
       11,
       {" 2024年1期", " 2024年2期", " 2025年1期"}},
      {"yearly", plan(100000, 5, Yearly, Years, 3), 2024, 7, {" 2024年", " 2025年", " 2026年"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InstalmentTable t = instalmentTable(c.record, c.year, c.month);
    std::vector<std::string> dates;
    for (const auto& row : t.rows) dates.push_back(row.DateText);
    EXPECT_EQ(dates, c.dates);
    // characterCount counts characters, not bytes, so a date containing kanji stays within ten.
    for (const auto& d : dates) EXPECT_LE(characterCount(d), 10u) << d;
  }
}

// Half-yearly at 1.5% is 0.75% a period: 30,000 × 0.0075 × 4 = 900 for the first row, then 675,
// 450 and 225, ending at 122,250. Yearly at 5% gives 15,000 for three years left.
TEST(InstalmentTable, AmountsByFrequency) {
  const InstalmentTable half = instalmentTable(plan(30000, 1.5, HalfYearly, Years, 2), 2024, 1);
  EXPECT_EQ(column(half, &InstalmentRow::Interest), (std::vector<double>{900, 675, 450, 225}));
  EXPECT_EQ(half.rows.back().Balance, 122250);
  EXPECT_EQ(half.FrequencyText, "毎期積立");
  EXPECT_EQ(half.CountText, "4");

  const InstalmentTable yearly = instalmentTable(plan(100000, 5, Yearly, Years, 3), 2024, 1);
  EXPECT_EQ(column(yearly, &InstalmentRow::Interest), (std::vector<double>{15000, 10000, 5000}));
  EXPECT_EQ(column(yearly, &InstalmentRow::Balance), (std::vector<double>{115000, 225000, 330000}));
  EXPECT_EQ(yearly.FrequencyText, "毎年積立");

  // At rate 0 every interest is zero, so each balance is the instalment times the row number.
  const InstalmentTable free = instalmentTable(plan(7000, 0, Monthly, HalfYears, 1), 2024, 1);
  ASSERT_EQ(free.rows.size(), 6u);
  for (const auto& row : free.rows) {
    EXPECT_EQ(row.Interest, 0);
    EXPECT_EQ(row.Balance, 7000.0 * row.Number);
  }
  EXPECT_EQ(free.PeriodText, "1期");
  EXPECT_EQ(free.RateText, "0");
}

// Started in May 2024, the 1,200th monthly row falls in April 2124.
TEST(InstalmentTable, LongPlanAndEmptySlots) {
  // 100 years of monthly instalments: every row is built.
  const MaturityRecord record = plan(1000, 1.5, Monthly, Years, 100);
  const InstalmentTable t = instalmentTable(record, 2024, 5);
  ASSERT_EQ(t.rows.size(), 1200u);
  EXPECT_EQ(t.rows.back().Balance, record.MaturityAmount);
  EXPECT_EQ(t.rows.back().DateText, " 2124/ 4");
  EXPECT_EQ(t.CountText, "1200");

  // The empty cases are a default record, a zero instalment, frequency and unit letters that are
  // not in the enums, and yearly instalments over months. Each gives no rows and blank header
  // texts.
  for (const MaturityRecord& empty :
       {MaturityRecord{}, MaturityRecord{0, 2, Monthly, Years, 1, 0},
        MaturityRecord{1000, 2, SavingsFrequency{'0'}, PeriodUnit{'0'}, 1, 0}, MaturityRecord{1000, 2, Yearly, Months, 12, 12000}}) {
    const InstalmentTable e = instalmentTable(empty, 2024, 5);
    EXPECT_TRUE(e.rows.empty());
    EXPECT_EQ(e.FrequencyText + e.InstalmentText + e.RateText + e.PeriodText + e.CountText +
                  e.MaturityText,
              "");
  }
}

// The table and the calculation form every interest in their own order; the table's last balance
// must still be the maturity amount the calculator recorded, for every plan it accepts.
TEST(InstalmentTable, LastBalanceIsTheMaturityAmount) {
  std::mt19937_64 random(17);
  // These six pairs are every combination isSavingsPlan accepts, and maxPeriod holds the term
  // limit of each in its own unit.
  const std::pair<SavingsFrequency, PeriodUnit> plans[] = {
      {Monthly, Months}, {Monthly, HalfYears}, {Monthly, Years}, {HalfYearly, HalfYears}, {HalfYearly, Years}, {Yearly, Years}};
  const int maxPeriod[] = {600, 200, 100, 200, 100, 100};
  std::uniform_int_distribution<int> pick(0, 5);
  std::uniform_int_distribution<std::int64_t> amount(1, 99999999);
  std::uniform_int_distribution<int> rate(0, 15000);
  int checkedPlans = 0;
  for (int k = 0; k < 3000; ++k) {
    const int which = pick(random);
    const auto [frequency, unit] = plans[which];
    const int period = std::uniform_int_distribution<int>(1, maxPeriod[which])(random);
    // The shift spreads the magnitudes, and max keeps the instalment at least 1, because a zero
    // instalment gives an empty table.
    const double P = static_cast<double>(std::max<std::int64_t>(1, amount(random) >> (k % 20)));
    const double annualRate = rate(random) / 1000.0;
    const SavingsResult r = Tumitatekeisan(inputs(Maturity, frequency, unit, P, annualRate, period));
    // Plans refused by the maturity limit have no record to tabulate and are skipped.
    if (r.outcome != SavingsOutcome::Calculated) continue;
    ++checkedPlans;
    const InstalmentTable t = instalmentTable(r.maturity, 2024, 1 + k % 12);
    // The number of rows must equal the rate-0 maturity of a 1-yen instalment, which is the number
    // of instalments in the plan.
    ASSERT_EQ(static_cast<double>(t.rows.size()),
              Tumitatekeisan(inputs(Maturity, frequency, unit, 1, 0, period)).amount);
    ASSERT_EQ(t.rows.back().Balance, r.amount)
        << P << " " << annualRate << " " << char(frequency) << char(unit) << period;
    ASSERT_EQ(t.MaturityText, moneyFormat(r.amount));
  }
  // Requiring over 1,000 checked plans keeps the test from passing when the limit skips most
  // draws.
  EXPECT_GT(checkedPlans, 1000);
}
