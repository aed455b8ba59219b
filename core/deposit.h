// Deposit interest: compound or simple, by year, half-year, month or day, in whole yen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/numbers.h"

namespace kinrido {

// One calculation kind: "A" to "D" compound, "E" to "H" simple.
struct DepositKind {
  char CalcKind;
  std::string_view Caption;     // kind button
  std::string_view PeriodUnit;  // unit shown beside the periods field
  std::string_view KindText;    // record list and comparison table
  int PeriodsPerYear;           // the per-period rate is the annual rate divided by this
  bool Compound;
};

// In button order ("+" steps through them and back to "A").
inline constexpr std::array<DepositKind, 8> DepositKinds = {{
    {'A', "年複利", "（年）", "年複", 1, true},
    {'B', "期複利", "（期）", "期複", 2, true},
    {'C', "月複利", "（月）", "月複", 12, true},
    {'D', "日複利", "（日）", "日複", 365, true},
    {'E', "年単利", "（年）", "年単", 1, false},
    {'F', "期単利", "（期）", "期単", 2, false},
    {'G', "月単利", "（月）", "月単", 12, false},
    {'H', "日単利", "（日）", "日単", 365, false},
}};

// The kind of a CalcKind code; invalid argument (5) for a code outside "A" to "H".
const DepositKind& depositKind(char calcKind);

// Largest total of principal and interest the calculator shows, in yen.
inline constexpr double kDepositTotalLimit = 9999999999.0;

struct DepositResult {
  double Interest = 0;      // whole yen
  double Total = 0;         // principal plus interest, whole yen
  double Ratio = 0;         // total as % of the principal, two decimals rounded down
  bool ZeroInput = false;   // rate, principal or periods was 0: interest 0, ratio 0, total = the
                            // principal; the ratio field shows "＊＊＊＊＊＊"; no limit test
  bool LimitExceeded = false;  // total above kDepositTotalLimit: show "計算値が超過しました",
                               // empty the entries, keep the results, record nothing
};

// The arithmetic of one deposit calculation. Overflow (6) when the compound factor or a result is
// too large for a double or a currency number; invalid argument (5) for an unknown kind.
DepositResult calculateDeposit(char calcKind, Currency enteredPrincipal, double enteredRate,
                               std::int16_t enteredPeriods);

}  // namespace kinrido
