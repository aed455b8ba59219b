#include "loan/LoanState.h"

namespace loan {

kinrido::RecordRing<kinrido::LoanListRow> LoanList;
int& LoanListCount = LoanList.count();
int LoanSelectedRow = 0;
std::string LoanRemainderMode;

const kinrido::LoanListRow& selectedLoan() {
  if (LoanSelectedRow < 0 || LoanSelectedRow > kLoanListSlots) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  return LoanList[static_cast<std::size_t>(LoanSelectedRow)];
}

}  // namespace loan
