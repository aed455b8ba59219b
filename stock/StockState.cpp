#include "stock/StockState.h"

namespace stock {

frames::CalculatorState Form6State;
kinrido::RecordRing<kinrido::StockRecord> StockRecordTable;
int& StockRecordIndex = StockRecordTable.count();
kinrido::StockInputs StockInputs;
std::int32_t HoldingDays = 0;
kinrido::StockFieldValues FieldValues;

}  // namespace stock
