/*
 * Tests the repayment schedule and the yearly summary against hand-checked figures and against the
 * Hensaikeisan calculator. Each test builds LoanInputs, passes them through Hensaikeisan to get
 * the LoanListRow it keeps, and feeds that row to RepaymentSchedule with a remainder mode and a
 * start year and month. YearlySummary then folds the schedule's rows into calendar years. All
 * amounts are compared with exact equality, so every column must come out as the whole number of
 * yen written here.
 */
#include "core/schedule.h"
#include "support/loan_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kinrido;

namespace {

// Builds inputs from amount, bonus part, rate in percent, period and its unit, and the payment
// number of the first bonus instalment. Kind defaults to "A" and remainder mode to "". The tests
// here treat kind "A" as equal payment and kind "B" as equal principal. Unit "B" counts the period
// in payments and unit "A" counts it in years of twelve payments.
LoanInputs loan(double amount, double bonus, double rate, int period, const char* unit,
                int firstBonusMonth, const char* kind = "A", const char* mode = "") {
  return loanInputs(amount, bonus, rate, period, unit, firstBonusMonth, kind, mode);
}

// The record the calculator keeps for a loan.
LoanListRow record(const LoanInputs& in) { return Hensaikeisan(in).row; }

// Returns the number of the RuntimeError that RepaymentSchedule throws for the row, or 0 if it
// completes. The start date has no effect on these errors.
int errorNumber(const LoanListRow& row) {
  try {
    RepaymentSchedule(row, RemainderInstalment::Last, 2026, 1);
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// The five amount columns of one schedule row, so a whole payment can be checked with one call.
struct Amounts {
  double monthlyPrincipal, monthlyInterest, periodPrincipal, periodInterest, monthTotal;
};

// The trace tags every failed expectation with the payment number, so a mismatch in a loop points
// to its row.
void expectAmounts(const ScheduleRow& row, const Amounts& a) {
  SCOPED_TRACE(testing::Message() << "payment " << row.PaymentNo);
  EXPECT_EQ(row.MonthlyPrincipal, a.monthlyPrincipal);
  EXPECT_EQ(row.MonthlyInterest, a.monthlyInterest);
  EXPECT_EQ(row.PeriodPrincipal, a.periodPrincipal);
  EXPECT_EQ(row.PeriodInterest, a.periodInterest);
  EXPECT_EQ(row.MonthTotal, a.monthTotal);
}

// 1,000,000 yen with 300,000 by bonus, 5 %, 12 months, first bonus in payment 3.
LoanListRow twelveMonths(const char* kind) {
  // The monthly part is 700,000 and the bonus part is 300,000, repaid in two bonus instalments at
  // payments 3 and 9.
  return record(loan(1000000, 300000, 5, 12, "B", 3, kind));
}

}  // namespace

TEST(RepaymentSchedule, EqualPaymentTwelveMonths) {
  // Here mode Last puts each part's rounding remainder in payment 12. That payment is 59,927, two
  // yen above the regular 59,925. Bonus interest at payment 3 is 300,000 × 5 % / 2 = 7,500.
  const auto rows = RepaymentSchedule(twelveMonths("A"), RemainderInstalment::Last, 2026, 11);
  struct Expected {
    const char* label;
    Amounts amounts;
    double balance, principal, repaid;
  } expected[] = {
      {" 2026/ 11", {57008, 2917, 0, 0, 59925}, 942992, 57008, 59925},
      {" 2026/ 12", {57246, 2679, 0, 0, 59925}, 885746, 114254, 119850},
      {" 2027/ 1", {57484, 2441, 148148, 7500, 215573}, 680114, 319886, 335423},
      {" 2027/ 2", {57724, 2201, 0, 0, 59925}, 622390, 377610, 395348},
      {" 2027/ 3", {57964, 1961, 0, 0, 59925}, 564426, 435574, 455273},
      {" 2027/ 4", {58206, 1719, 0, 0, 59925}, 506220, 493780, 515198},
      {" 2027/ 5", {58448, 1477, 0, 0, 59925}, 447772, 552228, 575123},
      {" 2027/ 6", {58692, 1233, 0, 0, 59925}, 389080, 610920, 635048},
      {" 2027/ 7", {58936, 989, 151852, 3796, 215573}, 178292, 821708, 850621},
      {" 2027/ 8", {59182, 743, 0, 0, 59925}, 119110, 880890, 910546},
      {" 2027/ 9", {59428, 497, 0, 0, 59925}, 59682, 940318, 970471},
      {" 2027/ 10", {59682, 245, 0, 0, 59927}, 0, 1000000, 1030398},
  };
  ASSERT_EQ(rows.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    const ScheduleRow& row = rows[static_cast<std::size_t>(k)];
    EXPECT_EQ(row.PaymentNo, k + 1);
    EXPECT_EQ(row.YearMonthLabel, expected[k].label);
    expectAmounts(row, expected[k].amounts);
    EXPECT_EQ(row.LoanBalance, expected[k].balance);
    EXPECT_EQ(row.CumulativePrincipal, expected[k].principal);
    EXPECT_EQ(row.CumulativeRepaid, expected[k].repaid);
  }
  EXPECT_EQ(rows[0].PaymentYear, 2026);
  EXPECT_EQ(rows[0].PaymentMonth, 11);
  // Payment 3 passes from December into January, so the year rolls over.
  EXPECT_EQ(rows[2].PaymentYear, 2027);
  EXPECT_EQ(rows[2].PaymentMonth, 1);
}

// Payments 1, 3, 9 and 12 of the same loan by kind and remainder mode, and the total repaid.
TEST(RepaymentSchedule, KindsAndRemainderModes) {
  // The expected figures show how mode "" and mode "A" differ. Kind "B" repays 700,000 / 12 =
  // 58,333 each month with remainder 4. Mode "" adds that 4 at payment 12, giving 58,337, and mode
  // "A" adds it at payment 1. Kind "C" keeps interest at 2,916 a month and 7,500 a bonus, so its
  // totals reach 1,050,000.
  struct Case {
    const char* kind;
    const char* mode;
    Amounts p1, p3, p9, p12;
    double total;
  } cases[] = {
      {"A", "A", {57014, 2913, 0, 0, 59927}, {57484, 2441, 148149, 7499, 215573},
       {58936, 989, 151851, 3797, 215573}, {59676, 249, 0, 0, 59925}, 1030398},
      {"B", "", {58333, 2916, 0, 0, 61249}, {58333, 2430, 150000, 7500, 218263},
       {58333, 972, 150000, 3750, 213055}, {58337, 240, 0, 0, 58577}, 1030201},
      {"B", "A", {58337, 2913, 0, 0, 61250}, {58333, 2430, 150000, 7500, 218263},
       {58333, 972, 150000, 3750, 213055}, {58333, 243, 0, 0, 58576}, 1030201},
      {"C", "", {58333, 2916, 0, 0, 61249}, {58333, 2916, 150000, 7500, 218749},
       {58333, 2916, 150000, 7500, 218749}, {58337, 2924, 0, 0, 61261}, 1050000},
      {"C", "A", {58337, 2924, 0, 0, 61261}, {58333, 2916, 150000, 7500, 218749},
       {58333, 2916, 150000, 7500, 218749}, {58333, 2916, 0, 0, 61249}, 1050000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode '" << c.mode << "'");
    const auto rows = RepaymentSchedule(twelveMonths(c.kind), remainderInstalment(c.mode), 2026, 11);
    ASSERT_EQ(rows.size(), 12u);
    expectAmounts(rows[0], c.p1);
    expectAmounts(rows[2], c.p3);
    expectAmounts(rows[8], c.p9);
    expectAmounts(rows[11], c.p12);
    EXPECT_EQ(rows[11].CumulativeRepaid, c.total);
  }
}

// Every kind and mode over a table of loans: the schedule repays each part exactly, ends at a
// zero balance, adds up to the calculator's total and starts with the calculator's first
// payments.
TEST(RepaymentSchedule, AgreesWithTheCalculator) {
  // The loans cover a zero bonus part and a zero rate. They also cover single-payment loans, a
  // bonus part equal to the amount, a 4,000,000,000 amount, 600 payments, and a bonus start that
  // is late in the first year.
  const LoanInputs loans[] = {
      loan(10000000, 0, 3, 35, "A", 6),
      loan(30000000, 10000000, 2.5, 35, "A", 6),
      loan(3000000, 1000000, 1.5, 120, "B", 6),
      loan(3000000, 1000000, 1.5, 125, "B", 5),
      loan(1000000, 300000, 5, 12, "B", 3),
      loan(1000000, 0, 0, 3, "A", 6),
      loan(1000000, 333333, 0, 37, "B", 1),
      loan(4000000000, 0, 3, 35, "A", 6),
      loan(1234567, 1000000, 20, 50, "A", 2),
      loan(9876543, 123457, 7.125, 600, "B", 4),
      loan(100001, 0, 12, 1, "B", 1),
      loan(100001, 99999, 12, 1, "B", 1),
      loan(1200000, 1200000, 0.5, 1, "A", 1),
      loan(999, 0, 0.001, 7, "B", 6),
      loan(5000000, 2500000, 0.01, 30, "A", 6),
  };
  // Only reported at the end, never asserted, so a change in this count shows up in the output but
  // fails nothing.
  int equalPrincipalFirstRowsBelow = 0;
  // Taken by value, so setting kind and mode below changes a copy and leaves the table as written.
  for (LoanInputs in : loans) {
    for (const char* kind : {"A", "B", "C"}) {
      for (const char* mode : {"", "A"}) {
        in.RepaymentKind = kind;
        in.LoanRemainderMode = remainderInstalment(mode);
        const LoanResult calc = Hensaikeisan(in);
        // The calculator must accept every combination; otherwise its row and totals would not be
        // comparable.
        ASSERT_EQ(calc.outcome, LoanOutcome::Calculated);
        SCOPED_TRACE(testing::Message()
                     << "loan " << calc.row.Amount << "/" << calc.row.BonusPart << " rate "
                     << calc.row.Rate << " period " << calc.row.Period << calc.row.PeriodUnit
                     << " kind " << kind << " mode '" << mode << "'");
        const auto rows = RepaymentSchedule(calc.row, remainderInstalment(mode), 2026, 4);
        // The schedule must have one row per payment the calculator counted.
        ASSERT_EQ(static_cast<int>(rows.size()), calc.monthlyCount);

        double monthlyPrincipal = 0, periodPrincipal = 0, repaid = 0;
        for (const ScheduleRow& row : rows) {
          monthlyPrincipal += row.MonthlyPrincipal;
          periodPrincipal += row.PeriodPrincipal;
          repaid += row.MonthTotal;
        }
        // Column sums must give back each part exactly: no yen lost to flooring and none repaid
        // twice.
        EXPECT_EQ(monthlyPrincipal, calc.row.Amount - calc.row.BonusPart);
        EXPECT_EQ(periodPrincipal, calc.row.BonusPart);
        EXPECT_EQ(repaid, calc.total);
        EXPECT_EQ(rows.back().CumulativeRepaid, calc.total);
        EXPECT_EQ(rows.back().LoanBalance, 0);
        EXPECT_EQ(rows.back().CumulativePrincipal, calc.row.Amount);

        const ScheduleRow& first = rows.front();
        // Indexing by the first bonus month requires it to fall within the payment count, which
        // holds for every loan in the table.
        const ScheduleRow& firstBonus = rows[static_cast<std::size_t>(in.LoanFirstBonusMonth - 1)];
        const double firstPayment = first.MonthlyPrincipal + first.MonthlyInterest;
        const double firstBonusPayment = firstBonus.PeriodPrincipal + firstBonus.PeriodInterest;
        // Only equal principal with mode "" and more than one payment may differ. Every other case
        // must match the calculator's first payments exactly.
        if (std::string(kind) == "B" && std::string(mode).empty() && calc.monthlyCount > 1) {
          // The calculator floors each equal-principal instalment whole, the schedule floors its
          // principal and interest apart: the first payment may be a yen lower in the schedule.
          EXPECT_GE(firstPayment, calc.firstPayment - 1);
          EXPECT_LE(firstPayment, calc.firstPayment);
          equalPrincipalFirstRowsBelow += firstPayment != calc.firstPayment;
          // With a single bonus instalment, that instalment carries the whole bonus part and any
          // remainder, so it must match exactly.
          if (calc.bonusCount > 1) {
            EXPECT_GE(firstBonusPayment, calc.firstBonusPayment - 1);
            EXPECT_LE(firstBonusPayment, calc.firstBonusPayment);
            equalPrincipalFirstRowsBelow += firstBonusPayment != calc.firstBonusPayment;
          } else {
            EXPECT_EQ(firstBonusPayment, calc.firstBonusPayment);
          }
        } else {
          EXPECT_EQ(firstPayment, calc.firstPayment);
          EXPECT_EQ(firstBonusPayment, calc.firstBonusPayment);
        }
      }
    }
  }
  std::printf("[ schedule ] equal-principal first payments a yen below the calculator's: %d\n",
              equalPrincipalFirstRowsBelow);
}

// Bonus instalments start at the given payment and repeat every six payments up to the last
// payment. Seven payments from 1 give 1 and 7. Eight payments from 3 give only 3, because 9 is
// past the end. Two years from 3 give 3, 9, 15 and 21.
TEST(RepaymentSchedule, BonusInstalmentsFallInTheirPayments) {
  struct Case {
    int period;
    const char* unit;
    int firstBonusMonth;
    std::vector<int> payments;
  } cases[] = {
      {7, "B", 1, {1, 7}},
      {8, "B", 3, {3}},
      {2, "A", 3, {3, 9, 15, 21}},
      {12, "B", 6, {6, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period << c.unit << " g" << c.firstBonusMonth);
    const auto rows =
        RepaymentSchedule(record(loan(1000000, 400000, 2, c.period, c.unit, c.firstBonusMonth)),
                          RemainderInstalment::Last, 2026, 1);
    std::vector<int> withBonus;
    for (const ScheduleRow& row : rows)
      if (row.PeriodPrincipal != 0 || row.PeriodInterest != 0) withBonus.push_back(row.PaymentNo);
    EXPECT_EQ(withBonus, c.payments);
  }
}

// At rate 0, equal payment puts each part's remainder in its last instalment in both modes.
TEST(RepaymentSchedule, EqualPaymentAtRateZero) {
  // 1,000,000 over 600 payments floors to 1,666, so the last payment is 1,000,000 − 599 × 1,666 =
  // 2,066. The bonus part of 1,000,001 over 100 instalments floors to 10,000, so the last
  // instalment is 10,001.
  const LoanListRow row = record(loan(2000001, 1000001, 0, 600, "B", 6));
  for (const char* mode : {"", "A"}) {
    const auto rows = RepaymentSchedule(row, remainderInstalment(mode), 2026, 2);
    ASSERT_EQ(rows.size(), 600u);
    for (const ScheduleRow& r : rows) {
      EXPECT_EQ(r.MonthlyInterest, 0);
      EXPECT_EQ(r.PeriodInterest, 0);
      EXPECT_EQ(r.MonthlyPrincipal, r.PaymentNo < 600 ? 1666 : 1000000 - 599 * 1666);
      EXPECT_EQ(r.PeriodPrincipal,
                r.PaymentNo % 6 != 0 ? 0 : r.PaymentNo < 600 ? 10000 : 10001);
    }
  }
}

// Equal principal whose floored instalments fall short of the loan still repays all of it; the
// shortfall goes with the remainder instalment.
TEST(RepaymentSchedule, EqualPrincipalShortfallIsRepaid) {
  // Three years at rate 0 give 36 payments of 1,000,000 / 36, floored to 27,777. These total
  // 999,972, so the 28 yen shortfall makes the remainder instalment 27,805.
  const LoanListRow row = record(loan(1000000, 0, 0, 3, "A", 6, "B"));
  const auto last = RepaymentSchedule(row, RemainderInstalment::Last, 2026, 1);
  const auto first = RepaymentSchedule(row, RemainderInstalment::First, 2026, 1);
  EXPECT_EQ(last.front().MonthTotal, 27777);
  EXPECT_EQ(last.back().MonthlyPrincipal, 27805);
  EXPECT_EQ(last.back().MonthlyInterest, 0);
  EXPECT_EQ(last.back().CumulativeRepaid, 1000000);
  EXPECT_EQ(first.front().MonthlyPrincipal, 27805);
  EXPECT_EQ(first.front().MonthlyInterest, 0);
  EXPECT_EQ(first.back().MonthTotal, 27777);
  EXPECT_EQ(first.back().CumulativeRepaid, 1000000);
}

// A single payment carries the whole part and all of its remainders, whatever the mode.
TEST(RepaymentSchedule, SinglePayment) {
  for (const char* kind : {"A", "B", "C"})
    for (const char* mode : {"", "A"}) {
      // One payment at 12 % for one month. The only row must hold the whole 100,001 and the
      // calculator's total in both modes.
      const LoanResult calc = Hensaikeisan(loan(100001, 0, 12, 1, "B", 1, kind, mode));
      const auto rows = RepaymentSchedule(calc.row, remainderInstalment(mode), 2026, 12);
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0].MonthlyPrincipal, 100001) << kind << mode;
      EXPECT_EQ(rows[0].MonthTotal, calc.total) << kind << mode;
      EXPECT_EQ(rows[0].YearMonthLabel, " 2026/ 12");
    }
}

// A default row, or a kind the schedule does not handle, yields an empty vector rather than an
// error.
TEST(RepaymentSchedule, EmptiedRowGivesNoSchedule) {
  EXPECT_TRUE(RepaymentSchedule(LoanListRow{}, RemainderInstalment::Last, 2026, 1).empty());
  LoanListRow unknownKind = record(loan(1000000, 0, 2, 10, "A", 6));
  unknownKind.Kind = "?";
  EXPECT_TRUE(RepaymentSchedule(unknownKind, RemainderInstalment::Last, 2026, 1).empty());
}

TEST(RepaymentSchedule, RunTimeErrors) {
  LoanListRow row = record(loan(1000000, 0, 2, 50, "A", 6));
  // Period unit "A" multiplies by twelve, so 51 gives 612 rows, one past the 600 that the longest
  // loans above use.
  row.Period = 51;  // 612 payments: beyond the table
  EXPECT_EQ(errorNumber(row), kSubscriptOutOfRange);
  row.Period = 3000;  // 36,000 payments: beyond a 16-bit count
  EXPECT_EQ(errorNumber(row), kOverflow);
  // A bonus part without a bonus instalment.
  LoanListRow noBonusMonth = record(loan(1000000, 100000, 2, 6, "B", 6));
  // Five payments with the first bonus at payment 6 leave no bonus instalment to divide the
  // 100,000 bonus part over.
  noBonusMonth.Period = 5;
  EXPECT_EQ(errorNumber(noBonusMonth), kDivisionByZero);
}

// ---- Yearly summary ----

namespace {

// Expected columns of one summary year in the order they are checked: monthly principal, monthly
// interest, bonus principal, bonus interest, year total, year-end balance, cumulative principal
// and cumulative repaid.
struct YearExpected {
  int year;
  double mp, mi, pp, pi, total, balance, principal, repaid;
};

void expectYears(const std::vector<YearlySummaryRow>& years, const std::vector<YearExpected>& e) {
  ASSERT_EQ(years.size(), e.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "year " << e[i].year);
    EXPECT_EQ(years[i].CalendarYear, e[i].year);
    EXPECT_EQ(years[i].MonthlyPrincipalYear, e[i].mp);
    EXPECT_EQ(years[i].MonthlyInterestYear, e[i].mi);
    EXPECT_EQ(years[i].PeriodPrincipalYear, e[i].pp);
    EXPECT_EQ(years[i].PeriodInterestYear, e[i].pi);
    EXPECT_EQ(years[i].YearTotal, e[i].total);
    EXPECT_EQ(years[i].YearEndBalance, e[i].balance);
    EXPECT_EQ(years[i].CumulativePrincipal, e[i].principal);
    EXPECT_EQ(years[i].CumulativeRepaid, e[i].repaid);
  }
}

}  // namespace

TEST(YearlySummary, TwoYearsFromOctober) {
  // Twenty-four payments from October 2024 fall into 3 payments in 2024, 12 in 2025 and 9 in 2026.
  // Bonus instalments fall at payments 3, 9, 15 and 21.
  const LoanListRow row = record(loan(1000000, 200000, 3.0, 2, "A", 3));
  expectYears(YearlySummary(RepaymentSchedule(row, RemainderInstalment::Last, 2024, 10), row.Amount),
              {{2024, 97396, 5756, 48888, 3000, 155040, 853716, 146284, 155040},
               {2025, 396963, 15645, 99988, 3788, 516384, 356765, 643235, 671424},
               {2026, 305641, 3838, 51124, 767, 361370, 0, 1000000, 1032794}});
  // Mode First moves remainders into 2024. The 2025 amount columns stay the same, the final total
  // stays 1,032,794, and only the split between the first and last years changes.
  expectYears(YearlySummary(RepaymentSchedule(row, RemainderInstalment::First, 2024, 10), row.Amount),
              {{2024, 97410, 5765, 48890, 3001, 155066, 853700, 146300, 155066},
               {2025, 396963, 15645, 99988, 3788, 516384, 356749, 643251, 671450},
               {2026, 305627, 3829, 51122, 766, 361344, 0, 1000000, 1032794}});
}

// The number of calendar years depends on the start month. Twelve payments from December span 2
// years with 1 payment in the first. Fifty years from February span 51 years with 11 payments in
// the first.
TEST(YearlySummary, YearsFollowTheStartMonth) {
  struct Case {
    int period;
    const char* unit;
    int startMonth;
    std::size_t years, paymentsInFirst;
  } cases[] = {
      {12, "B", 1, 1, 12},  {3, "B", 10, 1, 3},  {12, "B", 12, 2, 1},
      {50, "A", 1, 50, 12}, {50, "A", 2, 51, 11}, {35, "A", 1, 35, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period << c.unit << " from month " << c.startMonth);
    const LoanListRow row = record(loan(5000000, 1000000, 2.5, c.period, c.unit, 1));
    const auto schedule = RepaymentSchedule(row, RemainderInstalment::Last, 2030, c.startMonth);
    const auto years = YearlySummary(schedule, row.Amount);
    ASSERT_EQ(years.size(), c.years);
    EXPECT_EQ(years.front().CalendarYear, 2030);
    EXPECT_EQ(years.back().CalendarYear, 2030 + static_cast<int>(c.years) - 1);
    double firstYear = 0;
    // The first summary year must hold exactly the payments before the first January rollover.
    for (std::size_t k = 0; k < c.paymentsInFirst; ++k) firstYear += schedule[k].MonthTotal;
    EXPECT_EQ(years.front().YearTotal, firstYear);
    EXPECT_EQ(years.back().YearEndBalance, 0);
    EXPECT_EQ(years.back().CumulativePrincipal, row.Amount);
  }
}

// The years add up to the schedule, column by column, for every kind and mode.
TEST(YearlySummary, YearsSumToTheSchedule) {
  for (const char* kind : {"A", "B", "C"})
    for (const char* mode : {"", "A"}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " mode '" << mode << "'");
      const LoanListRow row = record(loan(30000000, 10000000, 2.5, 35, "A", 6, kind, mode));
      const auto schedule = RepaymentSchedule(row, remainderInstalment(mode), 2026, 7);
      const auto years = YearlySummary(schedule, row.Amount);
      // Index 0 to 4 hold monthly principal, monthly interest, bonus principal, bonus interest and
      // payment total, in both arrays.
      double s[5] = {}, y[5] = {};
      for (const ScheduleRow& r : schedule) {
        s[0] += r.MonthlyPrincipal, s[1] += r.MonthlyInterest, s[2] += r.PeriodPrincipal;
        s[3] += r.PeriodInterest, s[4] += r.MonthTotal;
      }
      for (const YearlySummaryRow& r : years) {
        y[0] += r.MonthlyPrincipalYear, y[1] += r.MonthlyInterestYear;
        y[2] += r.PeriodPrincipalYear, y[3] += r.PeriodInterestYear, y[4] += r.YearTotal;
      }
      for (int i = 0; i < 5; ++i) EXPECT_EQ(y[i], s[i]) << "column " << i;
      EXPECT_EQ(years.back().CumulativeRepaid, schedule.back().CumulativeRepaid);
      // A year's running columns equal those of its last payment.
      std::size_t k = 0;
      for (const YearlySummaryRow& r : years) {
        while (k + 1 < schedule.size() && schedule[k + 1].PaymentYear == r.CalendarYear) ++k;
        EXPECT_EQ(r.YearEndBalance, schedule[k].LoanBalance);
        EXPECT_EQ(r.CumulativePrincipal, schedule[k].CumulativePrincipal);
        EXPECT_EQ(r.CumulativeRepaid, schedule[k].CumulativeRepaid);
        ++k;
      }
    }
}

TEST(YearlySummary, EmptyScheduleHasNoYears) {
  // An empty schedule gives no years, whatever the loan amount.
  EXPECT_TRUE(YearlySummary({}, 1000000).empty());
}
