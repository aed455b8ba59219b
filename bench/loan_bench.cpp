// Loan calculation and repayment schedule timings.
#include <benchmark/benchmark.h>

#include "core/loan.h"
#include "core/schedule.h"

using namespace kinrido;

namespace {

// 30,000,000 yen with 10,000,000 by bonus, 2.5 %, 35 years (420 and 70 instalments).
LoanInputs thirtyFiveYears(const char* kind, RemainderInstalment mode) {
  // Fields not set here keep the LoanInputs defaults.
  LoanInputs in;
  in.LoanAmount = Currency::fromDouble(30000000);
  in.LoanBonusPart = Currency::fromDouble(10000000);
  in.LoanRate = 2.5;
  in.LoanPeriod = 35;
  in.RepaymentKind = kind;
  in.LoanRemainderMode = mode;
  return in;
}

// Every round runs the whole calculation from the inputs. DoNotOptimize keeps the result from
// being discarded. The call is qualified because this function's own name would otherwise shadow
// kinrido::Hensaikeisan.
void Hensaikeisan(benchmark::State& state, const char* kind, RemainderInstalment mode) {
  const LoanInputs in = thirtyFiveYears(kind, mode);
  for (auto _ : state) benchmark::DoNotOptimize(kinrido::Hensaikeisan(in));
}
// Registers one benchmark per kind code and remainder mode. Kind "C" is timed only with the
// last-instalment mode.
BENCHMARK_CAPTURE(Hensaikeisan, EqualPayment, "A", RemainderInstalment::Last);
BENCHMARK_CAPTURE(Hensaikeisan, EqualPaymentFirst, "A", RemainderInstalment::First);
BENCHMARK_CAPTURE(Hensaikeisan, EqualPrincipal, "B", RemainderInstalment::Last);
BENCHMARK_CAPTURE(Hensaikeisan, EqualPrincipalFirst, "B", RemainderInstalment::First);
BENCHMARK_CAPTURE(Hensaikeisan, AddOn, "C", RemainderInstalment::Last);

// 600 monthly payments (50 years) with 100 bonus instalments.
void Schedule600(benchmark::State& state, const char* kind) {
  // The loan row is computed once outside the loop, so only RepaymentSchedule is timed, with the
  // same fixed start arguments in every round.
  LoanInputs in = thirtyFiveYears(kind, RemainderInstalment::Last);
  in.LoanPeriod = 50;
  const LoanListRow row = kinrido::Hensaikeisan(in).row;
  for (auto _ : state) benchmark::DoNotOptimize(RepaymentSchedule(row, RemainderInstalment::Last, 2026, 4));
}
BENCHMARK_CAPTURE(Schedule600, EqualPayment, "A");
BENCHMARK_CAPTURE(Schedule600, EqualPrincipal, "B");
BENCHMARK_CAPTURE(Schedule600, AddOn, "C");

// Both the row and the schedule are built before the loop, so only YearlySummary is timed.
void YearlySummary51(benchmark::State& state) {
  LoanInputs in = thirtyFiveYears("A", RemainderInstalment::Last);
  in.LoanPeriod = 50;
  const LoanListRow row = kinrido::Hensaikeisan(in).row;
  const auto schedule = RepaymentSchedule(row, RemainderInstalment::Last, 2026, 4);
  for (auto _ : state) benchmark::DoNotOptimize(YearlySummary(schedule, row.Amount));
}
BENCHMARK(YearlySummary51);

}  // namespace
