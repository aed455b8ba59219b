// Rent versus owning a home: a renter and a buyer put the same share of a growing income towards
// housing and saving, year by year over the loan period. The renter pays a growing rent and earns
// interest on its savings; the owner pays a fixed yearly annuity instead and keeps the rest.
// Here: the nine inputs, the yearly model, its three results, the entry checks and the overflow
// guard of the calculator, and the year label and input summary of the year table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"

namespace kinrido {

// The nine inputs of one comparison (zero before the first calculation and after all clear).
struct HousingInputs {
  Currency AnnualIncome;         // income in year 1, yen
  double IncomeGrowthPct = 0;    // growth of the income per year, %
  double AllotmentPct = 0;       // share of each year's income for housing and saving, %
  double SavingsRatePct = 0;     // interest on the renter's savings, % a year
  Currency AnnualRent;           // rent in year 1, yen
  double RentGrowthPct = 0;      // growth of the rent per year, %
  Currency PurchasePrice;        // price of the home, borrowed in full, yen
  double LoanRatePct = 0;        // loan interest, % a year
  std::int16_t LoanYears = 0;    // loan period, also the number of years compared

  friend bool operator==(const HousingInputs&, const HousingInputs&) = default;
};

// The last year number the yearly storage holds (slots 0 to 110).
inline constexpr int kHousingLastYearSlot = 110;

// One year of the model, whole yen (any value may be negative).
struct HousingYear {
  double YearIncome = 0;
  double YearRent = 0;
  double RenterSaving = 0;        // allotted share of the income plus interest on last year's assets
  double RenterAssets = 0;        // the renter's balance at the end of the year, after the rent
  double YearLoanPayment = 0;
  double OwnerSaving = 0;         // RenterSaving − YearLoanPayment
  double OwnerBalance = 0;        // running sum of OwnerSaving
  double PrincipalPart = 0;
  double HousingLoanBalance = 0;  // owed at the end of the year
  double OwnerAssets = 0;         // OwnerBalance − HousingLoanBalance
  double AssetGap = 0;            // RenterAssets − OwnerAssets
};

struct HousingModel {
  double AnnualLoanPayment = 0;
  // Years 0 to LoanYears; year 0 holds only the starting balances (OwnerBalance 0, the loan
  // balance the price). A LoanYears of 0 (or below) gives year 0 alone.
  std::vector<HousingYear> Years;
  // RenterSaving summed over years 1 to LoanYears.
  double TotalRenterSaving = 0;

  int yearCount() const { return static_cast<int>(Years.size()) - 1; }
};

// The yearly model. With LoanYears 0 there is no year and no instalment, whatever the price.
// writeOffFinalYear sets the last year's loan balance to 0 (the remainder of the floored
// instalments is written off) and recomputes that year's OwnerAssets and AssetGap, as the year
// table shows them. Raises RuntimeError 6 for a value beyond a double or a currency number and
// 9 for a LoanYears beyond the yearly storage.
HousingModel housingModel(const HousingInputs& in, bool writeOffFinalYear);

// The three results of the calculator, plain text, and the colour of the owner's one. They are
// the last year of the model with the loan written off, as the year table's last row shows it.
struct HousingResults {
  std::string RenterBalance;  // Label11: RenterAssets (total RenterSaving − total YearRent)
  std::string OwnerBalance;   // Label16: OwnerBalance (total OwnerSaving)
  std::string Difference;     // Label18: AssetGap (Label11 − Label16)
  bool OwnerBalanceRed = false;  // total RenterSaving below LoanYears × AnnualLoanPayment
};

// The comparison of the calculator. A LoanYears of 0 with a price raises division by zero (11),
// as an instalment over no years would; overflow (6) as for the model.
HousingResults SONTOKU(const HousingInputs& in);

// --- Entry of the calculator ----------------------------------------------------------------

// Title of the calculator's refusal boxes: seven blanks, then メ ッ セ ー ジ spaced by U+3000.
inline constexpr std::string_view kHousingMessageTitle =
    "       メ\u3000ッ\u3000セ\u3000ー\u3000ジ";
inline constexpr std::string_view kHousingGuardMessage = "計算結果が１０桁超過です。";
// The largest guard value that passes.
inline constexpr double kHousingGuardLimit = 9999999999.0;

// One entry field, A to I in order.
struct HousingField {
  char letter;
  int advanceLength;       // A to H move on at exactly this length, I calculates at it or more
  bool takesPoint;
  double limit;            // refused above this value; 0: no limit test
  std::string_view overLimitMessage;
  std::string_view emptyMessage;  // refused when empty (Enter, and the calculation); "": may be empty
  std::string_view prompt;        // the prompt line while the field is active
};

extern const std::array<HousingField, 9> kHousingFields;

// A refusal: the field made active and the message.
struct HousingRefusal {
  char field;
  std::string_view message;
  friend bool operator==(const HousingRefusal&, const HousingRefusal&) = default;
};

// Entry captions of the nine fields in the order A to I (full-width digits and point).
using HousingCaptions = std::array<std::string, 9>;

// The check of one field A to H on Enter (onEnter) or on reaching its advance length: the value
// limit of the percentage fields in both cases, the empty test of A, E and G on Enter only.
std::optional<HousingRefusal> housingFieldCheck(char field, std::string_view caption, bool onEnter);

// What a field does on Enter, or after a key that may have brought it to its advance length.
enum class HousingStepKind {
  Stay,       // nothing further
  Move,       // the next field becomes active
  Refuse,     // the refusal is shown; the field stays active
  Calculate,  // the whole calculation runs
};
struct HousingStep {
  HousingStepKind kind = HousingStepKind::Stay;
  char next = 0;                          // Move: the field made active
  std::optional<HousingRefusal> refusal;  // Refuse
  friend bool operator==(const HousingStep&, const HousingStep&) = default;
};

// The step of field A to I holding `caption` of `entryLength` characters: on Enter (onEnter) or
// by the advance-length test, which fires in A to H at exactly the advance length and in I at that
// length or more.
HousingStep housingFieldStep(char field, std::string_view caption, int entryLength, bool onEnter);

// The ten checks of the calculation, in order; the first that fails.
std::optional<HousingRefusal> housingChecks(const HousingCaptions& captions);

// The guard's test quantity: floor(AllotmentPct × income) of the last year, with the income grown
// year by year as in the model and AllotmentPct as typed (not divided by 100); 0 without a year.
double housingGuardValue(const HousingInputs& in);

// True when the guard lets the calculation run (guard value not above kHousingGuardLimit).
bool HousingOverflowGuard(const HousingInputs& in);

// --- Year table -----------------------------------------------------------------------------

// The calendar year as the table shows it: its number text, with one leading blank.
std::string housingYearLabel(int year);

// The input summary in the order A to I: the amounts in the money format, the percentages and the
// years as plain number text.
HousingCaptions housingSummaryCaptions(const HousingInputs& in);

}  // namespace kinrido
