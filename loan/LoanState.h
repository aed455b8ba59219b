// Program-wide state of the loan calculator: its record list `LoanList` (slots 1 to 10; slot 0
// is never used) with the slot written last, the row chosen for the schedule screens, where the
// rounding remainders go, the inputs of the last calculation, and the states of the calculator,
// schedule, yearly summary and comparison screens. Only the loan calculator writes the list and
// the inputs; its comparison, schedule and yearly summary screens read them at every activation.
// All of it lives as long as the program; the reset assigns `{}`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/loan.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/schedule.h"
#include "frames/CalculatorScreen.h"
#include "frames/ComparisonScreen.h"

namespace loan {

inline constexpr int kLoanListSlots = 10;

struct LoanState {
  // Slot i belongs to grid row i of the calculator; an unused slot holds empty texts and zeros.
  kinrido::RecordRing<kinrido::LoanListRow> LoanList;
  // The slot written last, 0 to 10.
  int LoanListCount() const { return LoanList.count(); }
  // The grid row chosen for the monthly schedule and the yearly summary, 0 to 10.
  int LoanSelectedRow = 0;
  // Which instalment takes the rounding remainders; the last until the user switches it.
  kinrido::RemainderInstalment LoanRemainderMode = kinrido::RemainderInstalment::Last;

  // Form3's screen state (the load resets it). Kind is `RepaymentKind`.
  frames::CalculatorState Form3State;
  // The narrow values of the four fields, set only when a calculation passes its checks; the
  // load leaves them as they are, so a recalculation after a reload uses the last request's
  // inputs.
  kinrido::Currency LoanAmount;
  kinrido::Currency LoanBonusPart;
  double LoanRate = 0;
  std::int16_t LoanPeriod = 0;
  // The period's unit (the load sets years) and the month (1 to 6) of the first bonus
  // instalment. Only Form3 writes them.
  kinrido::LoanTermUnit LoanPeriodUnit = kinrido::LoanTermUnit::Years;
  std::int16_t LoanFirstBonusMonth = 0;
  // True while the remainder-mode command recalculates: nothing is recorded then.
  bool RecalcOnly = false;

  // Form4: the schedule of the last recompute and the grid row count kept for the whole-grid
  // copy.
  std::vector<kinrido::ScheduleRow> Form4Schedule;
  std::int16_t ScheduleRowCount = 0;

  // Chart mode, base row and comparisons of Form5.
  frames::ComparisonState Form5State;

  // Form15: the schedule and the yearly summary of the last recompute, and the grid row count
  // kept for the whole-grid copy.
  std::vector<kinrido::ScheduleRow> Form15Schedule;
  std::vector<kinrido::YearlySummaryRow> YearlySummaryRows;
  std::int16_t SummaryRowCount = 0;
};

extern LoanState State;

// The row at LoanSelectedRow; subscript out of range (9) outside the slots 0 to 10.
const kinrido::LoanListRow& selectedLoan();

}  // namespace loan
