/*
 * Computes one stock trade and supports the stock calculator's entry and record grid. Kabukeisan
 * copies the inputs into a StockRecord and works out the holding days from two day numbers. It
 * reuses those day numbers to choose each side's consumption-tax rate, prices both sides with
 * stockCommission, and ends with annualYield, the captions and the date texts in the settings'
 * era. The entry checks are numbered 1 to 18: stockCheck runs one check, firstFailedCheck runs a
 * list of them in order, and fieldChecks chooses the list for a field. Once the checks pass,
 * stockInputs turns the field values into inputs, converting the years through ToWesternYear.
 */
#include "core/stock.h"

#include <cmath>

#include "core/calendar.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kinrido {

namespace {

// The half-width asterisks go into the grid cell (annualYieldText); the full-width ones go into
// the yield caption of a calculation.
constexpr std::string_view kStars = "******";
constexpr std::string_view kFullWidthStars = "＊＊＊＊＊＊";

// Upper limits of commission bands 1 to 5; band 6 has none.
constexpr std::array<double, 5> kBandLimits = {1000000, 5000000, 10000000, 30000000, 50000000};

// The smallest commission of a purchase in band 1.
constexpr double kPurchaseMinimum = 2500;

// A result field's caption: the number text with full-width digits.
std::string resultCaption(double v) { return ToFullWidthDigits(numberText(v)); }

}  // namespace

std::string annualYieldText(const AnnualYield& yield) {
  return yield.Stars ? std::string(kStars) : plainText(yield.Percent);
}

double BuyAmount(const StockRecord& r) { return checked(r.BuyUnitPrice * r.ShareCount); }

double BuyTotal(const StockRecord& r) {
  return checked(BuyAmount(r) + r.BuyCommission + r.BuyConsumptionTax);
}

double SellAmount(const StockRecord& r) { return checked(r.SellUnitPrice * r.ShareCount); }

double SellTotal(const StockRecord& r) {
  return checked(SellAmount(r) - (r.SellConsumptionTax + r.SellCommission + r.CapitalGainsTax +
                                  r.TransactionTax));
}

double NetDividend(const StockRecord& r) { return checked(r.GrossDividend - r.DividendTax); }

double stockCommission(const SettingsRecord& s, TradeSide side, double amount) {
  const double rates[6] = {s.CommissionRate1, s.CommissionRate2, s.CommissionRate3,
                           s.CommissionRate4, s.CommissionRate5, s.CommissionRate6};
  const double fixed[6] = {s.CommissionFixed1, s.CommissionFixed2, s.CommissionFixed3,
                           s.CommissionFixed4, s.CommissionFixed5, s.CommissionFixed6};
  // Each limit belongs to its own band because the comparison is strict. For example, 1,000,000
  // stays in band index 0, 3,000,000 stops at index 1, and any amount above 50,000,000 ends at
  // index 5, where the loop runs out of limits.
  std::size_t band = 0;
  while (band < kBandLimits.size() && amount > kBandLimits[band]) ++band;

  // commission = rate ÷ 100 × amount + fixed, the rate divided first
  double c = rates[band] / 100 * amount;
  // With the defaults, a 3,000,000 trade on either side costs 0.9 ÷ 100 × 3,000,000 + 2,500 =
  // 29,500.
  if (band > 0 || side == TradeSide::Purchase) c = c + fixed[band];
  // A 100,000 purchase gives 1.15 ÷ 100 × 100,000 = 1,150, which is raised to 2,500. A sale of the
  // same amount stays at 1,150.
  if (band == 0 && side == TradeSide::Purchase && c < kPurchaseMinimum) c = kPurchaseMinimum;
  return floorValue(checked(c));
}

double consumptionTax(const SettingsRecord& s, double dayNumber, double commission) {
  // The purchase and the sale are taxed separately, so a trade that spans 1 April 1997 can pay 3%
  // on one side and 5% on the other. For example, a 29,500 commission at 5% gives 1,475.
  const double rate =
      dayNumber < kConsumptionTaxChangeDay ? s.ConsumptionTaxRateOld : s.ConsumptionTaxRateNew;
  // tax = Int(rate × commission ÷ 100)
  return floorValue(checked(rate * commission / 100));
}

std::int32_t holdingDays(const StockInputs& in) {
  const double d1 = DayNumber(in.PurchaseYear, in.PurchaseMonth, in.PurchaseDay);
  const double d2 = DayNumber(in.SaleYear, in.SaleMonth, in.SaleDay);
  return toInt32(d2 - d1);
}

AnnualYield annualYield(double netProfit, double buyTotal, std::int32_t holdingDays) {
  AnnualYield yield;
  // Both zero cases are caught before the division, so no division by zero ever reaches checked.
  if (buyTotal == 0 || holdingDays == 0) {
    yield.Stars = true;
    return yield;
  }
  // y0 = netProfit ÷ buyTotal × 100 × 365 ÷ holdingDays; y = Int(y0 × 10) ÷ 10
  const double y0 = checked(netProfit / buyTotal * 100 * 365 / holdingDays);
  const double y = floorValue(checked(y0 * 10)) / 10;
  // The limit is tested on the value after it has been cut to one decimal. For example, 10,000
  // profit on a 200,000 total over 100 days gives y0 = 18.25 and y = 18.2.
  if (y > 100000) {
    yield.Stars = true;
    return yield;
  }
  yield.Percent = y;
  return yield;
}

StockCalculation Kabukeisan(const StockInputs& in, const SettingsRecord& s) {
  StockCalculation c;
  StockRecord& r = c.Record;
  r.BuyUnitPrice = in.BuyUnitPrice;
  r.SellUnitPrice = in.SellUnitPrice;
  r.ShareCount = in.ShareCount;
  r.AnnualDividendPerShare = in.AnnualDividendPerShare;

  // Holding days: the difference of the two day numbers.
  const double d1 = DayNumber(in.PurchaseYear, in.PurchaseMonth, in.PurchaseDay);
  // The day numbers are computed here, rather than by calling holdingDays, because d1 and d2 are
  // also needed to choose the consumption-tax rate of each side.
  const double d2 = DayNumber(in.SaleYear, in.SaleMonth, in.SaleDay);
  c.HoldingDays = r.HoldingDays = toInt32(d2 - d1);

  // Purchase side, its consumption tax by the purchase day.
  c.BuyAmount = checked(in.BuyUnitPrice * in.ShareCount);
  r.BuyCommission = stockCommission(s, TradeSide::Purchase, c.BuyAmount);
  r.BuyConsumptionTax = consumptionTax(s, d1, r.BuyCommission);

  // Sale side, its consumption tax by the sale day.
  c.SellAmount = checked(in.ShareCount * in.SellUnitPrice);
  r.SellCommission = stockCommission(s, TradeSide::Sale, c.SellAmount);
  r.SellConsumptionTax = consumptionTax(s, d2, r.SellCommission);

  // Taxes on the sale amount: Int(rate × amount ÷ 100).
  r.CapitalGainsTax = floorValue(checked(s.CapitalGainsTaxRate * c.SellAmount / 100));
  r.TransactionTax = floorValue(checked(s.SecuritiesTransactionTaxRate * c.SellAmount / 100));

  // Dividends for whole years of 365 days: Int(days ÷ 365) × (dividend × shares).
  r.GrossDividend = checked(floorValue(static_cast<double>(c.HoldingDays) / 365) *
                            (in.AnnualDividendPerShare * in.ShareCount));
  r.DividendTax = floorValue(checked(s.DividendTaxRate * r.GrossDividend / 100));

  // gain = (sell − buy) × shares + dividend; costs added in the written order
  c.TradeAndDividendGain =
      checked((in.SellUnitPrice - in.BuyUnitPrice) * in.ShareCount + r.GrossDividend);
  c.TaxesAndCommissions =
      checked(r.BuyCommission + r.BuyConsumptionTax + r.SellCommission + r.SellConsumptionTax +
              r.CapitalGainsTax + r.TransactionTax + r.DividendTax);
  c.NetProfit = r.NetProfit = checked(c.TradeAndDividendGain - c.TaxesAndCommissions);

  // The yield on BuyTotal = commission + amount + tax.
  c.BuyTotal = checked(r.BuyCommission + c.BuyAmount + r.BuyConsumptionTax);
  c.Yield = r.Yield = annualYield(c.NetProfit, c.BuyTotal, c.HoldingDays);

  // The order matches the order of the captions declared in StockCalculation. The fifth caption
  // swaps in full-width asterisks when the yield has none.
  c.Captions = {resultCaption(c.HoldingDays), resultCaption(c.TradeAndDividendGain),
                resultCaption(c.TaxesAndCommissions), resultCaption(c.NetProfit),
                c.Yield.Stars ? std::string(kFullWidthStars) : resultCaption(c.Yield.Percent)};

  r.PurchaseDateText = stockDateText(in.PurchaseYear, in.PurchaseMonth, in.PurchaseDay,
                                     s.StockEra);
  r.SaleDateText = stockDateText(in.SaleYear, in.SaleMonth, in.SaleDay, s.StockEra);
  return c;
}

std::string_view stockEraName(StockEra era) {
  switch (era) {
    case StockEra::Heisei: return "平成";
    case StockEra::Western: return "西暦";
    case StockEra::Showa: return "昭和";
    // A settings byte outside the three codes reaches this case and shows no era name.
    default: return "";
  }
}

StockEra nextStockEra(StockEra era) {
  switch (era) {
    case StockEra::Heisei: return StockEra::Western;
    case StockEra::Western: return StockEra::Showa;
    case StockEra::Showa: return StockEra::Heisei;
    // An unknown code is returned unchanged, so toggling never turns it into a named era.
    default: return era;
  }
}

namespace {

// The Western year of an era's year 0 and the letter of its dates (平成 1 is 1989, 昭和 1 is
// 1926); nothing for Western years.
struct EraYears {
  int yearZero;
  const char* letter;
};

// Examples: 平成 16 becomes 16 + 1988 = 2004, and 昭和 63 becomes 1988. The letter is the prefix that
// stockDateText writes.
std::optional<EraYears> eraYears(StockEra era) {
  switch (era) {
    case StockEra::Heisei: return EraYears{1988, "H"};
    case StockEra::Showa: return EraYears{1925, "S"};
    default: return std::nullopt;
  }
}

}  // namespace

double ToWesternYear(double typedYear, StockEra era) {
  if (const auto e = eraYears(era)) return typedYear + e->yearZero;
  // A Western year is read as two digits: 61 becomes 1961, while 60 becomes 2060 and 0 becomes
  // 2000.
  return typedYear > 60 ? typedYear + 1900 : typedYear + 2000;
}

std::string stockDateText(int year, int month, int day, StockEra era) {
  const auto e = eraYears(era);
  // For 2004 under 平成, the text is "H" followed by numberText(2004 − 1988), that is, of 16.
  const std::string text = e ? e->letter + numberText(year - e->yearZero) : numberText(year);
  return text + "/" + numberText(month) + "/" + numberText(day);
}

int daysInMonth(double month, double year) {
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  if (month == 2) {
    // The rule is the Gregorian one: 2000 is a leap year, 1900 is not. fmod lets the year stay a
    // double.
    const bool leap = (std::fmod(year, 4) == 0 && std::fmod(year, 100) != 0) ||
                      std::fmod(year, 400) == 0;
    return leap ? 29 : 28;
  }
  // Month 0 or any value above 12 also gets 31; checks 5, 6, 12 and 13 refuse those months on
  // their own.
  return 31;
}

namespace {

// A year field left empty. Under 西暦 a typed "00" is the year 2000; under 平成 and 昭和 a year of
// 0 counts as none.
bool yearMissing(const StockFieldValues& f, char field, StockEra era) {
  const bool western = !eraYears(era);
  // Under 西暦, a year field that was typed is never missing, even when its value is 0.
  return f[field] == 0 && !(western && f.typed(field));
}

}  // namespace

std::optional<StockCheckFailure> stockCheck(int number, const StockFieldValues& f, StockEra era) {
  // All ten fields are read up front; each case uses only the ones it needs.
  const double A = f['A'], B = f['B'], C = f['C'], D = f['D'], E = f['E'];
  const double F = f['F'], G = f['G'], H = f['H'], I = f['I'], J = f['J'];
  bool refused = false;
  std::string_view message;
  char field = 0;
  switch (number) {
    case 1: refused = yearMissing(f, 'A', era); message = "購入年を入れて下さい。"; field = 'A'; break;
    case 2: refused = D * E > kStockAmountLimit; message = "約手金額が１億円超過しています。。"; field = 'E'; break;
    case 3: refused = E * I > kStockAmountLimit; message = "約手金額が１億円超過しています。。"; field = 'I'; break;
    case 4: refused = E * J > kStockAmountLimit; message = "配当金額が１億円超過しています。。"; field = 'J'; break;
    case 5: refused = B == 0; message = "購入月を入れて下さい。"; field = 'B'; break;
    case 6: refused = B > 12; message = "購入月が不正です。"; field = 'B'; break;
    case 7: refused = C == 0; message = "購入日を入れて下さい。"; field = 'C'; break;
    case 8: refused = C > 31; message = "購入日が不正です。"; field = 'C'; break;
    case 9:
      refused = C > daysInMonth(B, ToWesternYear(A, era));
      message = "購入日が不正です。";
      field = 'C';
      break;
    case 10: refused = yearMissing(f, 'F', era); message = "売却年を入れて下さい。"; field = 'F'; break;
    case 11:
      // The years are compared after conversion because a two-digit 西暦 year wraps. For example, A
      // = 99 (1999) and F = 1 (2001) pass here, although 99 > 1.
      refused = ToWesternYear(A, era) > ToWesternYear(F, era);
      message = "売却年が不正です。";
      field = 'F';
      break;
    case 12: refused = G == 0; message = "売却月を入れて下さい。"; field = 'G'; break;
    case 13: refused = G > 12; message = "売却月が不正です。"; field = 'G'; break;
    // Equal typed years in the same era are the same year, so the month order only matters when
    // the years match.
    case 14: refused = A == F && G < B; message = "売却月が不正です。"; field = 'G'; break;
    case 15: refused = H == 0; message = "売却日を入れて下さい。"; field = 'H'; break;
    case 16: refused = H > 31; message = "売却日が不正です。"; field = 'H'; break;
    case 17:
      refused = H > daysInMonth(G, ToWesternYear(F, era));
      message = "売却日が不正です。";
      field = 'H';
      break;
    case 18: refused = A == F && B == G && H < C; message = "売却日が不正です。"; field = 'H'; break;
    // Any number outside 1 to 18 throws instead of passing.
    default: throw RuntimeError(kInvalidArgument);
  }
  if (!refused) return std::nullopt;
  return StockCheckFailure{number, message, field};
}

std::optional<StockCheckFailure> firstFailedCheck(std::span<const int> numbers,
                                                  const StockFieldValues& fields, StockEra era) {
  // The order of the list decides which message is shown when several checks fail. An empty list
  // never fails.
  for (int n : numbers)
    if (auto failure = stockCheck(n, fields, era)) return failure;
  return std::nullopt;
}

namespace {

struct FieldChecks {
  std::span<const int> enter;
  std::span<const int> advanceLength;
};

constexpr int kA[] = {1};
// The first entry of each list for B, C, F, G and H is that field's empty-field check.
constexpr int kB[] = {5, 6};
constexpr int kC[] = {7, 8, 9};
constexpr int kE[] = {2};
constexpr int kF[] = {10, 11};
constexpr int kG[] = {12, 13, 14};
constexpr int kH[] = {15, 16, 17, 18};
constexpr int kI[] = {3};
// In calculation order, the amount checks 2 to 4 run before the month and day checks.
constexpr int kAll[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// The advance-length actions leave out the checks for an empty field (1, 5, 7, 10, 12, 15).
FieldChecks fieldChecks(char field) {
  switch (field) {
    case 'A': return {kA, {}};
    // subspan(1) drops the empty-field check, leaving {6} here, {8, 9} for C, {11} for F, {13, 14}
    // for G and {16, 17, 18} for H.
    case 'B': return {kB, std::span(kB).subspan(1)};
    case 'C': return {kC, std::span(kC).subspan(1)};
    case 'E': return {kE, kE};
    case 'F': return {kF, std::span(kF).subspan(1)};
    case 'G': return {kG, std::span(kG).subspan(1)};
    case 'H': return {kH, std::span(kH).subspan(1)};
    case 'I': return {kI, kI};
    // D and J have no checks of their own, so check 4 on J runs only among calculationChecks.
    default: return {};
  }
}

}  // namespace

std::span<const int> enterChecks(char field) { return fieldChecks(field).enter; }
std::span<const int> advanceLengthChecks(char field) { return fieldChecks(field).advanceLength; }
std::span<const int> calculationChecks() { return kAll; }

StockInputs stockInputs(const StockFieldValues& f, StockEra era) {
  StockInputs in;
  // Only the years and the whole-number fields pass through toInt16; prices, share count and
  // dividend stay as typed.
  in.PurchaseYear = toInt16(ToWesternYear(f['A'], era));
  in.SaleYear = toInt16(ToWesternYear(f['F'], era));
  in.PurchaseMonth = toInt16(f['B']);
  in.PurchaseDay = toInt16(f['C']);
  in.BuyUnitPrice = f['D'];
  in.ShareCount = f['E'];
  in.SaleMonth = toInt16(f['G']);
  in.SaleDay = toInt16(f['H']);
  in.SellUnitPrice = f['I'];
  in.AnnualDividendPerShare = f['J'];
  return in;
}

std::array<std::string, 6> appendedRowCells(const StockRecord& r) {
  return {r.PurchaseDateText,        moneyFormat(r.HoldingDays),
          moneyFormat(r.BuyUnitPrice), moneyFormat(r.SellUnitPrice),
          moneyFormat(r.ShareCount),   annualYieldText(r.Yield)};
}

// This differs from appendedRowCells only in columns 2 to 5, which use plainText instead of
// moneyFormat. The sale date is in neither set of cells.
std::array<std::string, 6> movedRowCells(const StockRecord& r) {
  return {r.PurchaseDateText,        plainText(r.HoldingDays),
          plainText(r.BuyUnitPrice), plainText(r.SellUnitPrice),
          plainText(r.ShareCount),   annualYieldText(r.Yield)};
}

}  // namespace kinrido
