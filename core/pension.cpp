#include "core/pension.h"

#include <cmath>

#include "core/text.h"

namespace kinrido {

namespace {

// The product of two currency numbers, as a currency number (overflow beyond its range). The
// calculator multiplies whole amounts and years only, which a double holds exactly.
Currency currencyProduct(Currency a, Currency b) {
  return Currency::fromDouble(checked(a.toDouble() * b.toDouble()));
}

// A result field's caption: the number text with its leading blank, digits made full-width.
std::string shown(double v) { return ToFullWidthDigits(numberText(v)); }

// q = floor(T / P × 100 × 100) / 100, left to right.
double receiptRatio(double T, double P) {
  return floorValue(checked(checked(divide(T, P) * 100) * 100)) / 100;
}

std::string plainOf(const NumberOrText& v) {
  if (const auto* text = std::get_if<std::string>(&v)) return *text;
  return plainText(std::get<double>(v));
}

PensionResult receiptMode(const PensionFieldValues& v) {
  const double P = v.FieldAValue.toDouble();
  const double n = v.FieldCValue.toDouble();
  const double r = v.FieldBValue;
  const double i = r / 100;
  double exact;
  if (r != 0) {
    // g = (1 + i)^n; A' = (P × (g × i)) / (g − 1)
    const double g = checked(std::pow(1 + i, n));
    exact = divide(checked(P * checked(g * i)), g - 1);
  } else {
    exact = divide(P, n);  // A' = P / n
  }
  const Currency A = Currency::fromDouble(floorValue(exact));
  const Currency T = currencyProduct(A, v.FieldCValue);  // T = A × n
  const double q = receiptRatio(T.toDouble(), P);

  PensionReceiptRecord record{P, r, toInt16(n), A.toDouble(), T.toDouble()};
  return {shown(A.toDouble()), shown(T.toDouble()), shown(q), record};
}

PensionResult principalMode(const PensionFieldValues& v) {
  const double A = v.FieldAValue.toDouble();
  const double n = v.FieldCValue.toDouble();
  const double r = v.FieldBValue;
  const double i = r / 100;
  double exact;
  if (r != 0) {
    // g = (1 + i)^n; P' = (A × (g − 1)) / (g × i)
    const double g = checked(std::pow(1 + i, n));
    exact = divide(checked(A * (g - 1)), checked(g * i));
  } else {
    exact = currencyProduct(v.FieldAValue, v.FieldCValue).toDouble();  // P' = A × n
  }
  const double P = floorValue(exact);
  const Currency T = currencyProduct(v.FieldAValue, v.FieldCValue);  // T = A × n
  const double q = receiptRatio(T.toDouble(), P);  // a principal of 0 divides by zero

  PensionPrincipalRecord record{A, r, toInt16(n), P};
  return {shown(P), shown(T.toDouble()), shown(q), record};
}

PensionResult periodMode(const PensionFieldValues& v) {
  const double A = v.FieldAValue.toDouble();
  const double P = v.FieldCValue.toDouble();
  const double r = v.FieldBValue;
  const double i = r / 100;
  PensionPeriodRecord record;
  record.YearlyReceipt = A;
  record.PensionRate = r;
  record.PensionPrincipal = P;

  const double interest = checked(P * i);
  if (!(A > interest)) {
    // The interest alone pays the receipt.
    record.PensionPeriodText = std::string(kEndlessPeriod);
    record.TotalReceipts = std::string(kEndlessTotal);
    record.ReceiptRatio = std::string(kEndlessRatio);
    return {std::string(kEndlessPeriod), std::string(kEndlessTotal), std::string(kEndlessRatio),
            record};
  }
  double exact;
  if (r != 0) {
    // D = A − (P × i as currency); n' = ln(A / D) / ln(1 + i)
    const Currency D = v.FieldAValue - Currency::fromDouble(interest);
    exact = divide(checked(std::log(divide(A, D.toDouble()))), std::log(1 + i));
  } else {
    exact = divide(P, A);  // n' = P / A
  }
  const double Y = floorValue(exact);
  // last = floor((1 + i) × (floor(A × n') − Y × A)): the final part-year with its interest
  const double last = floorValue(checked((1 + i) * (floorValue(checked(A * exact)) - Y * A)));
  const double T = checked(Y * A + last);
  const double q = receiptRatio(T, P);

  record.PensionPeriodText = Y;
  record.TotalReceipts = T;
  record.ReceiptRatio = q;
  return {shown(Y), shown(T), shown(q), record};
}

}  // namespace

int pensionFieldCLimit(char mode) { return mode == 'C' ? 10 : 3; }

std::optional<PensionCheckFailure> pensionEntryCheck(char mode, double fieldA, double fieldC) {
  const bool years = mode != 'C';  // field C holds years in modes A and B, a principal in C
  if (fieldA == 0)
    return PensionCheckFailure{mode == 'A' ? "年金元本を入れて下さい。" : "年金受領額を入れて下さい。", 'A'};
  if (fieldC == 0)
    return PensionCheckFailure{years ? "期間を入れて下さい。" : "当初の元本を入れて下さい。", 'C'};
  if (years && fieldC > 100) return PensionCheckFailure{"期間が100年を超過しています。", 'C'};
  if (!years && fieldC < fieldA) return PensionCheckFailure{"年金受領額が当初元本より大きいです。", 'C'};
  return std::nullopt;
}

double ReceiptsGuardValue(char mode, const PensionFieldValues& v) {
  if (mode == 'B') return currencyProduct(v.FieldCValue, v.FieldAValue).toDouble();
  const double A = v.FieldAValue.toDouble();
  if (v.FieldBValue == 0) return A;
  const double i = v.FieldBValue / 100;
  const double n = v.FieldCValue.toDouble();
  // n × (A × ((1 + i)^n × i) / ((1 + i)^n − 1))
  const double g = checked(std::pow(1 + i, n));
  const double perYear = divide(checked(A * checked(g * i)), g - 1);
  return checked(n * perYear);
}

bool receiptsGuardRefuses(char mode, const PensionFieldValues& v) {
  if (mode != 'A' && mode != 'B') return false;
  return ReceiptsGuardValue(mode, v) > MaxTotalReceipts;
}

PensionResult Nenkin(char mode, const PensionFieldValues& v) {
  switch (mode) {
    case 'A': return receiptMode(v);
    case 'B': return principalMode(v);
    case 'C': return periodMode(v);
    default: throw RuntimeError(kInvalidArgument);
  }
}

std::array<std::string, 5> pensionRowTexts(const PensionReceiptRecord& r) {
  if (r.PensionPrincipal == 0) return {};  // an empty slot
  return {moneyFormat(r.PensionPrincipal), plainText(r.PensionRate), plainText(r.PensionYears),
          moneyFormat(r.YearlyReceipt), plainText(receiptRatio(r.TotalReceipts, r.PensionPrincipal))};
}

std::array<std::string, 5> pensionRowTexts(const PensionPrincipalRecord& r) {
  if (r.PensionPrincipal == 0) return {};
  // floor(n × A / P × 100 × 100) / 100
  const double total = checked(r.PensionYears * r.YearlyReceipt);
  return {moneyFormat(r.YearlyReceipt), plainText(r.PensionRate), plainText(r.PensionYears),
          moneyFormat(r.PensionPrincipal), plainText(receiptRatio(total, r.PensionPrincipal))};
}

std::array<std::string, 5> pensionRowTexts(const PensionPeriodRecord& r) {
  if (r.PensionPrincipal == 0) return {};
  return {moneyFormat(r.YearlyReceipt), plainText(r.PensionRate), moneyFormat(r.PensionPrincipal),
          plainOf(r.PensionPeriodText), plainOf(r.ReceiptRatio)};
}

std::array<std::string, 5> pensionRowTexts(const PensionRecord& r) {
  return std::visit([](const auto& record) { return pensionRowTexts(record); }, r);
}

PensionYearSummary pensionYearSummary(const PensionReceiptRecord& plan) {
  PensionYearSummary s;
  if (plan.PensionPrincipal == 0) return s;  // no plan: an empty table
  s.Principal = moneyFormat(plan.PensionPrincipal);
  s.Rate = plainText(plan.PensionRate);
  s.Years = plainText(plan.PensionYears);
  s.PlanYearCount = plan.PensionYears;
  s.GridWidth = plan.PensionYears <= 20 ? kYearGridNarrow : kYearGridWide;
  return s;
}

std::vector<PensionYearRow> pensionYearRows(const PensionReceiptRecord& plan, int firstYear) {
  if (plan.PensionPrincipal == 0) return {};
  const int n = plan.PensionYears;
  if (n > kMaxPlanYears || n < 0) throw RuntimeError(kSubscriptOutOfRange);
  const double P = plan.PensionPrincipal;
  const double r = plan.PensionRate;
  const double i = r / 100;

  double exact;
  if (r == 0) {
    exact = divide(P, n);  // A' = P / n
  } else {
    // A' = P × i × (1 + i)^n / ((1 + i)^n − 1), left to right
    const double g = checked(std::pow(1 + i, n));
    exact = divide(checked(checked(P * i) * g), g - 1);
  }
  const double R = floorValue(exact);
  // FinalRemainder = Int(n × A') − n × R
  const double finalRemainder = floorValue(checked(n * exact)) - n * R;

  std::vector<PensionYearRow> rows(static_cast<std::size_t>(n));
  double balanceAfter = P;
  double cumulative = 0;
  for (int k = 1; k <= n; ++k) {
    PensionYearRow& row = rows[static_cast<std::size_t>(k - 1)];
    row.ReceiptYear = toInt16(firstYear + k - 1);
    // The year's interest is floored to the yen before the receipt is paid.
    row.BalanceBefore = floorValue(checked((1 + i) * balanceAfter));
    row.BalanceAfter = row.BalanceBefore - R;
    row.YearReceipt = R;
    balanceAfter = row.BalanceAfter;
  }
  // The last year takes the remainder and ends the plan at exactly zero.
  PensionYearRow& last = rows.back();
  last.YearReceipt = R + finalRemainder;
  last.BalanceBefore = last.YearReceipt;
  last.BalanceAfter = 0;
  for (PensionYearRow& row : rows) {
    cumulative = cumulative + row.YearReceipt;
    row.CumulativeReceipts = cumulative;
  }
  return rows;
}

}  // namespace kinrido
