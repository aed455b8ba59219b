#include "core/schedule.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/yen.h"

namespace kinrido {

namespace {

// Principal and interest of each instalment of one part, 1-based.
struct Instalments {
  std::array<double, kMaxPayments + 1> principal;
  std::array<double, kMaxPayments + 1> interest;
};

// Adds the part's rounding remainders to instalment s.
void addRemainders(Instalments& out, int s, double remainderPrincipal, double remainderInterest) {
  out.principal[s] = remainderPrincipal + out.principal[s];
  out.interest[s] = remainderInterest + out.interest[s];
}

// Equal payment: the floored level instalment floor(J), its principal the part of J above the
// interest on the balance; at rate 0 every instalment is floor(P / n) and the last takes the rest.
void equalPayment(double P, int n, double r, bool remainderFirst, Instalments& out) {
  if (r == 0.0) {
    const double e = floorYen(divide(P, n));
    for (int k = 1; k <= n; ++k) {
      out.principal[k] = e;
      out.interest[k] = 0;
    }
    // principal_n = (P + e) − n × e
    out.principal[n] = (P + e) - n * e;
    return;
  }
  // J = (r / (1 − (1 + r)^(−n))) × P
  const double q = checked(std::pow(1.0 + r, -static_cast<double>(n)));
  const double J = checked(divide(r, 1.0 - q) * P);
  // T = floor(J × n); I = T − P
  const double T = floorYen(checked(J * n));
  const double I = T - P;
  const double level = floorYen(J);
  double b = P;
  double sumPrincipal = 0;
  double sumInterest = 0;
  for (int k = 1; k <= n; ++k) {
    // principal_k = floor(J − r × b_(k−1)); interest_k = floor(J) − principal_k
    const double principal = floorYen(J - r * b);
    const double interest = level - principal;
    out.principal[k] = principal;
    out.interest[k] = interest;
    b = b - principal;
    sumPrincipal += principal;
    sumInterest += interest;
  }
  // principal_s = (P + principal_s) − S_P; interest_s = (I + interest_s) − S_I
  const int s = remainderFirst ? 1 : n;
  out.principal[s] = (P + out.principal[s]) - sumPrincipal;
  out.interest[s] = (I + out.interest[s]) - sumInterest;
}

// Equal principal: floor(e) of principal each time, interest on the c instalments still owed.
void equalPrincipal(double P, int n, double r, bool remainderFirst, Instalments& out) {
  const double e = divide(P, n);
  const double level = floorYen(e);
  double T = 0;
  double sumPrincipal = 0;
  double sumInterest = 0;
  for (int k = 1; k <= n; ++k) {
    const double c = (n - k) + 1;
    // interest_k = floor((c × r) × e); T = T + floor(((e × c) × r) + e)
    const double interest = floorYen((c * r) * e);
    out.principal[k] = level;
    out.interest[k] = interest;
    T = T + floorYen(((e * c) * r) + e);
    sumPrincipal += level;
    sumInterest += interest;
  }
  checked(T + sumInterest);  // an instalment that overflowed leaves a sum infinite or NaN
  // As the calculator does, instalments that fall short of the principal (too little interest
  // to carry a yen per instalment) still repay the whole part.
  if (T < P) T = P;
  // R_P = P − S_P; R_I = (T − P) − S_I
  addRemainders(out, remainderFirst ? 1 : n, P - sumPrincipal, (T - P) - sumInterest);
}

// Add-on: interest on the whole part with every instalment.
void addOn(double P, int n, double r, bool remainderFirst, Instalments& out) {
  // a = r × P; e = P / n
  const double a = checked(r * P);
  const double e = divide(P, n);
  // T = floor((a + e) × n); I = T − P
  const double T = floorYen(checked((a + e) * n));
  const double I = T - P;
  const double principal = floorYen(e);
  const double interest = floorYen(a);
  for (int k = 1; k <= n; ++k) {
    out.principal[k] = principal;
    out.interest[k] = interest;
  }
  // R_P = P − floor(e) × n; R_I = I − floor(a) × n
  addRemainders(out, remainderFirst ? 1 : n, P - principal * n, I - interest * n);
}

using Method = void (*)(double P, int n, double r, bool remainderFirst, Instalments& out);

Method methodOf(std::string_view kind) {
  if (kind == kKindTextEqualPayment) return equalPayment;
  if (kind == kKindTextEqualPrincipal) return equalPrincipal;
  if (kind == kKindTextAddOn) return addOn;
  return nullptr;
}

// A 16-bit count, overflow beyond.
int count16(int v) {
  if (v < -32768 || v > 32767) throw RuntimeError(kOverflow);
  return v;
}

// Number text of a whole number at p: a blank or "-", then its digits; returns the end.
char* putNumberText(char* p, int v) {
  *p++ = v < 0 ? '-' : ' ';
  return std::to_chars(p, p + 11, v < 0 ? -v : v).ptr;
}

// The number texts of year and month joined by "/": " 2026/ 11".
void setYearMonthLabel(std::string& label, int year, int month) {
  char buf[32];
  char* end = putNumberText(buf, year);
  *end++ = '/';
  end = putNumberText(end, month);
  label.assign(buf, end);
}

}  // namespace

std::vector<ScheduleRow> RepaymentSchedule(const LoanListRow& row, RemainderInstalment remainderMode,
                                           int startYear, int startMonth) {
  const Method method = methodOf(row.Kind);
  if (method == nullptr) return {};  // an emptied slot: nothing to repay

  const int p = row.Period;
  const int g = row.FirstBonusMonth;
  int N = 0;
  int Nb = 0;
  if (row.PeriodUnit == "A") {
    N = count16(12 * p);
    Nb = count16(2 * p);
  } else if (row.PeriodUnit == "B") {
    N = p;
    Nb = p / 6 + (g <= p % 6 ? 1 : 0);
  } else {
    return {};
  }
  if (N > kMaxPayments) throw RuntimeError(kSubscriptOutOfRange);
  if (N <= 0) return {};

  const double L = row.Amount;
  const double B = row.BonusPart;
  const double Pm = L - B;
  const double Pb = B;
  const double rm = row.Rate / 1200.0;
  const double rb = row.Rate / 200.0;
  const bool remainderFirst = remainderMode == RemainderInstalment::First;

  std::vector<ScheduleRow> rows;
  rows.reserve(static_cast<std::size_t>(N));

  // Payment 1 falls in the start month itself.
  int y = startYear;
  int m = startMonth - 1;
  for (int k = 1; k <= N; ++k) {
    m += 1;
    if (m > 12) {
      m = 1;
      y = count16(y + 1);
    }
    ScheduleRow& r = rows.emplace_back();
    r.PaymentNo = static_cast<std::int16_t>(k);
    r.PaymentYear = static_cast<std::int16_t>(count16(y));
    r.PaymentMonth = static_cast<std::int16_t>(m);
    setYearMonthLabel(r.YearMonthLabel, y, m);
  }

  if (B > 0) {
    Instalments bonus;
    method(Pb, Nb, rb, remainderFirst, bonus);
    // Bonus instalment j falls in payment 6(j − 1) + g.
    for (int j = 1; j <= Nb; ++j) {
      const int k = 6 * j - (6 - g);
      if (k < 1 || k > N) throw RuntimeError(kSubscriptOutOfRange);
      rows[static_cast<std::size_t>(k - 1)].PeriodPrincipal = bonus.principal[j];
      rows[static_cast<std::size_t>(k - 1)].PeriodInterest = bonus.interest[j];
    }
  }
  Instalments monthly;
  method(Pm, N, rm, remainderFirst, monthly);

  double balance = L;
  double cumulativePrincipal = 0;
  double cumulativeRepaid = 0;
  for (int k = 1; k <= N; ++k) {
    ScheduleRow& r = rows[static_cast<std::size_t>(k - 1)];
    r.MonthlyPrincipal = monthly.principal[k];
    r.MonthlyInterest = monthly.interest[k];
    // MonthTotal = ((MonthlyInterest + MonthlyPrincipal) + PeriodPrincipal) + PeriodInterest
    r.MonthTotal = ((r.MonthlyInterest + r.MonthlyPrincipal) + r.PeriodPrincipal) + r.PeriodInterest;
    // LoanBalance = (previous − MonthlyPrincipal) − PeriodPrincipal
    balance = (balance - r.MonthlyPrincipal) - r.PeriodPrincipal;
    // CumulativePrincipal = (previous + MonthlyPrincipal) + PeriodPrincipal
    cumulativePrincipal = (cumulativePrincipal + r.MonthlyPrincipal) + r.PeriodPrincipal;
    // CumulativeRepaid = MonthTotal + previous
    cumulativeRepaid = r.MonthTotal + cumulativeRepaid;
    r.LoanBalance = balance;
    r.CumulativePrincipal = cumulativePrincipal;
    r.CumulativeRepaid = cumulativeRepaid;
  }
  return rows;
}

std::vector<YearlySummaryRow> YearlySummary(std::span<const ScheduleRow> schedule,
                                            double loanAmount) {
  std::vector<YearlySummaryRow> years;
  if (schedule.empty()) return years;
  const int count = schedule.back().PaymentYear - schedule.front().PaymentYear + 1;
  if (count > kMaxSummaryYears) throw RuntimeError(kSubscriptOutOfRange);
  years.reserve(static_cast<std::size_t>(count));

  // Payments are in calendar order, so each year's payments follow one another.
  for (const ScheduleRow& payment : schedule) {
    if (years.empty() || years.back().CalendarYear != payment.PaymentYear) {
      years.push_back(YearlySummaryRow{});
      years.back().CalendarYear = payment.PaymentYear;
    }
    YearlySummaryRow& y = years.back();
    y.MonthlyPrincipalYear += payment.MonthlyPrincipal;
    y.MonthlyInterestYear += payment.MonthlyInterest;
    y.PeriodPrincipalYear += payment.PeriodPrincipal;
    y.PeriodInterestYear += payment.PeriodInterest;
    y.YearTotal += payment.MonthTotal;
  }

  double balance = loanAmount;
  double cumulativePrincipal = 0;
  double cumulativeRepaid = 0;
  for (YearlySummaryRow& y : years) {
    // YearEndBalance = (previous − MonthlyPrincipalYear) − PeriodPrincipalYear, from L
    balance = (balance - y.MonthlyPrincipalYear) - y.PeriodPrincipalYear;
    // CumulativePrincipal = (MonthlyPrincipalYear + previous) + PeriodPrincipalYear
    cumulativePrincipal = (y.MonthlyPrincipalYear + cumulativePrincipal) + y.PeriodPrincipalYear;
    // CumulativeRepaid = YearTotal + previous
    cumulativeRepaid = y.YearTotal + cumulativeRepaid;
    y.YearEndBalance = balance;
    y.CumulativePrincipal = cumulativePrincipal;
    y.CumulativeRepaid = cumulativeRepaid;
  }
  return years;
}

}  // namespace kinrido
