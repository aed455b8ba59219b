#include "deposit/records.h"

namespace deposit {

DepositRecordArrays DepositRecords;
int DepositRecordCount = 0;

}  // namespace deposit
