// Periodic savings at simple interest: a fixed instalment paid at the start of every month,
// half-year or year, each instalment earning simple interest until maturity, rounded down to whole
// yen instalment by instalment. Three calculations (the maturity amount of an instalment, the
// instalment for a target amount, the number of instalments for a target amount), the entry
// checks of the savings screen, its three switches, the records of its three lists with their
// grid texts, and the instalment-by-instalment table of a maturity record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"

namespace kinrido {

// The savings screen's codes; each value is the letter the screen has always known it by.
// The three calculations.
enum class SavingsMode : char {
  Maturity = 'A',          // the maturity amount of an instalment over a period
  TargetInstalment = 'B',  // the instalment that reaches a target amount within a period
  TargetPeriod = 'C',      // the number of instalments that reach a target amount
};
// How often an instalment is paid.
enum class SavingsFrequency : char { Monthly = 'A', HalfYearly = 'B', Yearly = 'C' };
// The unit in which the period is typed.
enum class PeriodUnit : char { Months = 'A', HalfYears = 'B', Years = 'C' };

// A unit is never finer than the frequency: monthly takes every unit, half-yearly half-years and
// years, yearly years only. These are the six plans the screen can produce.
bool isSavingsPlan(SavingsFrequency frequency, PeriodUnit unit);

// ---- Switches -------------------------------------------------------------------------------

// The frequency caption: "毎　 月", "毎　 期", "毎　 年".
std::string_view frequencyCaption(SavingsFrequency frequency);
// The caption of the period-unit button: "（月）", "（期）", "（年）".
std::string_view unitButtonCaption(PeriodUnit unit);
// The unit of a period count: "月", "期", "年" for months, half-years, years (or for the
// instalments of a monthly, half-yearly, yearly plan); "" for no unit.
std::string_view unitText(PeriodUnit unit);
std::string_view unitText(SavingsFrequency frequency);

// "+": the next frequency (monthly, half-yearly, yearly, monthly) with the unit made no finer
// than it. `unitChanged` says whether the unit button's caption must be written again.
struct FrequencyStep {
  SavingsFrequency frequency;
  PeriodUnit unit;
  bool unitChanged;
};
FrequencyStep nextFrequency(SavingsFrequency frequency, PeriodUnit unit);

// F2: the next unit that the frequency allows (monthly: months, half-years, years in turn;
// half-yearly: half-years and years; yearly: years).
PeriodUnit nextPeriodUnit(SavingsFrequency frequency, PeriodUnit unit);

// The most characters field C holds: a period of 3 digits, or an instalment of 10 digits when
// the number of instalments is calculated.
int fieldCLimit(SavingsMode mode);

// ---- Entry checks ---------------------------------------------------------------------------

inline constexpr std::string_view kTextEnterInstalment = "積立金を入れて下さい。";
inline constexpr std::string_view kTextEnterMaturity = "満期額を入れて下さい。";
inline constexpr std::string_view kTextEnterPeriod = "期間を入れて下さい。";
inline constexpr std::string_view kTextPeriodOver100Years = "期間が100年を超過しています。";
inline constexpr std::string_view kTextPeriodOver50Years = "期間が50年を超過しています。";
// Number of instalments, an instalment above the target: the text of Enter in field C, and that of "=".
inline constexpr std::string_view kTextMaturityBelowInstalment = "満期額が積立金より少ないです。";
inline constexpr std::string_view kTextInstalmentAboveMaturity = "積立金が満期額より大きいです。";

// A refused entry: the message and the field ('A' or 'C') that is emptied and made active.
struct EntryRefusal {
  std::string_view text;
  char field;
  friend bool operator==(const EntryRefusal&, const EntryRefusal&) = default;
};

// The period limit (where a period is typed): over 100 years, 200 half-years or 600 months.
std::optional<std::string_view> periodLimit(PeriodUnit unit, double period);

// Enter in field A: a value of 0 is refused.
std::optional<EntryRefusal> fieldAEnterCheck(SavingsMode mode, double fieldA);

// Enter in field C: first the field A check (so that no plan is calculated without an amount),
// then field C: 0 refused, the period limit (a period), an instalment above the target (an
// instalment).
std::optional<EntryRefusal> fieldCEnterCheck(SavingsMode mode, PeriodUnit unit, double fieldA, double fieldC);

// "=": field A, then field C, then the period limit or the instalment above the target.
std::optional<EntryRefusal> equalsCheck(SavingsMode mode, PeriodUnit unit, double fieldA, double fieldC);

// ---- Records --------------------------------------------------------------------------------

// A slot of `MaturityList` (maturity mode). An empty slot holds zeros and no codes (`{}`, none of
// the named values).
struct MaturityRecord {
  double Instalment = 0;  // yen
  double AnnualRate = 0;  // percent as typed
  SavingsFrequency FrequencyCode{};
  PeriodUnit PeriodUnitCode{};
  std::int16_t PeriodCount = 0;  // in PeriodUnitCode units
  double MaturityAmount = 0;     // yen
  friend bool operator==(const MaturityRecord&, const MaturityRecord&) = default;
};

// A slot of `TargetInstalmentList` (target-instalment mode).
struct TargetInstalmentRecord {
  double MaturityAmount = 0;  // the target, yen
  double AnnualRate = 0;
  SavingsFrequency FrequencyCode{};
  PeriodUnit PeriodUnitCode{};
  std::int16_t PeriodCount = 0;
  double Instalment = 0;  // computed, yen
  friend bool operator==(const TargetInstalmentRecord&, const TargetInstalmentRecord&) = default;
};

// A slot of `TargetPeriodList` (target-period mode).
struct TargetPeriodRecord {
  double MaturityAmount = 0;  // the target, yen
  double AnnualRate = 0;
  double Instalment = 0;   // yen
  std::string PeriodText;  // the count with its leading blank and unit: " 96月"
  friend bool operator==(const TargetPeriodRecord&, const TargetPeriodRecord&) = default;
};

// Whether a maturity record holds a plan that can be tabulated.
bool holdsPlan(const MaturityRecord& record);

// How a list row is written: by an append (money grouped, zero empty), when 削除 moves a record
// up (as appended, except the instalment of a target-period record in plain digits), or by the redraw on a mode
// switch (every number in plain digits, zero as 0).
enum class RowForm { Appended, Moved, Redrawn };

// Grid columns 1 to 4 of a record's row.
using RowTexts = std::vector<std::string>;
RowTexts rowTexts(const MaturityRecord& record, RowForm form);
RowTexts rowTexts(const TargetInstalmentRecord& record, RowForm form);
RowTexts rowTexts(const TargetPeriodRecord& record, RowForm form);

// ---- Calculation ----------------------------------------------------------------------------

// The largest maturity amount the calculator accepts, yen.
inline constexpr double kSavingsMaturityLimit = 9999999999.0;
inline constexpr std::string_view kTextMaturityExceeded = "満期積立金が設定値超過";
inline constexpr std::string_view kTextTermOver50Years = "積立期間が５０年超過しています";
inline constexpr std::string_view kTextTermOver100Years = "積立期間が１００年超過しています";

// The interest of one period as a fraction of the instalment: the annual rate in percent over
// 1200, 200 or 100. Invalid argument (5) for another frequency.
double ratePerInstalment(SavingsFrequency frequency, double annualRate);

// The number of instalments of a period typed in `unit` units, as currency products. Invalid
// argument (5) for a pair that is not a plan.
Currency instalmentCount(SavingsFrequency frequency, PeriodUnit unit, Currency period);

// (P × n) + c with c = P × ((n + 1) × n) / 2 × r, as a currency sum converted to a double: a bound
// of the maturity amount. Formed in wider integers, so that a large instalment over a
// long period gives its (large) value rather than a currency overflow; an interest part far
// beyond any amount (above 1e30) comes back as infinity. Overflow (6) for a rate that makes it
// not a number.
double maturityEstimate(Currency P, Currency n, double r);

// What the three entry fields hold when the calculation starts.
struct SavingsInputs {
  SavingsMode mode = SavingsMode::Maturity;
  SavingsFrequency frequency = SavingsFrequency::Monthly;
  PeriodUnit unit = PeriodUnit::Years;
  Currency fieldA;  // the instalment (maturity mode) or the target (the other two)
  double annualRate = 0;
  Currency fieldC;  // the period, or the instalment in target-period mode
};

enum class SavingsOutcome {
  Calculated,
  MaturityExceeded,  // maturity mode: the estimate is above the limit; empty the three fields
  TermExceeded,      // target-period mode: too many instalments; empty the fields and the period results
};

struct SavingsResult {
  SavingsOutcome outcome = SavingsOutcome::Calculated;
  std::string_view refusal;  // the message of a refusal
  // Maturity and target-instalment modes: the maturity amount or the instalment, yen, and its
  // result text.
  double amount = 0;
  std::string amountText;
  // Target-period mode: the number of instalments, its unit, and the period in whole years and months.
  double count = 0;
  std::string countText;
  std::string_view countUnit;
  std::string yearsText;
  std::string monthsText;  // "０" for a yearly plan
  // The record of the mode's list (the others stay empty).
  MaturityRecord maturity;
  TargetInstalmentRecord targetInstalment;
  TargetPeriodRecord targetPeriod;
};

// The text of a result field: the number text with full-width digits (" １２０７８０").
std::string resultText(double v);

// The calculation of the savings screen for its current mode, with the limits tested before it.
// Raises RuntimeError: 6 for a value beyond a currency number or a double, 5 for a frequency and
// unit that are not a plan, 11 for a target-period instalment of 0.
SavingsResult Tumitatekeisan(const SavingsInputs& in);

// ---- Instalment table -----------------------------------------------------------------------

struct InstalmentRow {
  int Number = 0;         // i, 1 to N
  std::string DateText;   // " 2024/ 5", " 2024年1期", " 2024年"
  int Remaining = 0;      // N + 1 − i
  double Instalment = 0;  // P
  double Interest = 0;    // what instalment i earns up to maturity, yen
  double Balance = 0;     // after instalment i, yen
};

struct InstalmentTable {
  // The summary captions: frequency, instalment, rate, period, count, maturity amount. All empty
  // for a slot that holds no plan.
  std::string FrequencyText;
  std::string InstalmentText;
  std::string RateText;
  std::string PeriodText;
  std::string CountText;
  std::string MaturityText;
  std::vector<InstalmentRow> rows;  // N rows; none for a slot that holds no plan
};

// The table of a maturity record, instalment 1 in startYear/startMonth. Row i earns
// floor((P × (N − i + 1)) × r) and the balance grows by (B + P) + I, so the last balance is the
// record's maturity amount.
InstalmentTable instalmentTable(const MaturityRecord& record, int startYear, int startMonth);

}  // namespace kinrido
