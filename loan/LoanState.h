// Program-wide state of the loan calculator: its record list `LoanList` (slots 1 to 10; slot 0
// is never used), the slot written last, the row chosen for the schedule screens, and where the
// rounding remainders go. Only the loan calculator writes them; its comparison, schedule and
// yearly summary screens read them at every activation. They live as long as the program.
#pragma once

#include <string>

#include "core/loan.h"
#include "core/records.h"

namespace loan {

inline constexpr int kLoanListSlots = 10;

// Slot i belongs to grid row i of the calculator; an unused slot holds empty texts and zeros.
extern kinrido::RecordRing<kinrido::LoanListRow> LoanList;
// The slot written last, 0 to 10: the ring's count under its program-wide name.
extern int& LoanListCount;
// The grid row chosen for the monthly schedule and the yearly summary, 0 to 10.
extern int LoanSelectedRow;
// "A": rounding remainders in the first instalment; any other value: in the last.
extern std::string LoanRemainderMode;

// The row at LoanSelectedRow; subscript out of range (9) outside the slots 0 to 10.
const kinrido::LoanListRow& selectedLoan();

}  // namespace loan
