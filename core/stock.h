// Stock trade under separate withholding taxation: one purchase and one sale of the same shares,
// with commissions from the banded commission table of the settings, consumption tax on each
// commission at the rate in force on that trade's day, capital-gains and securities-transaction
// tax on the sale amount, dividends for the whole years held, the net profit and the yearly
// yield. Also the stock calculator's entry checks, its era conversions and the cell texts of its
// record grid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace kinrido {

// Day number of 1 April 1997: trades from that day on pay the new consumption-tax rate.
inline constexpr double kConsumptionTaxChangeDay = 728749;

// Largest purchase, sale or dividend amount the entry accepts, yen (a product of exactly this
// passes).
inline constexpr double kStockAmountLimit = 100000000;

// The ten inputs of one calculation, as the calculator hands them over.
struct StockInputs {
  std::int16_t PurchaseYear = 0;  // Western year
  std::int16_t PurchaseMonth = 0;
  std::int16_t PurchaseDay = 0;
  double BuyUnitPrice = 0;  // yen per share
  double ShareCount = 0;
  std::int16_t SaleYear = 0;  // Western year
  std::int16_t SaleMonth = 0;
  std::int16_t SaleDay = 0;
  double SellUnitPrice = 0;           // yen per share
  double AnnualDividendPerShare = 0;  // yen per share and year

  friend bool operator==(const StockInputs&, const StockInputs&) = default;
};

// The yearly yield as recorded: a percentage with at most one decimal, or the asterisks shown
// when it is above 100,000 or cannot be computed. An emptied slot holds the number 0.
struct AnnualYield {
  bool Stars = false;
  double Percent = 0;

  friend bool operator==(const AnnualYield&, const AnnualYield&) = default;
};

// "******" for the asterisks, else the plain text of the percentage ("16.6", "-8156.3", "0").
std::string annualYieldText(const AnnualYield& yield);

// One trade of the record list; a slot never written or emptied holds "" and zeros.
struct StockRecord {
  std::string PurchaseDateText;  // as the grid shows it, in the era of the calculation
  std::string SaleDateText;
  std::int32_t HoldingDays = 0;
  double BuyUnitPrice = 0;
  double SellUnitPrice = 0;
  double ShareCount = 0;
  double AnnualDividendPerShare = 0;
  double BuyCommission = 0;
  double BuyConsumptionTax = 0;
  double SellCommission = 0;
  double SellConsumptionTax = 0;
  double CapitalGainsTax = 0;
  double TransactionTax = 0;
  double GrossDividend = 0;
  double DividendTax = 0;
  double NetProfit = 0;
  AnnualYield Yield;

  friend bool operator==(const StockRecord&, const StockRecord&) = default;
};

// Values of a record computed whenever they are shown (never stored).
double BuyAmount(const StockRecord& r);    // BuyUnitPrice × ShareCount
double BuyTotal(const StockRecord& r);     // BuyAmount + BuyCommission + BuyConsumptionTax
double SellAmount(const StockRecord& r);   // SellUnitPrice × ShareCount
double SellTotal(const StockRecord& r);    // SellAmount − (taxes and commission of the sale)
double NetDividend(const StockRecord& r);  // GrossDividend − DividendTax

// --- The calculation ---

enum class TradeSide { Purchase, Sale };

// Commission of one side of a trade of `amount` yen, whole yen: the band's rate ÷ 100 × amount
// + its fixed part, each band including its upper limit (1, 5, 10, 30 and 50 million yen). In
// the first band a purchase costs at least 2,500 yen and a sale has no fixed part.
double stockCommission(const SettingsRecord& settings, TradeSide side, double amount);

// Consumption tax on a commission paid on the day `dayNumber`: Int(rate × commission ÷ 100),
// at the old rate before 1 April 1997 and the new rate from then on.
double consumptionTax(const SettingsRecord& settings, double dayNumber, double commission);

// Days from the purchase date to the sale date. Differences are exact for dates from 1901 on.
std::int32_t holdingDays(const StockInputs& in);

// Yield of a net profit on the purchase total over the days held:
// y0 = netProfit ÷ buyTotal × 100 × 365 ÷ holdingDays, floored to one decimal; asterisks when
// above 100,000 or when the total or the days are 0.
AnnualYield annualYield(double netProfit, double buyTotal, std::int32_t holdingDays);

// Everything one calculation shows and records.
struct StockCalculation {
  std::int32_t HoldingDays = 0;
  double BuyAmount = 0;
  double SellAmount = 0;
  double BuyTotal = 0;
  double TradeAndDividendGain = 0;
  double TaxesAndCommissions = 0;
  double NetProfit = 0;
  AnnualYield Yield;
  // Captions of the result fields Label7, Label8, Label18, Label24 and Label9, in that order.
  std::array<std::string, 5> Captions;
  // The record, its date texts built in the settings' StockEra.
  StockRecord Record;
};

// The calculation of one trade with the rates and era of `settings`. The inputs are taken as
// the entry checks leave them: calendar dates, purchase and sale amounts of at most 100 million
// yen. Overflow (6) for an amount beyond a double.
StockCalculation Kabukeisan(const StockInputs& in, const SettingsRecord& settings);

// --- Dates and eras ---

// "平成", "西暦" or "昭和"; "" for a code of no era.
std::string_view stockEraName(StockEra era);

// The era after `era`: 平成 → 西暦 → 昭和 → 平成; a code of no era stays as it is.
StockEra nextStockEra(StockEra era);

// A year typed in the era as a Western year: 平成 y + 1988, 昭和 y + 1925, otherwise (西暦) two
// digits, y + 1900 above 60 and y + 2000 up to 60.
double ToWesternYear(double typedYear, StockEra era);

// A date as the record grid shows it: 'H 16/ 3/ 5' (平成), 'S 63/ 12/ 1' (昭和), ' 2004/ 3/ 5'.
std::string stockDateText(int year, int month, int day, StockEra era);

// --- Entry checks ---

// The values of the ten entry fields A to J (an empty field is 0), and which fields hold typed
// digits: a year typed as "00" is 0 but not empty.
struct StockFieldValues {
  std::array<double, 10> Values{};
  std::array<bool, 10> Typed{};
  double operator[](char field) const { return Values[static_cast<std::size_t>(field - 'A')]; }
  double& operator[](char field) { return Values[static_cast<std::size_t>(field - 'A')]; }
  bool typed(char field) const { return Typed[static_cast<std::size_t>(field - 'A')]; }
};

// A refused entry: the message of the check and the field that is emptied and made active.
struct StockCheckFailure {
  int Number = 0;
  std::string_view Message;
  char Field = 0;
};

// Days of `month` in the Western `year`: 30 for April, June, September and November, 28 or 29
// for February, 31 for any other value.
int daysInMonth(double month, double year);

// Check 1 to 18. The February checks 9 and 17 and the year order of check 11 read the years
// that fields A and F show, converted in `era`. Nothing when the check passes.
std::optional<StockCheckFailure> stockCheck(int number, const StockFieldValues& fields, StockEra era);

// The first of `numbers` that fails, in order.
std::optional<StockCheckFailure> firstFailedCheck(std::span<const int> numbers,
                                                  const StockFieldValues& fields, StockEra era);

// The checks of Enter and of the advance-length action of a field 'A' to 'J' (none for other
// codes). Enter in field J and the equals key run every check instead (calculationChecks).
std::span<const int> enterChecks(char field);
std::span<const int> advanceLengthChecks(char field);
std::span<const int> calculationChecks();

// The inputs of a calculation from the field values; the years converted in `era`. Overflow (6)
// for a year or another whole-number input beyond 16 bits.
StockInputs stockInputs(const StockFieldValues& fields, StockEra era);

// --- Grid cells ---

// Columns 1 to 6 of the record grid: the purchase date, then holding days, purchase and sale
// price and share count in the money format, then the yield. A row moved up by a deletion is
// rewritten in plain text instead ('1500' where an appended row shows '1,500', '0' for 0).
std::array<std::string, 6> appendedRowCells(const StockRecord& r);
std::array<std::string, 6> movedRowCells(const StockRecord& r);

}  // namespace kinrido
