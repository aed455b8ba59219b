// Loan repayment calculation: a loan split into a monthly part and a half-yearly bonus part, each
// repaid by equal payment, equal principal or add-on, with whole-yen instalments rounded down and
// the rounding remainder of each part in its first or its last instalment. `Hensaikeisan` gives
// the first payments, the total and its ratio to the loan, and the record the calculator keeps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace kinrido {

// Kind texts of the loan records, by `RepaymentKind` "A", "B", "C".
inline constexpr std::string_view kKindTextEqualPayment = " 元利";
inline constexpr std::string_view kKindTextEqualPrincipal = " 元金";
inline constexpr std::string_view kKindTextAddOn = "ｱﾄﾞｵﾝ";

// The largest total repayment the calculator accepts, yen.
inline constexpr double kLoanTotalLimit = 9999999999.0;

// The unit of the period the calculator is given.
enum class LoanTermUnit { Years, Months };

// Which instalment of each part takes its rounding remainders.
enum class RemainderInstalment { First, Last };

// One slot of the `LoanList` (the calculator keeps slots 1 to 10). A slot never written or
// cleared holds empty texts and zeros.
struct LoanListRow {
  std::string Kind;                  // kKindText...; "" for an empty slot
  double Amount = 0;                 // loan amount, yen
  double BonusPart = 0;              // share repaid by bonus instalments, yen
  double Rate = 0;                   // annual rate, percent as typed
  std::int16_t Period = 0;           // in PeriodUnit
  std::string PeriodUnit;            // "A" years, "B" months
  std::int16_t FirstBonusMonth = 0;  // 1 to 6: the payment of the first bonus instalment
  double FirstPayment = 0;           // first monthly payment, yen
  double FirstBonusPayment = 0;      // first bonus payment, yen
  double Total = 0;                  // total repayment, yen
};

// The inputs of one calculation as the calculator screen holds them.
struct LoanInputs {
  Currency LoanAmount;
  Currency LoanBonusPart;                // not above LoanAmount (the screen refuses it)
  double LoanRate = 0;                   // annual rate in percent
  std::int16_t LoanPeriod = 0;           // not above 50 years or 600 months (the screen refuses it)
  LoanTermUnit LoanPeriodUnit = LoanTermUnit::Years;
  std::int16_t LoanFirstBonusMonth = 6;  // 1 to 6
  std::string RepaymentKind = "A";       // "A" equal payment, "B" equal principal, "C" add-on
  RemainderInstalment LoanRemainderMode = RemainderInstalment::Last;
};

enum class LoanOutcome {
  Calculated,  // show the results; record `row`
  ZeroInput,   // loan or period 0: show "０" three times and "＊＊＊＊＊＊"; record `row`
  Exceeded,    // total above kLoanTotalLimit: refuse with "計算値が超過しました", record nothing
};

// The results of one calculation. When Exceeded, the payments and the total are those refused
// (nothing is shown) and `row` holds the inputs only.
struct LoanResult {
  LoanOutcome outcome = LoanOutcome::ZeroInput;
  double firstPayment = 0;       // first monthly payment, yen
  double firstBonusPayment = 0;  // first bonus payment, yen; 0 without a bonus part
  double total = 0;              // total repayment, yen
  double ratio = 0;              // floor(total / loan × 100), percent; 0 unless Calculated
  int monthlyCount = 0;          // monthly instalments
  int bonusCount = 0;            // bonus instalments (also without a bonus part)
  LoanListRow row;               // the record of this result (zero amounts for ZeroInput)
};

// The loan calculation. Raises RuntimeError: 11 (division by zero) for a bonus part without a
// bonus instalment or a rate too small to change 1 + r, 6 (overflow) for amounts beyond a double,
// 5 (invalid argument) for a kind that is none of the codes above. The record's PeriodUnit is "A"
// for years, "B" for months.
LoanResult Hensaikeisan(const LoanInputs& in);

// The kind text of `RepaymentKind` "A", "B" or "C"; "" for any other code.
std::string_view loanKindText(std::string_view repaymentKind);

}  // namespace kinrido
