// Repayment schedule of one loan record: one row per monthly payment with the principal and
// interest of the monthly instalment and of the bonus instalment that falls in that month, the
// balance and the running totals; and its summary by calendar year.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/loan.h"

namespace kinrido {

inline constexpr int kMaxPayments = 600;       // capacity of a schedule
inline constexpr int kMaxSummaryYears = 60;    // capacity of a yearly summary

struct ScheduleRow {
  std::int16_t PaymentNo = 0;     // k, 1 to N
  std::int16_t PaymentYear = 0;   // calendar year of payment k
  std::int16_t PaymentMonth = 0;  // calendar month of payment k, 1 to 12
  std::string YearMonthLabel;     // number texts of year and month joined by "/": " 2026/ 11"
  double MonthlyPrincipal = 0;
  double MonthlyInterest = 0;
  double PeriodPrincipal = 0;  // bonus instalment's principal; 0 in months without one
  double PeriodInterest = 0;   // bonus instalment's interest; 0 in months without one
  double MonthTotal = 0;
  double LoanBalance = 0;          // owed after this payment
  double CumulativePrincipal = 0;  // principal repaid up to this payment
  double CumulativeRepaid = 0;     // everything repaid up to this payment
};

// The schedule of a record: rows for payments 1 to N, payment 1 in startYear/startMonth.
// Each part's rounding remainders go to the instalment remainderMode names (equal payment at
// rate 0: always the last). A record whose kind or period unit is not one of the calculator's
// (an emptied slot) gives an empty schedule. Raises RuntimeError: 9 for more than kMaxPayments
// payments, 6 for a period beyond 16-bit counts, 11 for a bonus part without a bonus instalment.
std::vector<ScheduleRow> RepaymentSchedule(const LoanListRow& row, RemainderInstalment remainderMode,
                                           int startYear, int startMonth);

struct YearlySummaryRow {
  std::int16_t CalendarYear = 0;
  double MonthlyPrincipalYear = 0;
  double MonthlyInterestYear = 0;
  double PeriodPrincipalYear = 0;
  double PeriodInterestYear = 0;
  double YearTotal = 0;
  double YearEndBalance = 0;       // owed after the year's last payment
  double CumulativePrincipal = 0;  // principal repaid up to the end of the year
  double CumulativeRepaid = 0;     // everything repaid up to the end of the year
};

// The schedule's payments summed by calendar year, in ascending years (SummaryYearCount rows;
// none for an empty schedule). loanAmount is the record's loan, from which the balance counts
// down. Raises RuntimeError 9 beyond kMaxSummaryYears years.
std::vector<YearlySummaryRow> YearlySummary(std::span<const ScheduleRow> schedule,
                                            double loanAmount);

}  // namespace kinrido
