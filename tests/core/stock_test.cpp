/*
 * Tests the stock trade calculation and the checks on its typed fields. Kabukeisan takes
 * StockInputs and a SettingsRecord. It returns holding days, commissions, consumption and other
 * taxes, dividend, net profit, yield, full-width captions and a StockRecord, and appendedRowCells
 * and movedRowCells turn that record into grid cells. Before that, stockCheck and firstFailedCheck
 * test field values against numbered checks 1 to 18, and stockInputs turns the field values into
 * StockInputs, converting years in the era shown. The helpers build these inputs; none of them
 * keeps state between tests.
 */
#include "core/stock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/numbers.h"

using namespace kinrido;

namespace {

using enum StockEra;
// A code of no era, as a settings file may hold.
constexpr StockEra kNoEra = static_cast<StockEra>('X');

// Takes full Western years (2004, not 16). Each date part is narrowed to int16_t, the width of the
// StockInputs date fields, so only years that fit there can be expressed.
StockInputs trade(int py, int pm, int pd, double buy, double shares, int sy, int sm, int sd,
                  double sell, double dividend) {
  StockInputs in;
  in.PurchaseYear = static_cast<std::int16_t>(py);
  in.PurchaseMonth = static_cast<std::int16_t>(pm);
  in.PurchaseDay = static_cast<std::int16_t>(pd);
  in.BuyUnitPrice = buy;
  in.ShareCount = shares;
  in.SaleYear = static_cast<std::int16_t>(sy);
  in.SaleMonth = static_cast<std::int16_t>(sm);
  in.SaleDay = static_cast<std::int16_t>(sd);
  in.SellUnitPrice = sell;
  in.AnnualDividendPerShare = dividend;
  return in;
}

// Default settings with only the era changed, so commission and tax tables stay at their defaults
// while date texts follow the era.
SettingsRecord settingsInEra(StockEra era) {
  SettingsRecord s;
  s.StockEra = era;
  return s;
}

// Field values from the typed texts of fields A to J ("" for an empty field).
StockFieldValues fields(std::initializer_list<double> values) {
  StockFieldValues f;
  std::size_t i = 0;
  for (double v : values) f.Values[i++] = v;
  return f;
}

// Returns the number of a RuntimeError thrown by f, or 0 when nothing is thrown; any other
// exception escapes and fails the test.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

// Each row lists every amount of one trade under the default tables. The gross dividend counts
// only whole years held: 364 days give none, and 1,287 days give 3 × 7 × 100 = 2,100.
TEST(Kabukeisan, WorkedTrades) {
  struct Case {
    const char* name;
    StockInputs in;
    std::int32_t days;
    double buyCommission, buyTax, sellCommission, sellTax, capitalGainsTax, transactionTax;
    double grossDividend, dividendTax, gain, costs, netProfit;
    bool stars;
    double yield;
  } cases[] = {
      {"a year, bands 1 and 2, dividend", trade(2004, 3, 5, 1000, 1000, 2005, 3, 5, 1200, 10),
       365, 11500, 575, 13300, 665, 12600, 1200, 10000, 2000, 210000, 41840, 168160, false, 16.6},
      // Purchase before 1 April 1997 at the old rate and with the minimum commission; the sale
      // on that day at the new rate, without a minimum. The yield is floored, not truncated.
      {"tax change day", trade(1997, 3, 31, 1000, 10, 1997, 4, 1, 1000, 0), 1, 2500, 75, 115, 5,
       105, 10, 0, 0, 0, 2810, -2810, false, -8156.3},
      // 1.15 ÷ 100 × 110,000 gives 1,265 where 1.15 × 110,000 ÷ 100 would give 1,264.
      {"rate divided first", trade(2004, 1, 1, 100, 100, 2004, 1, 31, 1100, 0), 30, 2500, 125,
       1265, 63, 1155, 110, 0, 0, 100000, 5218, 94782, false, 9134.1},
      {"sale on the purchase day", trade(2004, 3, 5, 1000, 1000, 2004, 3, 5, 1200, 10), 0, 11500,
       575, 13300, 665, 12600, 1200, 0, 0, 200000, 39840, 160160, true, 0},
      {"364 days: no dividend", trade(2004, 3, 5, 1000, 1000, 2005, 3, 4, 1000, 10), 364, 11500,
       575, 11500, 575, 10500, 1000, 0, 0, 0, 35650, -35650, false, -3.6},
      {"1,287 days: three years", trade(2001, 1, 1, 1000, 100, 2004, 7, 11, 1000, 7), 1287, 2500,
       125, 1150, 57, 1050, 100, 2100, 420, 2100, 5402, -3302, false, -1},
      // A price of 0 still costs the purchase minimum; the yield is on 2,500 plus its tax.
      {"price 0", trade(2004, 1, 1, 0, 100, 2004, 12, 31, 10, 0), 365, 2500, 125, 11, 0, 10, 1,
       0, 0, 1000, 2647, -1647, false, -62.8},
  };
  const SettingsRecord settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Trace of the first row: buying 1,000 × 1,000 = 1,000,000 costs 11,500 commission and 575
    // tax. The sale of 1,200,000 costs 13,300 commission, 665 tax and 1,200 transaction tax, plus
    // 12,600 capital gains tax. The dividend is 10,000, taxed 2,000. Gain 200,000 + 10,000 =
    // 210,000, costs 41,840, net 168,160.
    const StockCalculation r = Kabukeisan(c.in, settings);
    EXPECT_EQ(r.HoldingDays, c.days);
    EXPECT_EQ(r.Record.HoldingDays, c.days);
    EXPECT_EQ(r.Record.BuyCommission, c.buyCommission);
    EXPECT_EQ(r.Record.BuyConsumptionTax, c.buyTax);
    EXPECT_EQ(r.Record.SellCommission, c.sellCommission);
    EXPECT_EQ(r.Record.SellConsumptionTax, c.sellTax);
    EXPECT_EQ(r.Record.CapitalGainsTax, c.capitalGainsTax);
    EXPECT_EQ(r.Record.TransactionTax, c.transactionTax);
    EXPECT_EQ(r.Record.GrossDividend, c.grossDividend);
    EXPECT_EQ(r.Record.DividendTax, c.dividendTax);
    EXPECT_EQ(r.TradeAndDividendGain, c.gain);
    EXPECT_EQ(r.TaxesAndCommissions, c.costs);
    // NetProfit is the gain less the costs, as in 210,000 − 41,840 = 168,160, and the record
    // carries the same value.
    EXPECT_EQ(r.NetProfit, c.netProfit);
    EXPECT_EQ(r.Record.NetProfit, c.netProfit);
    EXPECT_EQ(r.Yield.Stars, c.stars);
    EXPECT_EQ(r.Yield.Percent, c.yield);
    // The record keeps the same yield, so a grid row built from it shows what the caption shows.
    EXPECT_EQ(r.Record.Yield, r.Yield);
  }
}

TEST(Kabukeisan, CaptionsRecordAndGridRow) {
  const StockCalculation r =
      Kabukeisan(trade(2004, 3, 5, 1000, 1000, 2005, 3, 5, 1200, 10), settingsInEra(Heisei));
  // Five captions in full-width digits: days, gain, costs, net profit and yield, each led by a
  // space when not negative.
  const std::array<std::string, 5> captions = {" ３６５", " ２１００００", " ４１８４０",
                                               " １６８１６０", " １６．６"};
  EXPECT_EQ(r.Captions, captions);
  // The era letter, then the year within the era: 2004 is Heisei year 16.
  EXPECT_EQ(r.Record.PurchaseDateText, "H 16/ 3/ 5");
  EXPECT_EQ(r.Record.SaleDateText, "H 17/ 3/ 5");
  EXPECT_EQ(r.Record.BuyUnitPrice, 1000);
  EXPECT_EQ(r.Record.SellUnitPrice, 1200);
  EXPECT_EQ(r.Record.ShareCount, 1000);
  EXPECT_EQ(r.Record.AnnualDividendPerShare, 10);
  // Cells are purchase date, days, buy price, sell price, shares and yield; amounts get thousands
  // separators, the yield does not.
  const std::array<std::string, 6> row = {"H 16/ 3/ 5", "365", "1,000", "1,200", "1,000", "16.6"};
  EXPECT_EQ(appendedRowCells(r.Record), row);

  const StockCalculation loss =
      Kabukeisan(trade(1997, 3, 31, 1000, 10, 1997, 4, 1, 1000, 0), settingsInEra(Heisei));
  // A negative caption puts an ASCII '-' where the space stands.
  const std::array<std::string, 5> lossCaptions = {" １", " ０", " ２８１０", "-２８１０",
                                                   "-８１５６．３"};
  EXPECT_EQ(loss.Captions, lossCaptions);
  EXPECT_EQ(appendedRowCells(loss.Record)[5], "-8156.3");
}

// A sale on the purchase day gives 0 days, so the yield is replaced by stars in the caption, the
// cell and the record.
TEST(Kabukeisan, SameDaySaleShowsStarsAndIsRecordedWithThem) {
  const StockCalculation r =
      Kabukeisan(trade(2004, 3, 5, 1500, 1000, 2004, 3, 5, 1200, 10), settingsInEra(Heisei));
  EXPECT_EQ(r.Captions[0], " ０");
  EXPECT_EQ(r.Captions[4], "＊＊＊＊＊＊");
  EXPECT_TRUE(r.Record.Yield.Stars);
  // An appended row shows 0 days as an empty cell, a moved row as '0'; amounts lose their
  // separators when moved.
  const std::array<std::string, 6> appended = {"H 16/ 3/ 5", "", "1,500", "1,200", "1,000",
                                               "******"};
  const std::array<std::string, 6> moved = {"H 16/ 3/ 5", "0", "1500", "1200", "1000", "******"};
  EXPECT_EQ(appendedRowCells(r.Record), appended);
  EXPECT_EQ(movedRowCells(r.Record), moved);
}

TEST(Kabukeisan, DateTextsFollowTheEraOfTheCalculation) {
  // Showa years are the Western year less 1925 and Heisei years less 1988, so 1980 is Heisei −8,
  // written with no space. A Western or unknown era puts a space before the four digits.
  struct Case { StockEra era; int year, month, day; const char* text; } cases[] = {
      {Heisei, 2004, 3, 5, "H 16/ 3/ 5"},   {Showa, 1988, 12, 1, "S 63/ 12/ 1"},
      {Western, 2004, 3, 5, " 2004/ 3/ 5"}, {kNoEra, 1999, 10, 31, " 1999/ 10/ 31"},
      {Heisei, 1989, 1, 8, "H 1/ 1/ 8"},    {Heisei, 1980, 1, 1, "H-8/ 1/ 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stockDateText(c.year, c.month, c.day, c.era), c.text) << stockEraName(c.era) << c.year;

  const StockCalculation r =
      Kabukeisan(trade(1988, 12, 1, 500, 100, 2004, 3, 5, 600, 0), settingsInEra(Showa));
  EXPECT_EQ(r.Record.PurchaseDateText, "S 63/ 12/ 1");
  // Showa keeps counting past its end: 2004 − 1925 = 79.
  EXPECT_EQ(r.Record.SaleDateText, "S 79/ 3/ 5");
}

TEST(Kabukeisan, HoldingPeriodsBeyond16BitsAreCalculated) {
  // 平成1/1/8 to 平成99/12/31: more days than a 16-bit count holds.
  const StockCalculation r =
      Kabukeisan(trade(1989, 1, 8, 1000, 100, 2087, 12, 31, 1000, 1), settingsInEra(Heisei));
  // 36,151 is beyond 32,767, so the count must be kept wider than 16 bits. 36,151 days make 99
  // whole years of dividend on 100 shares at 1.
  EXPECT_EQ(r.HoldingDays, 36151);
  EXPECT_EQ(r.Record.GrossDividend, 99 * 100);
  EXPECT_EQ(r.Captions[0], " ３６１５１");
  // A moved row shows the count bare, an appended row with a separator.
  EXPECT_EQ(movedRowCells(r.Record)[1], "36151");
  EXPECT_EQ(appendedRowCells(r.Record)[1], "36,151");
}

TEST(StockCommission, BandsIncludeTheirUpperLimit) {
  SettingsRecord s;
  s.CommissionRate1 = 1, s.CommissionFixed1 = 10;
  s.CommissionRate2 = 2, s.CommissionFixed2 = 20;
  s.CommissionRate3 = 3, s.CommissionFixed3 = 30;
  s.CommissionRate4 = 4, s.CommissionFixed4 = 40;
  s.CommissionRate5 = 5, s.CommissionFixed5 = 50;
  s.CommissionRate6 = 6, s.CommissionFixed6 = 60;
  // Band upper limits are 1,000,000, 5,000,000, 10,000,000, 30,000,000 and 50,000,000. Amount
  // times rate ÷ 100 plus the band's fixed part is floored, as 2 % of 1,000,001 = 20,000.02 + 20 →
  // 20,020. Only band 1 drops the fixed part on a sale, and only a purchase is raised to the 2,500
  // minimum.
  struct Case { double amount; double purchase; double sale; } cases[] = {
      {0, 2500, 0},                   // the purchase minimum, no minimum on a sale
      {240000, 2500, 2400},           // 2,410 raised to 2,500
      {300000, 3010, 3000},           // band 1: the sale has no fixed part
      {1000000, 10010, 10000},
      {1000001, 20020, 20020},        // band 2 on both sides
      {5000000, 100020, 100020},
      {5000001, 150030, 150030},
      {10000000, 300030, 300030},
      {10000001, 400040, 400040},
      {30000000, 1200040, 1200040},
      {30000001, 1500050, 1500050},
      {50000000, 2500050, 2500050},
      {50000001, 3000060, 3000060},
      {100000000, 6000060, 6000060},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stockCommission(s, TradeSide::Purchase, c.amount), c.purchase) << c.amount;
    EXPECT_EQ(stockCommission(s, TradeSide::Sale, c.amount), c.sale) << c.amount;
  }
  // With the default table: 1,000,000 in band 1, 1,000,001 in band 2 (11,500.009 floored).
  const SettingsRecord defaults;
  EXPECT_EQ(stockCommission(defaults, TradeSide::Purchase, 1000000), 11500);
  EXPECT_EQ(stockCommission(defaults, TradeSide::Purchase, 1000001), 11500);
  EXPECT_EQ(stockCommission(defaults, TradeSide::Sale, 110000), 1265);
}

TEST(StockCommission, ConsumptionTaxRateByTradeDay) {
  const SettingsRecord s;  // 3 % before 1 April 1997, 5 % from then on
  // Day number 728748 is the last taxed at the old rate and 728749 the first at the new. 2,500
  // gives 75 or 125; 1,265 × 5 % = 63.25 → 63.
  EXPECT_EQ(consumptionTax(s, 728748, 2500), 75);
  EXPECT_EQ(consumptionTax(s, 728749, 2500), 125);
  EXPECT_EQ(consumptionTax(s, 728749, 1265), 63);
  EXPECT_EQ(consumptionTax(s, 700000, 115), 3);  // 3.45 floored
}

TEST(StockYield, FlooredToOneDecimalWithStarsAboveTheLimit) {
  // The percent is net ÷ total × 100 × 365 ÷ days, floored to one decimal toward minus infinity. A
  // zero total or zero days, or a result above 100,000, gives stars; there is no lower limit, so
  // −100,000,000 ÷ 1,000 × 100 × 365 ÷ 1 is shown.
  struct Case { double net; double total; std::int32_t days; bool stars; double percent; } cases[] = {
      {100000, 100, 365, false, 100000},  // exactly 100,000 is shown
      {1000002, 1000, 365, true, 0},      // 100,000.2
      {5, 1000, 365, false, 0.5},
      {-5, 1000, 365, false, -0.5},
      {-1, 1000, 365, false, -0.1},       // -0.1 exactly
      {-1, 3000, 365, false, -0.1},       // -0.0333... floors to -0.1
      {1, 3000, 365, false, 0},
      {100, 0, 365, true, 0},             // no purchase total
      {100, 1000, 0, true, 0},            // no days held
      {-100000000, 1000, 1, false, -3650000000},  // large losses are shown as numbers
  };
  for (const auto& c : cases) {
    const AnnualYield y = annualYield(c.net, c.total, c.days);
    EXPECT_EQ(y.Stars, c.stars) << c.net << "/" << c.total << "/" << c.days;
    EXPECT_EQ(y.Percent, c.percent) << c.net << "/" << c.total << "/" << c.days;
  }
  EXPECT_EQ(annualYieldText(annualYield(5, 1000, 365)), "0.5");
  EXPECT_EQ(annualYieldText(annualYield(-5, 1000, 365)), "-0.5");
  EXPECT_EQ(annualYieldText(annualYield(100, 0, 365)), "******");
  // A default AnnualYield, with no stars and 0 percent, formats as "0".
  EXPECT_EQ(annualYieldText(AnnualYield{}), "0");  // an emptied slot
}

TEST(StockYield, CaptionOfAHalfPercent) {
  // Net profit 5,471 on a purchase total of 1,012,075 over a year: 0.54 %.
  const StockCalculation r =
      Kabukeisan(trade(2004, 1, 1, 1000, 1000, 2004, 12, 31, 1042, 0), SettingsRecord{});
  ASSERT_FALSE(r.Yield.Stars);
  ASSERT_EQ(r.Yield.Percent, 0.5) << r.NetProfit << " " << r.BuyTotal;
  // The caption drops the leading zero before the decimal point; the grid cell keeps it.
  EXPECT_EQ(r.Captions[4], " ．５");
  EXPECT_EQ(appendedRowCells(r.Record)[5], "0.5");
}

TEST(HoldingDays, EqualsTheCalendarDifferenceFrom1901On) {
  using namespace std::chrono;
  // A fixed seed makes a failing pair reproducible. Dates are random in both orders, so negative
  // differences are checked as well.
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> yearOf(1901, 9999);
  std::uniform_int_distribution<int> monthOf(1, 12);
  for (int n = 0; n < 20000; ++n) {
    int ymd[2][3];
    for (auto& d : ymd) {
      // When n is a multiple of 4 both dates share one year between 1901 and 2100, so short spans
      // are well covered.
      d[0] = n % 4 == 0 ? 1901 + n % 200 : yearOf(random);  // many pairs close together
      d[1] = monthOf(random);
      // The month's last day bounds the random day, so every date drawn exists, 29 February only
      // in leap years.
      const unsigned lastDay = static_cast<unsigned>(
          (year{d[0]} / month{static_cast<unsigned>(d[1])} / std::chrono::last).day());
      d[2] = std::uniform_int_distribution<int>(1, static_cast<int>(lastDay))(random);
    }
    StockInputs in = trade(ymd[0][0], ymd[0][1], ymd[0][2], 0, 0, ymd[1][0], ymd[1][1],
                           ymd[1][2], 0, 0);
    const auto day = [](const int d[3]) {
      return sys_days{year{d[0]} / month{static_cast<unsigned>(d[1])} /
                      std::chrono::day{static_cast<unsigned>(d[2])}};
    };
    const auto expected = (day(ymd[1]) - day(ymd[0])).count();
    ASSERT_EQ(holdingDays(in), expected)
        << ymd[0][0] << "-" << ymd[0][1] << "-" << ymd[0][2] << " to " << ymd[1][0] << "-"
        << ymd[1][1] << "-" << ymd[1][2];
  }
}

TEST(StockEra, NamesCycleAndWesternYears) {
  EXPECT_EQ(stockEraName(Heisei), "平成");
  EXPECT_EQ(stockEraName(Western), "西暦");
  EXPECT_EQ(stockEraName(Showa), "昭和");
  EXPECT_EQ(stockEraName(kNoEra), "");
  // Heisei, Western and Showa follow one another in a cycle; an unknown code maps to itself and
  // has an empty name.
  EXPECT_EQ(nextStockEra(Heisei), Western);
  EXPECT_EQ(nextStockEra(Western), Showa);
  EXPECT_EQ(nextStockEra(Showa), Heisei);
  EXPECT_EQ(nextStockEra(kNoEra), kNoEra);

  // Heisei adds 1988 and Showa 1925. A Western year from 61 to 99 lands in the 1900s, and from 0
  // to 60 in the 2000s. An unknown era converts like Western.
  struct Case { StockEra era; double typed; double western; } cases[] = {
      {Heisei, 16, 2004},  {Heisei, 0, 1988},   {Heisei, 99, 2087},  {Showa, 63, 1988},
      {Showa, 0, 1925},    {Showa, 8, 1933},    {Western, 61, 1961}, {Western, 99, 1999},
      {Western, 60, 2060}, {Western, 0, 2000},  {Western, 4, 2004},  {kNoEra, 98, 1998},
      {Western, 160, 2060},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToWesternYear(c.typed, c.era), c.western) << stockEraName(c.era) << c.typed;
}

TEST(StockChecks, EachCheckWithItsMessageAndField) {
  //                 A   B   C   D     E      F   G   H   I     J
  const auto ok = fields({16, 3, 5, 1000, 1000, 17, 3, 5, 1200, 10});
  for (int n = 1; n <= 18; ++n) EXPECT_FALSE(stockCheck(n, ok, Heisei)) << n;

  // Checks 2 and 3 refuse a price times shares above 100,000,000 (2,000 × 50,001 = 100,002,000),
  // and check 4 the dividend times shares. Checks 9 and 17 compare the day with the month's length
  // in the year the era gives: Heisei 15 is 2003, Heisei 17 is 2005. Checks 11, 14 and 18 refuse a
  // sale year, month or day before the purchase's.
  struct Case { int number; StockFieldValues f; StockEra era; const char* message; char field; } cases[] = {
      {1, fields({0, 3, 5, 1000, 1000, 17, 3, 5, 1200, 10}), Heisei, "購入年を入れて下さい。", 'A'},
      {2, fields({16, 3, 5, 2000, 50001, 17, 3, 5, 0, 0}), Heisei, "約手金額が１億円超過しています。。", 'E'},
      {3, fields({16, 3, 5, 0, 50001, 17, 3, 5, 2000, 0}), Heisei, "約手金額が１億円超過しています。。", 'I'},
      {4, fields({16, 3, 5, 0, 1000, 17, 3, 5, 0, 200000}), Heisei, "配当金額が１億円超過しています。。", 'J'},
      {5, fields({16, 0, 5, 0, 0, 17, 3, 5, 0, 0}), Heisei, "購入月を入れて下さい。", 'B'},
      {6, fields({16, 13, 5, 0, 0, 17, 3, 5, 0, 0}), Heisei, "購入月が不正です。", 'B'},
      {7, fields({16, 3, 0, 0, 0, 17, 3, 5, 0, 0}), Heisei, "購入日を入れて下さい。", 'C'},
      {8, fields({16, 3, 32, 0, 0, 17, 3, 5, 0, 0}), Heisei, "購入日が不正です。", 'C'},
      {9, fields({16, 4, 31, 0, 0, 17, 3, 5, 0, 0}), Heisei, "購入日が不正です。", 'C'},
      {9, fields({15, 2, 29, 0, 0, 17, 3, 5, 0, 0}), Heisei, "購入日が不正です。", 'C'},  // 2003
      {10, fields({16, 3, 5, 0, 0, 0, 3, 5, 0, 0}), Heisei, "売却年を入れて下さい。", 'F'},
      {11, fields({16, 3, 5, 0, 0, 15, 3, 5, 0, 0}), Heisei, "売却年が不正です。", 'F'},
      {11, fields({4, 3, 5, 0, 0, 98, 3, 5, 0, 0}), Western, "売却年が不正です。", 'F'},
      {12, fields({16, 3, 5, 0, 0, 17, 0, 5, 0, 0}), Heisei, "売却月を入れて下さい。", 'G'},
      {13, fields({16, 3, 5, 0, 0, 17, 13, 5, 0, 0}), Heisei, "売却月が不正です。", 'G'},
      {14, fields({16, 3, 5, 0, 0, 16, 2, 5, 0, 0}), Heisei, "売却月が不正です。", 'G'},
      {15, fields({16, 3, 5, 0, 0, 17, 3, 0, 0, 0}), Heisei, "売却日を入れて下さい。", 'H'},
      {16, fields({16, 3, 5, 0, 0, 17, 3, 32, 0, 0}), Heisei, "売却日が不正です。", 'H'},
      {17, fields({16, 3, 5, 0, 0, 17, 6, 31, 0, 0}), Heisei, "売却日が不正です。", 'H'},
      {17, fields({16, 3, 5, 0, 0, 17, 2, 29, 0, 0}), Heisei, "売却日が不正です。", 'H'},  // 2005
      {18, fields({16, 4, 5, 0, 0, 16, 4, 4, 0, 0}), Heisei, "売却日が不正です。", 'H'},
      {18, fields({16, 2, 5, 0, 0, 16, 2, 4, 0, 0}), Heisei, "売却日が不正です。", 'H'},
  };
  for (const auto& c : cases) {
    const auto failure = stockCheck(c.number, c.f, c.era);
    ASSERT_TRUE(failure) << c.number;
    EXPECT_EQ(failure->Number, c.number);
    EXPECT_EQ(failure->Message, c.message) << c.number;
    EXPECT_EQ(failure->Field, c.field) << c.number;
  }
}

TEST(StockChecks, LimitsAndCalendarEdgesThatPass) {
  struct Case { int number; StockFieldValues f; StockEra era; } cases[] = {
      {2, fields({16, 3, 5, 2000, 50000, 17, 3, 5, 0, 0}), Heisei},  // exactly 100,000,000
      {3, fields({16, 3, 5, 0, 50000, 17, 3, 5, 2000, 0}), Heisei},
      {4, fields({16, 3, 5, 0, 1000, 17, 3, 5, 0, 100000}), Heisei},
      {9, fields({12, 2, 29, 0, 0, 17, 3, 5, 0, 0}), Heisei},   // 2000
      {9, fields({16, 2, 29, 0, 0, 17, 3, 5, 0, 0}), Heisei},   // 2004
      {9, fields({16, 4, 30, 0, 0, 17, 3, 5, 0, 0}), Heisei},
      {9, fields({16, 13, 31, 0, 0, 17, 3, 5, 0, 0}), Heisei},  // other month values have 31
      {11, fields({98, 3, 5, 0, 0, 4, 3, 5, 0, 0}), Western},  // 1998 before 2004
      {14, fields({16, 3, 5, 0, 0, 17, 2, 5, 0, 0}), Heisei},   // other years
      {17, fields({16, 3, 5, 0, 0, 16, 2, 29, 0, 0}), Heisei},
      {18, fields({16, 3, 5, 0, 0, 16, 4, 4, 0, 0}), Heisei},   // other months
      {18, fields({16, 3, 5, 0, 0, 16, 3, 5, 0, 0}), Heisei},   // the same day
  };
  // Each limit passes when met exactly, as 2,000 × 50,000 = 100,000,000, and a sale on the
  // purchase day passes check 18.
  for (const auto& c : cases) EXPECT_FALSE(stockCheck(c.number, c.f, c.era)) << c.number;

  // Empty price, share, sale price and dividend fields are never refused.
  const auto empty = fields({16, 3, 5, 0, 0, 17, 3, 5, 0, 0});
  EXPECT_FALSE(firstFailedCheck(calculationChecks(), empty, Heisei));
}

TEST(StockChecks, FebruaryChecksReadTheYearsShownInTheEraInForce) {
  // 08/02/29 is 2008 under 西暦 (a leap year), 1933 under 昭和 (not one), 1996 under 平成.
  const auto purchase = fields({8, 2, 29, 0, 0, 9, 3, 5, 0, 0});
  EXPECT_FALSE(stockCheck(9, purchase, Western));
  EXPECT_FALSE(stockCheck(9, purchase, Heisei));
  const auto failure = firstFailedCheck(calculationChecks(), purchase, Showa);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Number, 9);
  EXPECT_EQ(failure->Message, "購入日が不正です。");
  EXPECT_EQ(failure->Field, 'C');

  const auto sale = fields({7, 3, 5, 0, 0, 8, 2, 29, 0, 0});
  EXPECT_FALSE(stockCheck(17, sale, Western));
  EXPECT_TRUE(stockCheck(17, sale, Showa));
  // The year field empty (as after AC) is the era's first year, not a year 0.
  EXPECT_FALSE(stockCheck(9, fields({0, 2, 29, 0, 0, 0, 0, 0, 0, 0}), Heisei));  // 1988: leap
  EXPECT_TRUE(stockCheck(9, fields({0, 2, 29, 0, 0, 0, 0, 0, 0, 0}), Showa));    // 1925
}

TEST(StockChecks, AYearTypedAsZeroZeroIsTheYear2000UnderTheWesternEraOnly) {
  // Purchase 00/3/5, sale 00/4/5 (2000 under 西暦): each year field typed, or left empty.
  struct Case { StockEra era; bool typed; std::optional<int> failed; } cases[] = {
      {Western, true, std::nullopt}, {Western, false, 1},
      {Heisei, true, 1},             {Heisei, false, 1},  // 平成 0 is no year
      {Showa, true, 1},              {Showa, false, 1},   // nor 昭和 0
  };
  for (const auto& c : cases) {
    auto f = fields({0, 3, 5, 1000, 100, 0, 4, 5, 1100, 0});
    f.Typed.fill(true);
    // With Typed true a zero year under Western is 2000; left untyped it fails check 1. In other
    // eras a zero year fails either way.
    f.Typed[0] = f.Typed[5] = c.typed;
    const auto failure = firstFailedCheck(calculationChecks(), f, c.era);
    EXPECT_EQ(failure ? std::optional<int>(failure->Number) : std::nullopt, c.failed)
        << stockEraName(c.era) << c.typed;
    // The sale year's own check follows the same rule.
    const auto sale = stockCheck(10, f, c.era);
    EXPECT_EQ(sale.has_value(), c.failed.has_value()) << stockEraName(c.era) << c.typed;
  }
  EXPECT_EQ(ToWesternYear(0, Western), 2000);
  // The trade calculates as one of 2000.
  auto f = fields({0, 3, 5, 1000, 100, 0, 4, 5, 1100, 0});
  f.Typed.fill(true);
  const StockInputs in = stockInputs(f, Western);
  EXPECT_EQ(in.PurchaseYear, 2000);
  EXPECT_EQ(in.SaleYear, 2000);
  // From 5 March to 5 April 2000 is 31 days.
  EXPECT_EQ(holdingDays(in), 31);
}

TEST(StockChecks, OrderOfTheFieldActionsAndTheCalculation) {
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  const auto calc = calculationChecks();
  // The calculation runs all 18 checks in number order, so firstFailedCheck reports the lowest
  // failing number.
  EXPECT_EQ(std::vector<int>(calc.begin(), calc.end()), all);

  // Enter runs every check of the field. A full field runs the same checks less its first "enter a
  // value" one, so fields B, C, F, G and H drop 5, 7, 10, 12 and 15, and A is left with none. D
  // and J have no checks.
  struct Case { char field; std::vector<int> enter; std::vector<int> full; } cases[] = {
      {'A', {1}, {}},          {'B', {5, 6}, {6}},     {'C', {7, 8, 9}, {8, 9}},
      {'D', {}, {}},           {'E', {2}, {2}},        {'F', {10, 11}, {11}},
      {'G', {12, 13, 14}, {13, 14}}, {'H', {15, 16, 17, 18}, {16, 17, 18}},
      {'I', {3}, {3}},         {'J', {}, {}},
  };
  for (const auto& c : cases) {
    const auto e = enterChecks(c.field);
    const auto f = advanceLengthChecks(c.field);
    EXPECT_EQ(std::vector<int>(e.begin(), e.end()), c.enter) << c.field;
    EXPECT_EQ(std::vector<int>(f.begin(), f.end()), c.full) << c.field;
  }

  // All fields empty: the purchase year is asked for first; the dividend check comes before
  // the month checks, also on the equals key.
  EXPECT_EQ(firstFailedCheck(calc, StockFieldValues{}, Heisei)->Number, 1);
  // Check 4, the dividend limit, is numbered before 5, the purchase month, so it is reported
  // first.
  EXPECT_EQ(firstFailedCheck(calc, fields({16, 0, 0, 0, 1000, 0, 0, 0, 0, 200000}), Heisei)->Number, 4);
  EXPECT_EQ(firstFailedCheck(calc, fields({16, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Heisei)->Number, 5);
}

TEST(StockInputs, YearsConvertedInTheEraAndOverflowBeyond16Bits) {
  const auto f = fields({0, 3, 5, 1000, 1000, 17, 4, 6, 1200, 10});
  struct Case { StockEra era; int purchaseYear; int saleYear; } cases[] = {
      {Heisei, 1988, 2005}, {Western, 2000, 2017}, {Showa, 1925, 1942}};
  for (const auto& c : cases) {
    const StockInputs in = stockInputs(f, c.era);
    EXPECT_EQ(in.PurchaseYear, c.purchaseYear) << stockEraName(c.era);
    EXPECT_EQ(in.SaleYear, c.saleYear) << stockEraName(c.era);
    EXPECT_EQ(in.PurchaseMonth, 3);
    EXPECT_EQ(in.PurchaseDay, 5);
    EXPECT_EQ(in.BuyUnitPrice, 1000);
    EXPECT_EQ(in.ShareCount, 1000);
    EXPECT_EQ(in.SaleMonth, 4);
    EXPECT_EQ(in.SaleDay, 6);
    EXPECT_EQ(in.SellUnitPrice, 1200);
    EXPECT_EQ(in.AnnualDividendPerShare, 10);
  }
  for (StockEra era : {Heisei, Western, Showa}) {
    // A year of 99,999 overflows the 16-bit year in every era and throws kOverflow.
    EXPECT_EQ(errorOf([&] { stockInputs(fields({99999, 3, 5, 0, 0, 17, 3, 5, 0, 0}), era); }),
              kOverflow)
        << stockEraName(era);
    EXPECT_EQ(errorOf([&] { stockInputs(fields({16, 3, 5, 0, 0, 99999, 3, 5, 0, 0}), era); }),
              kOverflow)
        << stockEraName(era);
  }
  // Under Heisei 30,779 + 1,988 = 32,767 still fits; one more year, 32,768, overflows.
  EXPECT_EQ(errorOf([] { stockInputs(fields({30779, 3, 5, 0, 0, 17, 3, 5, 0, 0}), Heisei); }), 0);
  EXPECT_EQ(errorOf([] { stockInputs(fields({30780, 3, 5, 0, 0, 17, 3, 5, 0, 0}), Heisei); }),
            kOverflow);
}

TEST(StockDetail, DerivedAmounts) {
  const StockRecord r =
      Kabukeisan(trade(2004, 3, 5, 1000, 1000, 2005, 3, 5, 1200, 10), settingsInEra(Heisei)).Record;
  // The buy amount is price times shares; the buy total adds commission and tax: 1,000,000 +
  // 11,500 + 575 = 1,012,075.
  EXPECT_EQ(BuyAmount(r), 1000000);
  EXPECT_EQ(BuyTotal(r), 1012075);
  EXPECT_EQ(SellAmount(r), 1200000);
  EXPECT_EQ(SellTotal(r), 1172235);  // 1,200,000 − (665 + 13,300 + 12,600 + 1,200)
  // Gross 10,000 less 2,000 dividend tax.
  EXPECT_EQ(NetDividend(r), 8000);
  const StockRecord emptied;
  // A default record gives zero totals, with nothing subtracted below zero.
  EXPECT_EQ(BuyTotal(emptied), 0);
  EXPECT_EQ(SellTotal(emptied), 0);
}
