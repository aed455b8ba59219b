// The deposit calculator's last ten results: a program-wide ring of records (slots 1 to 10;
// slot 0 unused) and the slot written last.
#pragma once

#include <string>

#include "core/records.h"

namespace deposit {

struct DepositRecord {
  std::string KindText;  // "年複" ... "日単"; "" when empty
  double Principal = 0;
  double AnnualRate = 0;
  int Periods = 0;
  double Interest = 0;
};

extern kinrido::RecordRing<DepositRecord> DepositRecords;
// The ring's count under its program-wide name.
extern int& DepositRecordCount;

}  // namespace deposit
