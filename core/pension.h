// Pension: a principal that earns yearly compound interest pays one receipt at the end of every
// year. `Nenkin` solves, by mode, for the yearly receipt ("A"), the principal ("B") or the
// receiving period ("C"); the entry checks and the total-receipts guard come before it. The
// year table follows one recorded plan of mode A year by year.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/numbers.h"

namespace kinrido {

// Mode C's texts when the interest alone pays the receipt.
inline constexpr std::string_view kEndlessPeriod = "無期限";
inline constexpr std::string_view kEndlessTotal = "＊＊＊＊＊＊＊＊＊＊";
inline constexpr std::string_view kEndlessRatio = "＊＊＊＊＊＊";

// The largest total of receipts the calculator accepts in modes A and B, yen.
inline constexpr double MaxTotalReceipts = 9999999999.0;

// The mode A record: a principal and the yearly receipt it pays.
struct PensionReceiptRecord {
  double PensionPrincipal = 0;  // as entered
  double PensionRate = 0;       // percent, as entered
  std::int16_t PensionYears = 0;
  double YearlyReceipt = 0;     // computed
  double TotalReceipts = 0;     // computed
};

// The mode B record: a yearly receipt and the principal that pays it.
struct PensionPrincipalRecord {
  double YearlyReceipt = 0;     // as entered
  double PensionRate = 0;
  std::int16_t PensionYears = 0;
  double PensionPrincipal = 0;  // computed
};

// A number, or one of mode C's texts.
using NumberOrText = std::variant<double, std::string>;

// The mode C record: a yearly receipt and how long a principal pays it.
struct PensionPeriodRecord {
  double YearlyReceipt = 0;              // as entered
  double PensionRate = 0;
  NumberOrText PensionPeriodText = 0.0;  // whole years, or kEndlessPeriod
  double PensionPrincipal = 0;           // initial principal, as entered
  NumberOrText TotalReceipts = 0.0;      // or kEndlessTotal
  NumberOrText ReceiptRatio = 0.0;       // or kEndlessRatio
};

using PensionRecord = std::variant<PensionReceiptRecord, PensionPrincipalRecord, PensionPeriodRecord>;

// The three values a calculation reads: field A and field C as currency numbers, field B (the
// annual rate in percent) as a double. Their meaning depends on the mode.
struct PensionFieldValues {
  Currency FieldAValue;
  double FieldBValue = 0;
  Currency FieldCValue;
};

// A failed entry check: the message, and the field ('A' or 'C') that is emptied and made active.
struct PensionCheckFailure {
  std::string_view message;
  char field;
};

// The most digits field C takes: years (up to 100) in modes A and B, a ten-digit principal in
// mode C.
int pensionFieldCLimit(char mode);

// The entry checks of a calculation in their order, on the narrow values of fields A and C
// (the rate is not checked). Nothing when all pass.
std::optional<PensionCheckFailure> pensionEntryCheck(char mode, double fieldA, double fieldC);

// The message of the total-receipts guard.
inline constexpr std::string_view kReceiptsGuardMessage = "年金総受領額が設定値超過";

// The total the guard weighs, modes A and B: in mode A the years times the yearly receipt before
// it is rounded down (the principal itself at rate 0), in mode B the years times the yearly
// receipt. Overflow (6) when a power or product goes beyond a double (or, in mode B, beyond a
// currency number); division by zero (11) for a rate too small to change 1 + i.
double ReceiptsGuardValue(char mode, const PensionFieldValues& v);

// Whether the guard refuses the plan (its value above MaxTotalReceipts). Mode C has no guard.
bool receiptsGuardRefuses(char mode, const PensionFieldValues& v);

// One calculation: the captions of the three result fields (a blank before the full-width
// digits of a number, or mode C's texts as they stand) and the record of the mode.
struct PensionResult {
  std::string Label7;  // what the mode solves for
  std::string Label8;  // total receipts
  std::string Label9;  // ratio of the total to the principal, percent
  PensionRecord record;
};

// The pension calculation of mode 'A', 'B' or 'C' on values that passed the entry checks and the
// guard. Raises RuntimeError before any result: 11 for a mode B principal that rounds down to 0
// (and any other division by zero), 6 for a power or result beyond a double or a currency
// number, 5 for an unknown mode.
PensionResult Nenkin(char mode, const PensionFieldValues& v);

// The texts of grid columns 1 to 5 of a record row; five empty texts for an empty slot (no
// principal), which holds no record.
std::array<std::string, 5> pensionRowTexts(const PensionReceiptRecord& r);
std::array<std::string, 5> pensionRowTexts(const PensionPrincipalRecord& r);
std::array<std::string, 5> pensionRowTexts(const PensionPeriodRecord& r);
std::array<std::string, 5> pensionRowTexts(const PensionRecord& r);

// The longest plan of the year table, years.
inline constexpr int kMaxPlanYears = 100;

// Grid widths of the year table, twips: up to 20 years, and more.
inline constexpr int kYearGridNarrow = 7680;
inline constexpr int kYearGridWide = 7894;

// The summary of the year table: the captions of the principal ("#,###,###,###"), rate and
// years labels, the number of years and the grid width. A slot that holds no plan (principal 0)
// gives empty captions and no years.
struct PensionYearSummary {
  std::string Principal;
  std::string Rate;
  std::string Years;
  int PlanYearCount = 0;
  int GridWidth = kYearGridNarrow;
};

PensionYearSummary pensionYearSummary(const PensionReceiptRecord& plan);

struct PensionYearRow {
  std::int16_t ReceiptYear = 0;
  double BalanceBefore = 0;       // after the year's interest, before its receipt
  double YearReceipt = 0;
  double CumulativeReceipts = 0;  // up to and including this year
  double BalanceAfter = 0;        // after the receipt
};

// The plan year by year, the first receipt in firstYear. A slot that holds no plan (principal
// 0) gives no rows. Raises RuntimeError: 9 for more than kMaxPlanYears years, 11 for a plan of
// no years, 6 for a value beyond a double.
std::vector<PensionYearRow> pensionYearRows(const PensionReceiptRecord& plan, int firstYear);

}  // namespace kinrido
