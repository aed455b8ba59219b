/*
 * Checks the pension calculator in its three modes. Mode A finds the yearly receipt from a
 * principal, a rate and a number of years. Mode B finds the principal a yearly receipt needs over
 * a number of years. Mode C finds how many years a principal lasts while paying a receipt. Nenkin
 * turns the three field values into three full-width labels plus a record variant, and
 * pensionRowTexts writes that record as a grid row. pensionEntryCheck and receiptsGuardRefuses
 * decide whether an entry is refused. pensionYearRows and pensionYearSummary expand a mode-A
 * record into a year-by-year table.
 */
#include "core/pension.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kinrido;

namespace {

// Fields a and c pass through Currency::fromDouble, so they are cut to four decimals, and an
// out-of-range value throws here before Nenkin is called.
PensionFieldValues values(double a, double rate, double c) {
  return {Currency::fromDouble(a), rate, Currency::fromDouble(c)};
}

// Returns the number of the RuntimeError that f throws, or 0 when f returns normally. Any other
// exception type escapes and fails the test.
int errorOf(auto&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// Lets the expected labels be written with narrow digits and converted the same way before
// comparison.
std::string fw(std::string_view narrow) { return ToFullWidthDigits(narrow); }

}  // namespace

// Result captions and grid row of each mode.
TEST(Nenkin, ResultsAndRows) {
  // Each case lists a mode, its three entries, the three label texts and the five grid cells. In
  // mode A, A' = P·i·g/(g−1) with g = (1+i)^n. For 10,000,000 at 5% over 20 years, A' is about
  // 802,425.87; the label shows 802,425, the total is 20 × 802,425 = 16,048,500, and the total is
  // 160.48% of the principal. In mode B, a yearly 1,000,000 over 20 years at 5% needs 12,462,210.
  // In mode C at rate 0, 10,500,000 lasts 10 whole years, and the total still counts the last
  // 500,000.
  struct Case {
    char mode;
    double a, rate, c;
    const char *label7, *label8, *label9;
    std::array<std::string, 5> row;
  } cases[] = {
      {'A', 1000000, 0, 10, " 100000", " 1000000", " 100", {"1,000,000", "0", "10", "100,000", "100"}},
      // A' = 802,425.87...
      {'A', 10000000, 5, 20, " 802425", " 16048500", " 160.48",
       {"10,000,000", "5", "20", "802,425", "160.48"}},
      {'A', 1000000, 2.5, 3, " 350137", " 1050411", " 105.04", {"1,000,000", "2.5", "3", "350,137", "105.04"}},
      {'B', 1000000, 5, 20, " 12462210", " 20000000", " 160.48",
       {"1,000,000", "5", "20", "12,462,210", "160.48"}},
      {'B', 1000000, 0, 20, " 20000000", " 20000000", " 100", {"1,000,000", "0", "20", "20,000,000", "100"}},
      // n' = 14.2067...; the final part-year pays 217,033 with its interest.
      {'C', 1000000, 5, 10000000, " 14", " 14217033", " 142.17",
       {"1,000,000", "5", "10,000,000", "14", "142.17"}},
      {'C', 1000000, 0, 10500000, " 10", " 10500000", " 100", {"1,000,000", "0", "10,500,000", "10", "100"}},
      // The receipt equals the interest: the principal lasts for ever.
      {'C', 500000, 5, 10000000, "無期限", "＊＊＊＊＊＊＊＊＊＊", "＊＊＊＊＊＊",
       {"500,000", "5", "10,000,000", "無期限", "＊＊＊＊＊＊"}},
      {'C', 400000, 5, 10000000, "無期限", "＊＊＊＊＊＊＊＊＊＊", "＊＊＊＊＊＊",
       {"400,000", "5", "10,000,000", "無期限", "＊＊＊＊＊＊"}},
      // A receipt equal to the principal at rate 0: one year.
      {'C', 1000000, 0, 1000000, " 1", " 1000000", " 100", {"1,000,000", "0", "1,000,000", "1", "100"}},
  };
  // All cases share one test, so the trace tags each failure with its mode and entries.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.a << " " << c.rate << " " << c.c);
    const PensionResult r = Nenkin(c.mode, values(c.a, c.rate, c.c));
    EXPECT_EQ(r.Label7, fw(c.label7));
    EXPECT_EQ(r.Label8, fw(c.label8));
    EXPECT_EQ(r.Label9, fw(c.label9));
    // The row holds the three entries, the main result and the ratio. Amounts are grouped with
    // commas, while the rate is written plain, as "2.5" or "0".
    EXPECT_EQ(pensionRowTexts(r.record), c.row);
  }
}

// A default record, as in a cleared slot, gives five empty cells rather than zeros.
TEST(Nenkin, EmptySlotsHaveEmptyRows) {
  const std::array<std::string, 5> empty{};
  EXPECT_EQ(pensionRowTexts(PensionReceiptRecord{}), empty);
  EXPECT_EQ(pensionRowTexts(PensionPrincipalRecord{}), empty);
  EXPECT_EQ(pensionRowTexts(PensionPeriodRecord{}), empty);
}

// Records keep raw numbers: the entries as given and the results floored. In mode C each result is
// a variant that holds a double, or the constant strings when the period is endless.
TEST(Nenkin, RecordsHoldTheInputsAndResults) {
  const auto a = std::get<PensionReceiptRecord>(Nenkin('A', values(10000000, 5, 20)).record);
  EXPECT_EQ(a.PensionPrincipal, 10000000);
  EXPECT_EQ(a.PensionRate, 5);
  EXPECT_EQ(a.PensionYears, 20);
  EXPECT_EQ(a.YearlyReceipt, 802425);
  EXPECT_EQ(a.TotalReceipts, 16048500);

  const auto b = std::get<PensionPrincipalRecord>(Nenkin('B', values(1000000, 5, 20)).record);
  EXPECT_EQ(b.YearlyReceipt, 1000000);
  EXPECT_EQ(b.PensionYears, 20);
  EXPECT_EQ(b.PensionPrincipal, 12462210);

  const auto c = std::get<PensionPeriodRecord>(Nenkin('C', values(1000000, 5, 10000000)).record);
  EXPECT_EQ(c.PensionPrincipal, 10000000);
  EXPECT_EQ(std::get<double>(c.PensionPeriodText), 14);
  EXPECT_EQ(std::get<double>(c.TotalReceipts), 14217033);
  EXPECT_EQ(std::get<double>(c.ReceiptRatio), 142.17);

  const auto endless = std::get<PensionPeriodRecord>(Nenkin('C', values(500000, 5, 10000000)).record);
  EXPECT_EQ(std::get<std::string>(endless.PensionPeriodText), kEndlessPeriod);
  EXPECT_EQ(std::get<std::string>(endless.TotalReceipts), kEndlessTotal);
  EXPECT_EQ(std::get<std::string>(endless.ReceiptRatio), kEndlessRatio);
}

// A receipt just above the interest runs for centuries; the total of eleven or more digits is
// shown whole, every digit full-width.
TEST(Nenkin, LongPeriodShowsTheWholeTotal) {
  // At 10%, the interest on 9,999,999,999 is 999,999,999.9. The receipt of 1,000,000,000 therefore
  // outruns it by only 0.1 a year, the principal lasts 241 full years, and the total takes twelve
  // digits.
  const PensionResult r = Nenkin('C', values(1000000000, 10, 9999999999));
  EXPECT_EQ(r.Label7, fw(" 241"));
  // D = 0.1 exactly as a currency difference; n' = 241.5885792...
  EXPECT_EQ(r.Label8, fw(" 241647437208"));
  EXPECT_EQ(r.Label9, fw(" 2416.47"));
}

TEST(Nenkin, Errors) {
  // Each case names the error number it expects. A rate of 1e10 percent makes 1 + i equal to 1e8,
  // and 1e8 to the 100th power is 1e800, past the largest double. A rate of 1e-18 percent makes i
  // = 1e-20, so 1 + i equals 1 in a double and g − 1 is 0.
  struct Case {
    const char* name;
    char mode;
    double a, rate, c;
    int error;
  } cases[] = {
      // P' = 0.95...: the principal rounds down to 0 and the ratio divides by it.
      {"principal floors to 0", 'B', 1, 5, 1, kDivisionByZero},
      {"power beyond a double", 'A', 1000000, 1e10, 100, kOverflow},
      {"power beyond a double, mode B", 'B', 1000000, 1e10, 100, kOverflow},
      // The rate is too small to change 1 + i.
      {"rate lost in 1 + i", 'A', 1000000, 1e-18, 10, kDivisionByZero},
      {"unknown mode", 'D', 1000000, 5, 10, kInvalidArgument},
  };
  // A case that expects an error fails if Nenkin returns, because errorOf then yields 0.
  for (const auto& c : cases)
    EXPECT_EQ(errorOf([&] { Nenkin(c.mode, values(c.a, c.rate, c.c)); }), c.error) << c.name;
}

TEST(PensionEntry, FieldCTakesYearsOrAPrincipal) {
  // Field C holds years in modes A and B, at most 100 and so three digits. In mode C it holds a
  // principal of up to ten digits, such as 9,999,999,999.
  EXPECT_EQ(pensionFieldCLimit('A'), 3);
  EXPECT_EQ(pensionFieldCLimit('B'), 3);
  EXPECT_EQ(pensionFieldCLimit('C'), 10);
}

TEST(PensionEntry, ChecksInOrder) {
  // The first failing check decides the message and the field letter it names. Field A is checked
  // before field C, so the case where both are zero reports A. Then the years over 100 are checked
  // in modes A and B, or, in mode C, a receipt above the principal (1,000 against 101). A null
  // message means every check passes.
  struct Case {
    char mode;
    double a, c;
    const char* message;  // nullptr: all pass
    char field;
  } cases[] = {
      {'A', 0, 0, "年金元本を入れて下さい。", 'A'},
      {'B', 0, 10, "年金受領額を入れて下さい。", 'A'},
      {'C', 0, 10, "年金受領額を入れて下さい。", 'A'},
      {'A', 1, 0, "期間を入れて下さい。", 'C'},
      {'B', 1, 0, "期間を入れて下さい。", 'C'},
      {'C', 1, 0, "当初の元本を入れて下さい。", 'C'},
      {'A', 1, 100, nullptr, 0},
      {'A', 1, 101, "期間が100年を超過しています。", 'C'},
      {'B', 1, 101, "期間が100年を超過しています。", 'C'},
      {'C', 1000, 101, "年金受領額が当初元本より大きいです。", 'C'},
      {'C', 1000, 1000, nullptr, 0},
      {'C', 1000, 9999999999, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.a << " " << c.c);
    const auto failure = pensionEntryCheck(c.mode, c.a, c.c);
    if (!c.message) {
      EXPECT_FALSE(failure.has_value());
      continue;
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, c.message);
    EXPECT_EQ(failure->field, c.field);
  }
}

TEST(ReceiptsGuard, RefusesTotalsAboveTheLimit) {
  // An entry is refused when the total receipts pass 9,999,999,999. In mode A the total is n × A',
  // and at rate 0 that equals the principal whatever the years. In mode B the total is receipt ×
  // years and the rate is ignored: 99,999,999 × 100 = 9,999,999,900 passes, while 100,000,000 ×
  // 100 = 1e10 is refused. Mode C is not refused here even at the largest entries.
  struct Case {
    char mode;
    double a, rate, c;
    bool refused;
  } cases[] = {
      {'A', 9999999999, 0, 1, false},    // the principal itself, exactly the limit
      {'A', 9999999999, 0, 100, false},  // at rate 0 the years do not count
      {'A', 9000000000, 5, 1, false},    // 9,450,000,000
      {'A', 9600000000, 5, 1, true},     // 10,080,000,000
      {'A', 7000000000, 5, 20, true},    // 20 × 561,698,110.3...
      {'B', 99999999, 0, 100, false},    // 9,999,999,900
      {'B', 100000000, 0, 100, true},
      {'B', 100000000, 5, 100, true},    // the rate does not count
      {'C', 9999999999, 50, 9999999999, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(receiptsGuardRefuses(c.mode, values(c.a, c.rate, c.c)), c.refused)
        << c.mode << " " << c.a << " " << c.rate << " " << c.c;
  // The expectation is written in one order of operations, and EXPECT_EQ requires the guard value
  // to match it to the last bit.
  EXPECT_EQ(ReceiptsGuardValue('A', values(10000000, 5, 20)), 20 * (10000000 * (std::pow(1.05, 20) * 0.05) / (std::pow(1.05, 20) - 1)));
  EXPECT_EQ(ReceiptsGuardValue('B', values(100000000, 5, 100)), 1e10);
}

TEST(ReceiptsGuard, ExtremeRatesOverflow) {
  // At 99,999 percent over 100 years, g is about 1.1e300, and P·i·g comes to about 1.1e309, past
  // the largest double. Over one year every term stays small.
  EXPECT_EQ(errorOf([] { ReceiptsGuardValue('A', values(1000000, 99999, 100)); }), kOverflow);
  EXPECT_EQ(errorOf([] { ReceiptsGuardValue('A', values(1000000, 99999, 1)); }), 0);
  // Mode B multiplies currency numbers: beyond their range is an overflow.
  EXPECT_EQ(errorOf([] { ReceiptsGuardValue('B', values(900000000000000, 0, 100)); }), kOverflow);
}

// The year table of a recorded plan: year, balance before, receipt, cumulative receipts and
// balance after of row k.
TEST(PensionYearTable, RowsOfKnownPlans) {
  // Each case picks row k of a plan. Years before the last pay the floored A', and the last year
  // pays whatever balance remains. For example, 1,000,000 over 3 years at rate 0 pays 333,333
  // twice and then 333,334. Over 20 years at 5%, year 1 starts from 10,500,000, the principal with
  // its interest, pays 802,425 and leaves 9,697,575.
  struct Case {
    double principal, rate;
    int years, firstYear;
    int k;
    int year;
    double before, receipt, cumulative, after;
  } cases[] = {
      {1000000, 0, 10, 2030, 1, 2030, 1000000, 100000, 100000, 900000},
      {1000000, 0, 10, 2030, 10, 2039, 100000, 100000, 1000000, 0},
      {10000000, 5, 20, 2026, 1, 2026, 10500000, 802425, 802425, 9697575},
      {10000000, 5, 20, 2026, 20, 2045, 802442, 802442, 16048517, 0},
      // 1,000,000 / 3 leaves 1 yen for the last year.
      {1000000, 0, 3, 2000, 3, 2002, 333334, 333334, 1000000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.principal << " " << c.rate << " " << c.years << " row " << c.k);
    // The years field is a 16-bit integer, hence the cast.
    const PensionReceiptRecord plan{c.principal, c.rate, static_cast<std::int16_t>(c.years), 0, 0};
    const auto rows = pensionYearRows(plan, c.firstYear);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.years));
    // Rows are indexed from 0, while k counts years from 1.
    const PensionYearRow& row = rows[static_cast<std::size_t>(c.k - 1)];
    EXPECT_EQ(row.ReceiptYear, c.year);
    EXPECT_EQ(row.BalanceBefore, c.before);
    EXPECT_EQ(row.YearReceipt, c.receipt);
    EXPECT_EQ(row.CumulativeReceipts, c.cumulative);
    EXPECT_EQ(row.BalanceAfter, c.after);
  }
}

TEST(PensionYearTable, Summary) {
  // The principal is grouped with commas and the rate is written plain: 5.5 gives "5.5" and 3
  // gives "3". A 20-year plan is 7680 wide, and one more year makes it 7894, which is 214 wider.
  const auto s = pensionYearSummary({10000000, 5.5, 20, 0, 0});
  EXPECT_EQ(s.Principal, "10,000,000");
  EXPECT_EQ(s.Rate, "5.5");
  EXPECT_EQ(s.Years, "20");
  EXPECT_EQ(s.PlanYearCount, 20);
  EXPECT_EQ(s.GridWidth, 7680);
  EXPECT_EQ(pensionYearSummary({10000000, 3, 21, 0, 0}).GridWidth, 7894);
  EXPECT_EQ(pensionYearSummary({10000000, 3, 1, 0, 0}).Rate, "3");
}

// A slot cleared on the calculator holds no plan: nothing to show, and no error.
TEST(PensionYearTable, ClearedSlotGivesAnEmptyTable) {
  // An empty record gives empty texts, no years and no rows, with no error such as a division by
  // zero.
  const PensionReceiptRecord cleared{};
  const auto s = pensionYearSummary(cleared);
  EXPECT_EQ(s.Principal, "");
  EXPECT_EQ(s.Rate, "");
  EXPECT_EQ(s.Years, "");
  EXPECT_EQ(s.PlanYearCount, 0);
  EXPECT_TRUE(pensionYearRows(cleared, 2026).empty());
}

TEST(PensionYearTable, OneYearAndErrors) {
  const auto rows = pensionYearRows({1000000, 5, 1, 0, 0}, 2026);
  ASSERT_EQ(rows.size(), 1u);
  // Over one year g = 1.05, so A' = 1,000,000 × 0.05 × 1.05 / 0.05 = 1,050,000. The single row
  // starts from that amount, pays it all and ends at 0.
  const double exact = 1000000 * 0.05 * 1.05 / (1.05 - 1);
  EXPECT_EQ(rows[0].YearReceipt, std::floor(exact));
  EXPECT_EQ(rows[0].BalanceBefore, rows[0].YearReceipt);
  EXPECT_EQ(rows[0].BalanceAfter, 0);

  // 101 years is beyond the table's range. Zero years at rate 0 divides the principal by 0. A rate
  // of 1e10 percent overflows the power.
  EXPECT_EQ(errorOf([] { pensionYearRows({1000000, 5, 101, 0, 0}, 2026); }), kSubscriptOutOfRange);
  EXPECT_EQ(errorOf([] { pensionYearRows({1000000, 0, 0, 0, 0}, 2026); }), kDivisionByZero);
  EXPECT_EQ(errorOf([] { pensionYearRows({1000000, 1e10, 100, 0, 0}, 2026); }), kOverflow);
}

TEST(PensionYearTable, StartYearRenumbersOnly) {
  // The start year only numbers the rows; every amount stays the same.
  const PensionReceiptRecord plan{10000000, 5, 20, 0, 0};
  const auto a = pensionYearRows(plan, 2026);
  const auto b = pensionYearRows(plan, 1999);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].ReceiptYear, 2026 + static_cast<int>(k));
    EXPECT_EQ(b[k].ReceiptYear, 1999 + static_cast<int>(k));
    EXPECT_EQ(a[k].BalanceBefore, b[k].BalanceBefore);
    EXPECT_EQ(a[k].YearReceipt, b[k].YearReceipt);
    EXPECT_EQ(a[k].CumulativeReceipts, b[k].CumulativeReceipts);
    EXPECT_EQ(a[k].BalanceAfter, b[k].BalanceAfter);
  }
}

// Over random plans the calculator accepts: the running total ends at Int(n × A') and at the sum
// of the receipts, the last balance is zero, every other year pays Int(A') out of the balance
// after its floored interest, and the rows agree with the receipt `Nenkin` records.
TEST(PensionYearTable, RandomPlansKeepTheirInvariants) {
  // The fixed seed runs the same 3000 plans each time. Principals run from 100 to about 1e10,
  // rates from 0 to 20.00 in steps of hundredths, and terms from 1 to 100 years.
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> years(1, 100);
  std::uniform_int_distribution<int> rateHundredths(0, 2000);
  std::uniform_real_distribution<double> magnitude(2, 10);
  int checkedPlans = 0;
  for (int t = 0; t < 3000; ++t) {
    const double P = std::floor(std::pow(10, magnitude(random)));
    const double r = rateHundredths(random) / 100.0;
    const int n = years(random);
    const PensionFieldValues v = values(P, r, n);
    // Plans the guard refuses are skipped. The count below makes sure enough plans remain for the
    // checks to mean something.
    if (receiptsGuardRefuses('A', v)) continue;
    ++checkedPlans;
    SCOPED_TRACE(testing::Message() << P << " " << r << " " << n);
    const auto record = std::get<PensionReceiptRecord>(Nenkin('A', v).record);
    const auto rows = pensionYearRows(record, 2026);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));

    const double i = r / 100;
    const double g = std::pow(1 + i, n);
    // This computes A' by the mode-A formula, or P/n at rate 0. R is its floor, paid in every year
    // but the last.
    const double exact = r == 0 ? P / n : P * i * g / (g - 1);
    const double R = std::floor(exact);
    double sum = 0;
    // Starts from P; each non-final year begins from the previous balance grown by 1 + i and
    // floored.
    double after = P;
    for (int k = 1; k <= n; ++k) {
      const PensionYearRow& row = rows[static_cast<std::size_t>(k - 1)];
      sum += row.YearReceipt;
      EXPECT_EQ(row.CumulativeReceipts, sum);
      if (k < n) {
        EXPECT_EQ(row.YearReceipt, R);
        EXPECT_EQ(row.BalanceBefore, std::floor((1 + i) * after));
        EXPECT_EQ(row.BalanceAfter, row.BalanceBefore - R);
      }
      after = row.BalanceAfter;
    }
    // The last year pays the whole remaining balance, so nothing is left.
    EXPECT_EQ(rows.back().BalanceAfter, 0);
    EXPECT_EQ(rows.back().BalanceBefore, rows.back().YearReceipt);
    EXPECT_EQ(sum, std::floor(n * exact));
    // The two orders of the formula may differ in the last bit, never by a yen.
    EXPECT_NEAR(record.YearlyReceipt, R, 1);
  }
  // Fails if the guard skipped so many plans that the loop tested too few.
  EXPECT_GT(checkedPlans, 1000);
}
