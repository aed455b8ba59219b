#include "deposit/records.h"

namespace deposit {

kinrido::RecordRing<DepositRecord> DepositRecords;
int& DepositRecordCount = DepositRecords.count();

}  // namespace deposit
