#include "core/housing.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "core/text.h"

using namespace kinrido;

namespace {

HousingInputs inputs(double income, double growth, double allot, double rate, double rent,
                     double rentGrowth, double price, double loanRate, int years) {
  HousingInputs in;
  in.AnnualIncome = Currency::fromDouble(income);
  in.IncomeGrowthPct = growth;
  in.AllotmentPct = allot;
  in.SavingsRatePct = rate;
  in.AnnualRent = Currency::fromDouble(rent);
  in.RentGrowthPct = rentGrowth;
  in.PurchasePrice = Currency::fromDouble(price);
  in.LoanRatePct = loanRate;
  in.LoanYears = static_cast<std::int16_t>(years);
  return in;
}

// 5,000,000 income growing 2 %, 30 % allotted, 1 % savings interest, 1,200,000 rent growing 1 %,
// 30,000,000 borrowed at 3 % over 30 years.
HousingInputs example() { return inputs(5000000, 2, 30, 1, 1200000, 1, 30000000, 3, 30); }

template <class F>
int errorNumber(F f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// Full-width captions from ASCII digits and points.
std::string wide(std::string_view ascii) { return ToFullWidthDigits(ascii); }

HousingCaptions captions(std::initializer_list<std::string_view> ascii) {
  HousingCaptions c;
  std::size_t i = 0;
  for (std::string_view a : ascii) c[i++] = wide(a);
  return c;
}

HousingCaptions validCaptions() {
  return captions({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3", "30"});
}

}  // namespace

TEST(HousingModel, ExampleYearByYear) {
  const HousingModel m = housingModel(example(), false);
  EXPECT_EQ(m.AnnualLoanPayment, 1530577);
  ASSERT_EQ(m.yearCount(), 30);
  const HousingYear& y1 = m.Years[1];
  EXPECT_EQ(y1.YearIncome, 5000000);
  EXPECT_EQ(y1.YearRent, 1200000);
  EXPECT_EQ(y1.RenterSaving, 1500000);
  EXPECT_EQ(y1.RenterAssets, 300000);
  EXPECT_EQ(y1.YearLoanPayment, 1530577);
  EXPECT_EQ(y1.OwnerSaving, -30577);
  EXPECT_EQ(y1.OwnerBalance, -30577);
  EXPECT_EQ(y1.PrincipalPart, 630577);
  EXPECT_EQ(y1.HousingLoanBalance, 29369423);
  EXPECT_EQ(y1.OwnerAssets, -29400000);
  EXPECT_EQ(y1.AssetGap, 29700000);
  const HousingYear& y30 = m.Years[30];
  EXPECT_EQ(y30.YearIncome, 8879208);
  EXPECT_EQ(y30.YearRent, 1601390);
  EXPECT_EQ(y30.RenterAssets, 21484879);
  EXPECT_EQ(y30.OwnerBalance, 17309256);
  EXPECT_EQ(y30.HousingLoanBalance, 61);
  EXPECT_EQ(m.Years[0].HousingLoanBalance, 30000000);
  EXPECT_EQ(m.Years[0].OwnerBalance, 0);

  // The year table writes the 61 yen off: its last row shows the calculator's results.
  const HousingModel t = housingModel(example(), true);
  EXPECT_EQ(t.Years[30].HousingLoanBalance, 0);
  EXPECT_EQ(t.Years[30].OwnerAssets, 17309256);
  EXPECT_EQ(t.Years[30].AssetGap, 4175623);
  EXPECT_EQ(t.Years[29].HousingLoanBalance, m.Years[29].HousingLoanBalance);
}

TEST(HousingModel, Results) {
  struct Case {
    const char* name;
    HousingInputs in;
    const char *renter, *owner, *difference;
    bool red;
  } cases[] = {
      {"example", example(), "21484879", "17309256", "4175623", false},
      {"no years, no price", inputs(5000000, 2, 30, 1, 1200000, 1, 0, 3, 0), "0", "0", "0", false},
      {"nothing typed", HousingInputs{}, "0", "0", "0", false},
      // Without a price the owner keeps every renter's saving: 1,500,000 × 10.
      {"no price", inputs(5000000, 0, 30, 0, 1200000, 0, 0, 3, 10), "3000000", "15000000",
       "-12000000", false},
      // An instalment above every year's saving leaves the owner's balance negative.
      {"owner behind", inputs(5000000, 0, 30, 0, 1200000, 0, 30000000, 0, 10), "3000000",
       "-15000000", "18000000", true},
      {"owner exactly even", inputs(5000000, 0, 30, 0, 1200000, 0, 15000000, 0, 10), "3000000",
       "0", "3000000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HousingResults r = SONTOKU(c.in);
    EXPECT_EQ(r.RenterBalance, c.renter);
    EXPECT_EQ(r.OwnerBalance, c.owner);
    EXPECT_EQ(r.Difference, c.difference);
    EXPECT_EQ(r.OwnerBalanceRed, c.red);
  }
}

// Savings at 50 % a year over 100 years grow beyond 10^23; the captions still read as plain
// digits (15 significant ones, then zeros), and so does their difference.
TEST(HousingModel, HugeBalancesAreCaptionedInPlainDigits) {
  const HousingInputs in = inputs(5000000, 2, 30, 50, 1200000, 1, 30000000, 3, 100);
  const HousingModel m = housingModel(in, false);
  const HousingResults r = SONTOKU(in);
  for (const std::string& caption : {r.RenterBalance, r.OwnerBalance}) {
    EXPECT_EQ(caption.find_first_not_of("0123456789"), std::string::npos) << caption;
    EXPECT_GT(caption.size(), 20u) << caption;
    EXPECT_EQ(caption.substr(15), std::string(caption.size() - 15, '0')) << caption;
  }
  EXPECT_NEAR(narrowValue(r.OwnerBalance) / m.Years.back().OwnerBalance, 1.0, 1e-14);
  EXPECT_EQ(r.Difference.find_first_not_of("-0123456789"), std::string::npos) << r.Difference;
}

TEST(HousingModel, NoYearsWithAPriceComputesNoInstalment) {
  for (double rate : {0.0, 3.0}) {
    const HousingInputs in = inputs(5000000, 2, 30, 1, 1200000, 1, 30000000, rate, 0);
    const HousingModel m = housingModel(in, true);
    EXPECT_EQ(m.yearCount(), 0);
    EXPECT_EQ(m.AnnualLoanPayment, 0);
    // The calculator still refuses it as the division by zero it is.
    EXPECT_EQ(errorNumber([&] { SONTOKU(in); }), kDivisionByZero);
  }
}

TEST(HousingModel, WithoutAPriceThereIsNoLoan) {
  const HousingModel m = housingModel(inputs(5000000, 2, 30, 1, 1200000, 1, 0, 3, 30), true);
  EXPECT_EQ(m.AnnualLoanPayment, 0);
  for (int i = 1; i <= 30; ++i) {
    const HousingYear& y = m.Years[static_cast<std::size_t>(i)];
    EXPECT_EQ(y.PrincipalPart, 0) << i;
    EXPECT_EQ(y.HousingLoanBalance, 0) << i;
    EXPECT_EQ(y.OwnerSaving, y.RenterSaving) << i;
  }
  EXPECT_EQ(SONTOKU(inputs(5000000, 2, 30, 1, 1200000, 1, 0, 3, 30)).OwnerBalance,
            plainText(m.TotalRenterSaving));
}

TEST(HousingModel, InterestFreeLoan) {
  const HousingModel even = housingModel(inputs(5000000, 0, 30, 0, 1200000, 0, 10000000, 0, 20), false);
  EXPECT_EQ(even.AnnualLoanPayment, 500000);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(even.Years[static_cast<std::size_t>(i)].PrincipalPart, 500000);
  EXPECT_EQ(even.Years[20].HousingLoanBalance, 0);

  const HousingInputs odd = inputs(5000000, 0, 30, 0, 1200000, 0, 10000001, 0, 20);
  EXPECT_EQ(housingModel(odd, false).Years[20].HousingLoanBalance, 1);
  const HousingModel table = housingModel(odd, true);
  EXPECT_EQ(table.Years[20].HousingLoanBalance, 0);
  EXPECT_EQ(table.Years[20].OwnerAssets, table.Years[20].OwnerBalance);
}

TEST(HousingModel, NegativeSavingsEarnNegativeInterestFlooredAsAWhole) {
  // Year 1 leaves the renter 100,040 short; 1 % of that is −1,000.4 against a share of 1,500,000.
  const HousingModel m = housingModel(inputs(5000000, 0, 30, 1, 1600040, 0, 0, 0, 2), false);
  EXPECT_EQ(m.Years[1].RenterAssets, -100040);
  EXPECT_EQ(m.Years[2].RenterSaving, 1498999);
}

TEST(HousingModel, ValuesBeyondTheirRangeAreErrors) {
  HousingInputs huge = example();
  huge.IncomeGrowthPct = 1e300;
  EXPECT_EQ(errorNumber([&] { housingModel(huge, false); }), kOverflow);
  EXPECT_EQ(errorNumber([&] { SONTOKU(huge); }), kOverflow);
  // An instalment that falls short of the year's interest lets the loan grow year by year until
  // its balance leaves the currency range.
  const HousingInputs growing = inputs(61230494, 9.1, 32.5, 40.3, 4024927, 38.3, 606220919, 48.4, 99);
  EXPECT_EQ(errorNumber([&] { SONTOKU(growing); }), kOverflow);
  EXPECT_EQ(errorNumber([&] { housingModel(growing, true); }), kOverflow);
  HousingInputs long_ = example();
  long_.LoanYears = 111;
  EXPECT_EQ(errorNumber([&] { housingModel(long_, false); }), kSubscriptOutOfRange);
  long_.LoanYears = 110;
  EXPECT_EQ(housingModel(long_, false).yearCount(), 110);
}

// Over random inputs within the entry's limits the calculator's three results are the last year
// of the model, and the table's last row (loan written off) shows the same owner's assets and gap.
// A loan whose instalment falls short of its interest grows beyond what a currency number holds:
// the calculator and the table fail alike with an overflow.
TEST(HousingModel, ResultsAreTheLastYear) {
  std::mt19937 rng(20261217);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int compared = 0;
  for (int n = 0; n < 3000; ++n) {
    // Three cases in four with everyday rates (up to 10 %), the rest up to the entry's limits.
    const int rateLimit = n % 4 == 0 ? 500 : 100;
    HousingInputs in;
    in.AnnualIncome = Currency::fromDouble(pick(0, 99999999));
    in.IncomeGrowthPct = pick(0, rateLimit) / 10.0;
    in.AllotmentPct = pick(0, 1000) / 10.0;
    in.SavingsRatePct = pick(0, rateLimit) / 10.0;
    in.AnnualRent = Currency::fromDouble(pick(0, 9999999));
    in.RentGrowthPct = pick(0, rateLimit) / 10.0;
    in.PurchasePrice = Currency::fromDouble(pick(0, 999999999));
    in.LoanRatePct = pick(0, rateLimit) / 10.0;
    in.LoanYears = static_cast<std::int16_t>(pick(1, 100));
    if (!HousingOverflowGuard(in)) continue;
    SCOPED_TRACE(testing::Message() << "case " << n);
    const int error = errorNumber([&] { SONTOKU(in); });
    EXPECT_EQ(errorNumber([&] { housingModel(in, true); }), error);
    if (error != 0) {
      EXPECT_EQ(error, kOverflow);
      continue;
    }
    const HousingResults r = SONTOKU(in);
    const HousingModel t = housingModel(in, true);
    const HousingYear& last = t.Years.back();
    EXPECT_EQ(last.HousingLoanBalance, 0);
    EXPECT_EQ(r.OwnerBalanceRed, last.OwnerBalance < 0);
    ++compared;
    EXPECT_EQ(r.RenterBalance, plainText(last.RenterAssets));
    EXPECT_EQ(r.OwnerBalance, plainText(last.OwnerBalance));
    EXPECT_EQ(plainText(last.OwnerAssets), r.OwnerBalance);
    EXPECT_EQ(plainText(last.AssetGap), r.Difference);
  }
  EXPECT_GT(compared, 1000);
}

// Beyond 2^53 the totals and the year-by-year balances round differently, so a difference taken
// between the totals could differ from the table's last row, even where it is small.
TEST(HousingModel, ResultsReadTheLastRowsDigitsBeyondExactSums) {
  struct Case {
    HousingInputs in;
    const char* difference;
  } cases[] = {
      {inputs(100000000, 0, 50, 30, 97738299, 3, 6790140910, 10, 60), "24938526184"},
      // The totals' difference reads 0 here.
      {inputs(107364380, 0.8, 38.6, 49.4, 9348674, 1.2, 6175852057, 0.6, 98), "6442450944"},
      {example(), "4175623"},
  };
  for (const Case& c : cases) {
    const HousingResults r = SONTOKU(c.in);
    const HousingYear last = housingModel(c.in, true).Years.back();
    EXPECT_EQ(r.Difference, c.difference);
    EXPECT_EQ(r.Difference, plainText(last.AssetGap));
    EXPECT_EQ(r.RenterBalance, plainText(last.RenterAssets));
    EXPECT_EQ(r.OwnerBalance, plainText(last.OwnerBalance));
  }
}

TEST(HousingEntry, FieldChecks) {
  struct Case {
    char field;
    const char* ascii;
    bool onEnter;
    std::optional<HousingRefusal> expected;
  } cases[] = {
      {'A', "", true, HousingRefusal{'A', "年収をインプットしてください。"}},
      {'A', "", false, std::nullopt},
      {'A', "12345678", true, std::nullopt},
      {'B', "50", true, std::nullopt},
      {'B', "50.1", true, HousingRefusal{'B', "上昇率が５０％を超過しています。"}},
      {'B', "12.345", false, std::nullopt},
      {'B', "", true, std::nullopt},
      {'C', "100", true, std::nullopt},
      {'C', "100.1", false, HousingRefusal{'C', "貯蓄率が１００％を超過しています。"}},
      {'D', "50.01", true, HousingRefusal{'D', "年利率が５０％を超過しています。"}},
      {'E', "", true, HousingRefusal{'E', "年家賃をインプットしてください。"}},
      {'F', "51", false, HousingRefusal{'F', "上昇率が５０％を超過しています。"}},
      {'G', "", true, HousingRefusal{'G', "持家購入額をインプットしてください。"}},
      {'H', "50.001", true, HousingRefusal{'H', "金利が５０％を超過しています。"}},
      {'H', ".5", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " \"" << c.ascii << "\" enter " << c.onEnter);
    EXPECT_EQ(housingFieldCheck(c.field, wide(c.ascii), c.onEnter), c.expected);
  }
}

TEST(HousingEntry, FieldSteps) {
  const auto move = [](char next) { return HousingStep{HousingStepKind::Move, next, std::nullopt}; };
  const auto refuse = [](char field, std::string_view message) {
    return HousingStep{HousingStepKind::Refuse, 0, HousingRefusal{field, message}};
  };
  const HousingStep stay{};
  const HousingStep calculate{HousingStepKind::Calculate, 0, std::nullopt};
  struct Case {
    char field;
    const char* ascii;
    bool onEnter;
    HousingStep expected;
  } cases[] = {
      {'A', "123456789", false, move('B')},  // nine digits move on without a check
      {'A', "12345678", false, stay},
      {'A', "12345678", true, move('B')},
      {'A', "", true, refuse('A', "年収をインプットしてください。")},
      {'A', "1234567890", false, stay},  // longer than its length: no longer moves by itself
      {'B', "12.345", false, move('C')},
      {'B', "50.123", false, refuse('B', "上昇率が５０％を超過しています。")},
      {'B', "50", true, move('C')},
      {'B', "50.1", true, refuse('B', "上昇率が５０％を超過しています。")},
      {'B', "", true, move('C')},
      {'E', "12345678", false, move('F')},
      {'E', "", true, refuse('E', "年家賃をインプットしてください。")},
      {'G', "1234567890", false, move('H')},
      {'H', "3", true, move('I')},
      {'I', "30", false, stay},
      {'I', "101", false, calculate},
      {'I', "1234", false, calculate},
      {'I', "", true, calculate},
      {'Z', "1", true, stay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " \"" << c.ascii << "\" enter " << c.onEnter);
    const std::string caption = wide(c.ascii);
    EXPECT_EQ(housingFieldStep(c.field, caption, static_cast<int>(characterCount(caption)), c.onEnter),
              c.expected);
  }
}

TEST(HousingEntry, TheTenChecksInOrder) {
  auto with = [](std::initializer_list<std::pair<int, std::string_view>> changes) {
    HousingCaptions c = validCaptions();
    for (auto [i, ascii] : changes) c[static_cast<std::size_t>(i)] = wide(ascii);
    return c;
  };
  struct Case {
    HousingCaptions captions;
    std::optional<HousingRefusal> expected;
  } cases[] = {
      {validCaptions(), std::nullopt},
      {with({{1, ""}, {2, ""}, {3, ""}, {5, ""}, {7, ""}}), std::nullopt},  // percentages may be empty
      {with({{8, "0"}}), std::nullopt},
      {with({{0, ""}, {1, "51"}}), HousingRefusal{'A', "年収をインプットしてください。"}},
      {with({{1, "50.1"}, {2, "101"}}), HousingRefusal{'B', "上昇率が５０％を超過しています。"}},
      {with({{2, "100.5"}}), HousingRefusal{'C', "貯蓄率が１００％を超過しています。"}},
      {with({{3, "60"}, {4, ""}}), HousingRefusal{'D', "年利率が５０％を超過しています。"}},
      {with({{4, ""}}), HousingRefusal{'E', "年家賃をインプットしてください。"}},
      {with({{5, "50.5"}}), HousingRefusal{'F', "上昇率が５０％を超過しています。"}},
      {with({{6, ""}}), HousingRefusal{'G', "持家購入額をインプットしてください。"}},
      {with({{7, "99"}}), HousingRefusal{'H', "金利が５０％を超過しています。"}},
      {with({{8, "101"}}), HousingRefusal{'I', "期間が１００年を超過しています。"}},
      {with({{8, ""}}), HousingRefusal{'I', "期間をインプットしてください。"}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    EXPECT_EQ(housingChecks(cases[i].captions), cases[i].expected);
  }
}

TEST(HousingEntry, OverflowGuard) {
  struct Case {
    double income, growth, allot;
    int years;
    double x;
    bool passes;
  } cases[] = {
      {500000000, 0, 20, 1, 10000000000.0, false},
      {499999999, 0, 20, 1, 9999999980.0, true},
      {300000000, 10, 20, 6, 9663060000.0, true},
      {300000000, 10, 20, 7, 10629366000.0, false},
      {999999999, 50, 100, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.income << " " << c.growth << " " << c.allot << " " << c.years);
    const HousingInputs in = inputs(c.income, c.growth, c.allot, 1, 1200000, 1, 30000000, 3, c.years);
    EXPECT_EQ(housingGuardValue(in), c.x);
    EXPECT_EQ(HousingOverflowGuard(in), c.passes);
  }
}

TEST(HousingEntry, FieldTable) {
  std::string letters;
  for (const HousingField& f : kHousingFields) letters += f.letter;
  EXPECT_EQ(letters, "ABCDEFGHI");
  EXPECT_EQ(kHousingFields[0].prompt, "  あなたの年収をインプットして下さい。");
  EXPECT_EQ(kHousingMessageTitle, "       メ　ッ　セ　ー　ジ");
}

TEST(HousingTable, SummaryCaptions) {
  HousingCaptions example_ = {"5,000,000", "2", "30", "1", "1,200,000", "1", "30,000,000", "3", "30"};
  EXPECT_EQ(housingSummaryCaptions(example()), example_);
  HousingCaptions cleared = {"", "0", "0", "0", "", "0", "", "0", "0"};
  EXPECT_EQ(housingSummaryCaptions(HousingInputs{}), cleared);
  EXPECT_EQ(housingSummaryCaptions(inputs(1, 0.5, 12.25, 0, 0, 0, 0, 0, 1))[1], "0.5");
}
