/*
 * Supplies the savings calculator's rules and numbers: which frequency and period-unit pairs form
 * a plan, how the buttons cycle through them, the checks on entered fields, the texts of result
 * rows, and the three calculations in Tumitatekeisan. Tumitatekeisan turns the annual rate into a
 * rate per instalment and the period into a count of instalments, then computes a maturity amount,
 * an instalment for a target, or the number of instalments that reaches a target. Currency
 * arithmetic runs on ten-thousandths, widened to 128 bits where products could overflow.
 * instalmentTable spreads a maturity record over one row per instalment, with dates counted from a
 * start month.
 */
#include "core/savings.h"

#include <cmath>

#include "core/text.h"

namespace kinrido {

namespace {

// Currency numbers and their products in 128 bits, counted in ten-thousandths as Currency is.
using Wide = __int128;

// Currency counts ten-thousandths, so 1 is held as 10000 and a product of two currency numbers
// carries 10^8.
constexpr std::int64_t kScale = 10000;

// whole(6) is Currency::fromScaled(60000).
Currency whole(std::int64_t v) { return Currency::fromScaled(v * kScale); }

// p / d rounded to the nearest whole number, halves to even.
Wide roundedQuotient(Wide p, Wide d) {
  // Division truncates toward zero, so q is p / d rounded toward zero and the step moves it one
  // away from zero. Example: p = 35, d = 10 gives q = 3, twice = 10 = d and q odd, so 4; p = 25
  // stays 2; p = -35 gives -4.
  Wide q = p / d;
  const Wide rem = p % d;
  const Wide twice = (rem < 0 ? -rem : rem) * 2;
  const Wide step = p < 0 ? -1 : 1;
  if (twice > d || (twice == d && q % 2 != 0)) q += step;
  return q;
}

// The product of two currency numbers, exact to four decimals (halves to even), in ten-thousandths.
Wide wideProduct(Wide a, Wide b) {
  Wide p;
  // The raw product overflowing 128 bits is an overflow error rather than a wrapped value.
  if (__builtin_mul_overflow(a, b, &p)) throw RuntimeError(kOverflow);
  // Dividing by kScale brings the 10^8 product back to ten-thousandths: 1.5 × 2.5 is 15000 × 25000
  // = 375000000, then 37500, that is 3.75.
  return roundedQuotient(p, kScale);
}

Currency narrow(Wide v) {
  // A Currency holds a 64-bit count, so anything outside that range is an overflow error.
  if (v < INT64_MIN || v > INT64_MAX) throw RuntimeError(kOverflow);
  return Currency::fromScaled(static_cast<std::int64_t>(v));
}

// The currency product a × b; overflow error outside the currency range.
Currency times(Currency a, Currency b) { return narrow(wideProduct(a.scaled(), b.scaled())); }

double wideToDouble(Wide v) { return static_cast<double>(v) / static_cast<double>(kScale); }

}  // namespace

using Mode = SavingsMode;
using Frequency = SavingsFrequency;
using Unit = PeriodUnit;

// The period unit may not be finer than the frequency: yearly instalments over months is no plan.
// The final return is reached only for a value outside the three frequencies.
bool isSavingsPlan(Frequency frequency, Unit unit) {
  switch (frequency) {
    case Frequency::Monthly: return unit == Unit::Months || unit == Unit::HalfYears || unit == Unit::Years;
    case Frequency::HalfYearly: return unit == Unit::HalfYears || unit == Unit::Years;
    case Frequency::Yearly: return unit == Unit::Years;
  }
  return false;
}

std::string_view frequencyCaption(Frequency frequency) {
  switch (frequency) {
    case Frequency::Monthly: return "毎　 月";
    case Frequency::HalfYearly: return "毎　 期";
    case Frequency::Yearly: return "毎　 年";
  }
  return {};
}

std::string_view unitButtonCaption(Unit unit) {
  switch (unit) {
    case Unit::Months: return "（月）";
    case Unit::HalfYears: return "（期）";
    case Unit::Years: return "（年）";
  }
  return {};
}

std::string_view unitText(Unit unit) {
  switch (unit) {
    case Unit::Months: return "月";
    case Unit::HalfYears: return "期";
    case Unit::Years: return "年";
  }
  return {};
}

std::string_view unitText(Frequency frequency) {
  switch (frequency) {
    case Frequency::Monthly: return unitText(Unit::Months);
    case Frequency::HalfYearly: return unitText(Unit::HalfYears);
    case Frequency::Yearly: return unitText(Unit::Years);
  }
  return {};
}

// Cycles Monthly, HalfYearly, Yearly, Monthly, moving the unit to one the new frequency allows;
// the last member is true exactly when the unit had to change, as when Monthly with Months becomes
// HalfYearly with HalfYears.
FrequencyStep nextFrequency(Frequency frequency, Unit unit) {
  switch (frequency) {
    case Frequency::Monthly:
      return {Frequency::HalfYearly, unit == Unit::Months ? Unit::HalfYears : unit, unit == Unit::Months};
    case Frequency::HalfYearly: return {Frequency::Yearly, Unit::Years, unit != Unit::Years};
    case Frequency::Yearly: break;
  }
  return {Frequency::Monthly, unit, false};
}

// Cycles the units the frequency allows: Months, HalfYears, Years under Monthly; HalfYears and
// Years under HalfYearly; only Years under Yearly.
Unit nextPeriodUnit(Frequency frequency, Unit unit) {
  if (frequency == Frequency::Monthly)
    return unit == Unit::Months ? Unit::HalfYears : unit == Unit::HalfYears ? Unit::Years : Unit::Months;
  if (frequency == Frequency::HalfYearly) return unit == Unit::HalfYears ? Unit::Years : Unit::HalfYears;
  return Unit::Years;
}

int fieldCLimit(Mode mode) { return mode == Mode::TargetPeriod ? 10 : 3; }

// 200 half-years and 100 years are the same span and share a text; 600 months is 50 years.
std::optional<std::string_view> periodLimit(Unit unit, double period) {
  if ((unit == Unit::Years && period > 100) || (unit == Unit::HalfYears && period > 200))
    return kTextPeriodOver100Years;
  if (unit == Unit::Months && period > 600) return kTextPeriodOver50Years;
  return std::nullopt;
}

// A zero field A is refused with the text asking for whatever A holds in this mode; the letter
// names the field to return to.
std::optional<EntryRefusal> fieldAEnterCheck(Mode mode, double fieldA) {
  if (fieldA == 0)
    return EntryRefusal{mode == Mode::Maturity ? kTextEnterInstalment : kTextEnterMaturity, 'A'};
  return std::nullopt;
}

namespace {

// The checks of field C shared by Enter and "="; `aboveTarget` is the text of an instalment
// above the target when the number of instalments is calculated.
std::optional<EntryRefusal> fieldCCheck(Mode mode, Unit unit, double fieldA, double fieldC,
                                        std::string_view aboveTarget) {
  // In target-period mode field C is the instalment and may not exceed the target in A; in the
  // other modes it is the period, held to periodLimit.
  if (fieldC == 0)
    return EntryRefusal{mode == Mode::TargetPeriod ? kTextEnterInstalment : kTextEnterPeriod, 'C'};
  if (mode == Mode::TargetPeriod) {
    if (fieldC > fieldA) return EntryRefusal{aboveTarget, 'C'};
  } else if (auto text = periodLimit(unit, fieldC)) {
    return EntryRefusal{*text, 'C'};
  }
  return std::nullopt;
}

}  // namespace

// Enter and "=" run the same checks, field A first, and differ only in the text for an instalment
// above the target.
std::optional<EntryRefusal> fieldCEnterCheck(Mode mode, Unit unit, double fieldA, double fieldC) {
  if (auto refusal = fieldAEnterCheck(mode, fieldA)) return refusal;
  return fieldCCheck(mode, unit, fieldA, fieldC, kTextMaturityBelowInstalment);
}

std::optional<EntryRefusal> equalsCheck(Mode mode, Unit unit, double fieldA, double fieldC) {
  if (auto refusal = fieldAEnterCheck(mode, fieldA)) return refusal;
  return fieldCCheck(mode, unit, fieldA, fieldC, kTextInstalmentAboveMaturity);
}

// A record holds a plan only with a nonzero instalment, a positive period and a pair isSavingsPlan
// accepts; instalmentTable makes no rows otherwise.
bool holdsPlan(const MaturityRecord& record) {
  return record.Instalment != 0 && record.PeriodCount > 0 &&
         isSavingsPlan(record.FrequencyCode, record.PeriodUnitCode);
}

namespace {

// 12 with Months gives "12月".
std::string periodCell(std::int16_t count, Unit unit) {
  return plainText(count) + std::string(unitText(unit));
}

// A money cell: grouped (zero empty) unless redrawn, then plain digits.
std::string moneyCell(double v, RowForm form) {
  return form == RowForm::Redrawn ? plainText(v) : moneyFormat(v);
}

}  // namespace

RowTexts rowTexts(const MaturityRecord& record, RowForm form) {
  return {moneyCell(record.Instalment, form), plainText(record.AnnualRate),
          periodCell(record.PeriodCount, record.PeriodUnitCode),
          moneyCell(record.MaturityAmount, form)};
}

// Same cells as the maturity row with the two money columns swapped: the target first, the
// instalment calculated last.
RowTexts rowTexts(const TargetInstalmentRecord& record, RowForm form) {
  return {moneyCell(record.MaturityAmount, form), plainText(record.AnnualRate),
          periodCell(record.PeriodCount, record.PeriodUnitCode),
          moneyCell(record.Instalment, form)};
}

RowTexts rowTexts(const TargetPeriodRecord& record, RowForm form) {
  // Unlike moneyCell, the instalment is grouped only in an appended row and plain digits in every
  // other form; the period cell is the stored text with its unit.
  const std::string instalment =
      form == RowForm::Appended ? moneyFormat(record.Instalment) : plainText(record.Instalment);
  return {moneyCell(record.MaturityAmount, form), plainText(record.AnnualRate), instalment,
          record.PeriodText};
}

// The annual rate is a percentage: 3 per cent monthly is 3 / 1200 = 0.0025. A value outside the
// three frequencies is an invalid-argument error.
double ratePerInstalment(Frequency frequency, double annualRate) {
  switch (frequency) {
    case Frequency::Monthly: return annualRate / 1200;
    case Frequency::HalfYearly: return annualRate / 200;
    case Frequency::Yearly: return annualRate / 100;
  }
  throw RuntimeError(kInvalidArgument);
}

// Converts the period into instalments as a currency number: monthly over 2 years is 12 × 2 = 24.
// A pair that is no plan is an invalid-argument error.
Currency instalmentCount(Frequency frequency, Unit unit, Currency period) {
  if (!isSavingsPlan(frequency, unit)) throw RuntimeError(kInvalidArgument);
  if (frequency == Frequency::Monthly && unit == Unit::HalfYears) return times(whole(6), period);
  if (frequency == Frequency::Monthly && unit == Unit::Years) return times(whole(12), period);
  if (frequency == Frequency::HalfYearly && unit == Unit::Years) return times(whole(2), period);
  return period;
}

// The closed form of the sum maturityAmount adds term by term, P × n + P × (n + 1) × n / 2 × r,
// without its floors, so a result past the limit is refused before any loop. Example: P = 10000, n
// = 12, r = 0.0025 gives 120000 + 1950 = 121950.
double maturityEstimate(Currency P, Currency n, double r) {
  // P × n and P × ((n + 1) × n) as exact products, wider than a currency number.
  const Wide pn = wideProduct(P.scaled(), n.scaled());
  // Adding kScale to the scaled count gives n + 1 in ten-thousandths.
  const Wide n1n = wideProduct(Wide(n.scaled()) + kScale, n.scaled());
  Wide q;
  double qd;
  if (__builtin_mul_overflow(Wide(P.scaled()), n1n, &q))
    qd = static_cast<double>(P.scaled()) * static_cast<double>(n1n) / 1e8;  // far beyond any limit
  else
    qd = wideToDouble(roundedQuotient(q, kScale));
  // c = q / 2 × r, rounded to four decimals as a currency number would be
  const double cd = qd / 2 * r;
  // A NaN, as from a NaN rate, is an overflow error.
  if (std::isnan(cd)) throw RuntimeError(kOverflow);
  // Magnitudes past 1e30 become infinities, which the caller's limit refuses; below it, cd × 10^4
  // fits the 128-bit conversion.
  if (!(std::fabs(cd) < 1e30)) return cd > 0 ? HUGE_VAL : -HUGE_VAL;
  const Wide c = static_cast<Wide>(roundHalfEven(cd * static_cast<double>(kScale)));
  return wideToDouble(pn + c);
}

std::string resultText(double v) { return ToFullWidthDigits(numberText(v)); }

namespace {

// The maturity amount M: instalment i adds P and its interest floor(r × ((n − i + 1) × P)).
double maturityAmount(Currency P, Currency n, double r) {
  double M = 0;
  const Currency one = whole(1);
  // Only whole instalments are counted: the fraction of n is dropped.
  const std::int64_t count = n.scaled() / kScale;
  for (std::int64_t i = 1; i <= count; ++i) {
    // k = (n − i + 1) × P; M = (M + P) + floor(r × k)
    const double k = times(n - whole(i) + one, P).toDouble();
    // Example: P = 10000, n = 3, r = 0.0025 adds 10000 + 75, then 10000 + 50, then 10000 + 25, so
    // M = 30150. Passing M through Currency keeps the sum at four decimals.
    M = (Currency::fromDouble(M) + P).toDouble() + floorValue(checked(r * k));
  }
  return M;
}

// The instalment P for the target M: P = floor(M / d + 0.99), d = n + ((n + 1) × n) / 2 × r.
double targetInstalment(double M, Currency n, double r) {
  // Each unit of instalment grows to d = n + r × n(n + 1) / 2; for n = 12, r = 0.0025 that is
  // 12.195, so M = 121950 needs 10000.
  const double t = times(n + whole(1), n).toDouble() / 2 * r;
  const double d = (n + Currency::fromDouble(checked(t))).toDouble();
  // Adding 0.99 rounds up fractions above 0.01: 10000.02 gives 10001, while 10000.005 stays 10000.
  return floorValue(checked(divide(M, d) + 0.99));
}

// The number of instalments of P that reach M: the positive root x of
// P·r·x² + (2P + P·r)·x − 2M = 0 (M / P without interest), rounded up unless its fraction is
// below 0.1.
double targetCount(double M, Currency P, double r) {
  // The quadratic is M = P x + P r x(x + 1) / 2 doubled. Example: P = 10000, r = 0.0025, M = 30150
  // gives a = 25, b = 20025, s = √407030625 = 20175 and x = 150 / 50 = 3.
  const double Pd = P.toDouble();
  double x;
  if (r != 0) {
    const Currency a = Currency::fromDouble(checked(Pd * r));  // a = P × r
    const Currency b = times(whole(2), P) + a;                 // b = 2P + a
    const double bd = b.toDouble();
    // s = √(M × ((8P) × r) + b²)
    const double radicand = checked(M * (times(whole(8), P).toDouble() * r) + bd * bd);
    const Currency s = Currency::fromDouble(std::sqrt(radicand));
    // x = ((−2P − a) + s) / ((2P) × r)
    x = divide(((times(whole(-2), P) - a) + s).toDouble(), times(whole(2), P).toDouble() * r);
  } else {
    x = divide(M, Pd);
  }
  // 3.05 becomes 3, while 3.2 becomes 4.
  return floorValue(checked(x + 0.9));
}

}  // namespace

SavingsResult Tumitatekeisan(const SavingsInputs& in) {
  const double r = ratePerInstalment(in.frequency, in.annualRate);
  SavingsResult result;
  switch (in.mode) {
    case Mode::Maturity: {
      const Currency n = instalmentCount(in.frequency, in.unit, in.fieldC);
      // The estimate, not the floored sum, is held to kSavingsMaturityLimit, so the loop never
      // runs for a refused plan.
      if (maturityEstimate(in.fieldA, n, r) > kSavingsMaturityLimit) {
        result.outcome = SavingsOutcome::MaturityExceeded;
        result.refusal = kTextMaturityExceeded;
        return result;
      }
      result.amount = maturityAmount(in.fieldA, n, r);
      result.maturity = {in.fieldA.toDouble(),          in.annualRate, in.frequency, in.unit,
                         toInt16(in.fieldC.toDouble()), result.amount};
      break;
    }
    case Mode::TargetInstalment: {
      const Currency n = instalmentCount(in.frequency, in.unit, in.fieldC);
      const double M = in.fieldA.toDouble();
      result.amount = targetInstalment(M, n, r);
      result.targetInstalment = {
          M, in.annualRate, in.frequency, in.unit, toInt16(in.fieldC.toDouble()), result.amount};
      break;
    }
    case Mode::TargetPeriod: {
      const double M = in.fieldA.toDouble();
      const double n = targetCount(M, in.fieldC, r);
      // Limits are in instalments: 600 monthly is 50 years; 200 half-yearly or 100 yearly is 100
      // years.
      if (in.frequency == Frequency::Monthly && n > 600) {
        result.refusal = kTextTermOver50Years;
      } else if ((in.frequency == Frequency::HalfYearly && n > 200) ||
                 (in.frequency == Frequency::Yearly && n > 100)) {
        result.refusal = kTextTermOver100Years;
      }
      // A refused count returns with only the outcome and its text; count, texts and record stay
      // unset.
      if (!result.refusal.empty()) {
        result.outcome = SavingsOutcome::TermExceeded;
        return result;
      }
      result.count = n;
      result.countText = resultText(n);
      result.countUnit = unitText(in.frequency);
      if (in.frequency == Frequency::Monthly) {
        // Splits the count into years and months: 30 monthly gives 2 and 6; 5 half-yearly gives 2
        // and 6; yearly counts have no months.
        result.yearsText = resultText(std::trunc(n / 12));
        result.monthsText = resultText(std::fmod(n, 12));
      } else if (in.frequency == Frequency::HalfYearly) {
        result.yearsText = resultText(std::trunc(n / 2));
        result.monthsText = resultText(std::fmod(n, 2) * 6);
      } else {
        result.yearsText = resultText(n);
        result.monthsText = "０";
      }
      result.targetPeriod = {M, in.annualRate, in.fieldC.toDouble(),
                             numberText(n) + std::string(result.countUnit)};
      // The target-period result returns here, so amountText stays unset and the count texts stand
      // in for it.
      return result;
    }
    // A mode outside the three is an invalid-argument error.
    default: throw RuntimeError(kInvalidArgument);
  }
  result.amountText = resultText(result.amount);
  return result;
}

InstalmentTable instalmentTable(const MaturityRecord& record, int startYear, int startMonth) {
  InstalmentTable table;
  if (!holdsPlan(record)) return table;
  const int p = record.PeriodCount;
  const Frequency frequency = record.FrequencyCode;
  const Unit unit = record.PeriodUnitCode;
  // The same count as instalmentCount, in plain integers.
  const int N = frequency == Frequency::Monthly      ? (unit == Unit::Months      ? p
                                                        : unit == Unit::HalfYears ? 6 * p
                                                                                  : 12 * p)
                : frequency == Frequency::HalfYearly ? (unit == Unit::HalfYears ? p : 2 * p)
                                                     : p;
  const double P = record.Instalment;
  const double r = ratePerInstalment(frequency, record.AnnualRate);

  table.FrequencyText = frequency == Frequency::Monthly      ? "毎月積立"
                        : frequency == Frequency::HalfYearly ? "毎期積立"
                                                             : "毎年積立";
  table.InstalmentText = moneyFormat(P);
  table.RateText = plainText(record.AnnualRate);
  table.PeriodText = plainText(p) + std::string(unitText(unit));
  table.CountText = plainText(N);
  table.MaturityText = moneyFormat(record.MaturityAmount);

  table.rows.resize(static_cast<std::size_t>(N));
  int year = startYear;
  // Starts one month early so the first increment lands on startMonth; past December it wraps to
  // January of the next year.
  int month = startMonth - 1;
  double B = 0;
  for (int i = 1; i <= N; ++i) {
    InstalmentRow& row = table.rows[static_cast<std::size_t>(i - 1)];
    if (++month > 12) {
      month = 1;
      ++year;
    }
    // I = floor((P × (N − i + 1)) × r); B = (B + P) + I
    const double I = floorValue(checked((P * (N - i + 1)) * r));
    B = (B + P) + I;
    row.Number = i;
    row.Remaining = N + 1 - i;
    row.Instalment = P;
    row.Interest = I;
    row.Balance = B;
    if (frequency == Frequency::Monthly)
      row.DateText = numberText(year) + "/" + numberText(month);
    else if (frequency == Frequency::HalfYearly)
      row.DateText = numberText(startYear + (i - 1) / 2) + "年" + (i % 2 == 1 ? "1" : "2") + "期";
    else
      row.DateText = numberText(startYear + i - 1) + "年";
  }
  return table;
}

}  // namespace kinrido
