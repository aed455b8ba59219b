// The deposit calculator's last ten results: parallel program-wide arrays indexed 1 to 10
// (slot 0 unused) and the slot written last.
#pragma once

#include <array>
#include <string>

namespace deposit {

struct DepositRecordArrays {
  std::array<std::string, 11> KindText{};  // "年複" ... "日単"; "" when empty
  std::array<double, 11> Principal{};
  std::array<double, 11> AnnualRate{};
  std::array<int, 11> Periods{};
  std::array<double, 11> Interest{};
};

extern DepositRecordArrays DepositRecords;
extern int DepositRecordCount;

}  // namespace deposit
