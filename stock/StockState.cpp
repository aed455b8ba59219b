#include "stock/StockState.h"

namespace stock {

StockState State;

}  // namespace stock
