#include "deposit/records.h"

namespace deposit {

DepositState State;

}  // namespace deposit
