#include "core/housing.h"

#include <cmath>

#include "core/textvalue.h"
#include "core/yen.h"

namespace kinrido {

namespace {

double floorChecked(double v) { return checked(floorYen(checked(v))); }

// HousingLoanBalance = PurchasePrice − S, subtracted as currency numbers (S rounds to four
// decimals on the way).
Currency remainingPrincipal(Currency price, double S) { return price - Currency::fromDouble(S); }

}  // namespace

HousingModel housingModel(const HousingInputs& in, bool writeOffFinalYear) {
  const int n = in.LoanYears > 0 ? in.LoanYears : 0;
  if (n > kHousingLastYearSlot) throw RuntimeError(kSubscriptOutOfRange);

  HousingModel m;
  m.Years.assign(static_cast<std::size_t>(n) + 1, HousingYear{});
  auto year = [&m](int i) -> HousingYear& { return m.Years[static_cast<std::size_t>(i)]; };
  const double price = in.PurchasePrice.toDouble();

  // 1. The renter.
  for (int i = 1; i <= n; ++i) {
    HousingYear& y = year(i);
    if (i == 1) {
      y.YearIncome = in.AnnualIncome.toDouble();
      y.YearRent = in.AnnualRent.toDouble();
      // RenterSaving = floor(AnnualIncome × AllotmentPct / 100)
      y.RenterSaving = floorChecked(y.YearIncome * in.AllotmentPct / 100);
      y.RenterAssets = checked(y.RenterSaving - y.YearRent);
    } else {
      const HousingYear& last = year(i - 1);
      // YearIncome(i) = floor((IncomeGrowthPct / 100 + 1) × YearIncome(i−1))
      y.YearIncome = floorChecked((in.IncomeGrowthPct / 100 + 1) * last.YearIncome);
      // YearRent(i) = floor((RentGrowthPct / 100 + 1) × YearRent(i−1))
      y.YearRent = floorChecked((in.RentGrowthPct / 100 + 1) * last.YearRent);
      // RenterSaving(i) = floor(SavingsRatePct / 100 × RenterAssets(i−1) + AllotmentPct × YearIncome(i) / 100)
      y.RenterSaving = floorChecked(in.SavingsRatePct / 100 * last.RenterAssets +
                                    in.AllotmentPct * y.YearIncome / 100);
      // RenterAssets(i) = RenterSaving(i) + RenterAssets(i−1) − YearRent(i)
      y.RenterAssets = checked(y.RenterSaving + last.RenterAssets - y.YearRent);
    }
    m.TotalRenterSaving = checked(m.TotalRenterSaving + y.RenterSaving);
  }

  // 2. The yearly annuity; none without a price or without a year.
  if (n > 0 && price != 0) {
    const double r = in.LoanRatePct;
    if (r != 0) {
      // floor((PurchasePrice × (r / 100)) / (1 − (1 + r / 100)^(−LoanYears)))
      const double discount = checked(std::pow(1 + r / 100, -static_cast<double>(n)));
      m.AnnualLoanPayment = floorChecked(divide(price * (r / 100), 1 - discount));
    } else {
      // floor(PurchasePrice / LoanYears)
      m.AnnualLoanPayment = floorChecked(divide(price, n));
    }
  }

  // 3. The owner's savings.
  year(0).OwnerBalance = 0;
  for (int i = 1; i <= n; ++i) {
    HousingYear& y = year(i);
    y.YearLoanPayment = m.AnnualLoanPayment;
    y.OwnerSaving = checked(y.RenterSaving - y.YearLoanPayment);
    y.OwnerBalance = checked(y.OwnerSaving + year(i - 1).OwnerBalance);
  }

  // 4. The loan.
  year(0).HousingLoanBalance = price;
  double S = 0;
  for (int i = 1; i <= n; ++i) {
    HousingYear& y = year(i);
    // PrincipalPart(i) = floor(AnnualLoanPayment − LoanRatePct × HousingLoanBalance(i−1) / 100)
    y.PrincipalPart =
        floorChecked(m.AnnualLoanPayment - in.LoanRatePct * year(i - 1).HousingLoanBalance / 100);
    S = checked(S + y.PrincipalPart);
    y.HousingLoanBalance = remainingPrincipal(in.PurchasePrice, S).toDouble();
    y.OwnerAssets = checked(y.OwnerBalance - y.HousingLoanBalance);
    y.AssetGap = checked(y.RenterAssets - y.OwnerAssets);
  }

  // 6. The year table writes the remainder of the floored instalments off in the last year.
  if (writeOffFinalYear && n >= 1) {
    HousingYear& y = year(n);
    y.HousingLoanBalance = checked(y.HousingLoanBalance - remainingPrincipal(in.PurchasePrice, S).toDouble());
    y.OwnerAssets = checked(y.OwnerBalance - y.HousingLoanBalance);
    y.AssetGap = checked(y.RenterAssets - y.OwnerAssets);
  }
  return m;
}

HousingResults SONTOKU(const HousingInputs& in) {
  if (in.LoanYears <= 0 && in.PurchasePrice != Currency()) throw RuntimeError(kDivisionByZero);
  // The results are the last row of the year table: the same run of the model, so that each
  // reads the digits the table shows. Their running totals come to the same values, but beyond
  // 2^53 a different order of additions rounds differently.
  const HousingModel m = housingModel(in, true);
  const HousingYear& last = m.Years.back();  // year 0 alone, all zero, without a year
  HousingResults r;
  r.RenterBalance = plainText(last.RenterAssets);
  r.OwnerBalanceRed = m.TotalRenterSaving < checked(in.LoanYears * m.AnnualLoanPayment);
  r.OwnerBalance = plainText(last.OwnerBalance);
  r.Difference = plainText(last.AssetGap);
  return r;
}

// --- Entry ------------------------------------------------------------------------------------

namespace {
constexpr std::string_view kGrowthOver50 = "上昇率が５０％を超過しています。";
}  // namespace

const std::array<HousingField, 9> kHousingFields = {{
    {'A', 9, false, 0, "", "年収をインプットしてください。",
     "  あなたの年収をインプットして下さい。"},
    {'B', 6, true, 50, kGrowthOver50, "", "  年収の年上昇率をインプットして下さい。"},
    {'C', 6, true, 100, "貯蓄率が１００％を超過しています。", "",
     "  年収の何パーセントを貯蓄や家賃、ローン返済に割当しますか。"},
    {'D', 6, true, 50, "年利率が５０％を超過しています。", "",
     "  貯蓄の年利率は何パーセントですか。"},
    {'E', 8, false, 0, "", "年家賃をインプットしてください。",
     "  借りようとする家の年間家賃をインプットして下さい。"},
    {'F', 6, true, 50, kGrowthOver50, "", "  家賃の年上昇率をインプットして下さい。"},
    {'G', 10, false, 0, "", "持家購入額をインプットしてください。",
     "  持家の購入金額をインプットして下さい。"},
    {'H', 6, true, 50, "金利が５０％を超過しています。", "",
     "  持家購入のﾛｰﾝ返済年利率をインプットして下さい。"},
    {'I', 3, false, 100, "期間が１００年を超過しています。", "期間をインプットしてください。",
     "  持家購入のﾛｰﾝ返済期間をインプットして下さい。"},
}};

namespace {

const HousingField* fieldOf(char letter) {
  for (const HousingField& f : kHousingFields)
    if (f.letter == letter) return &f;
  return nullptr;
}

bool overLimit(const HousingField& f, std::string_view caption) {
  return f.limit > 0 && narrowValue(caption) > f.limit;
}

}  // namespace

std::optional<HousingRefusal> housingFieldCheck(char field, std::string_view caption, bool onEnter) {
  const HousingField* f = fieldOf(field);
  if (f == nullptr) return std::nullopt;
  if (overLimit(*f, caption)) return HousingRefusal{f->letter, f->overLimitMessage};
  if (onEnter && !f->emptyMessage.empty() && caption.empty())
    return HousingRefusal{f->letter, f->emptyMessage};
  return std::nullopt;
}

HousingStep housingFieldStep(char field, std::string_view caption, int entryLength, bool onEnter) {
  const HousingField* f = fieldOf(field);
  if (f == nullptr) return {};
  if (f->letter == 'I') {
    if (onEnter || entryLength >= f->advanceLength) return {HousingStepKind::Calculate, 0, std::nullopt};
    return {};
  }
  if (!onEnter && entryLength != f->advanceLength) return {};
  if (auto refusal = housingFieldCheck(field, caption, onEnter))
    return {HousingStepKind::Refuse, 0, refusal};
  return {HousingStepKind::Move, static_cast<char>(field + 1), std::nullopt};
}

std::optional<HousingRefusal> housingChecks(const HousingCaptions& captions) {
  // Field by field: the value limit first, then the empty test (I has both, in that order).
  for (std::size_t i = 0; i < kHousingFields.size(); ++i) {
    const HousingField& f = kHousingFields[i];
    if (overLimit(f, captions[i])) return HousingRefusal{f.letter, f.overLimitMessage};
    if (!f.emptyMessage.empty() && captions[i].empty()) return HousingRefusal{f.letter, f.emptyMessage};
  }
  return std::nullopt;
}

double housingGuardValue(const HousingInputs& in) {
  double income = 0;
  double x = 0;
  for (int year = 1; year <= in.LoanYears; ++year) {
    // income(1) = AnnualIncome; income(i) = floor((IncomeGrowthPct / 100 + 1) × income(i−1))
    income = year == 1 ? in.AnnualIncome.toDouble()
                       : floorChecked((in.IncomeGrowthPct / 100 + 1) * income);
    // x = floor(AllotmentPct × income), the percentage as typed
    x = floorChecked(in.AllotmentPct * income);
  }
  return x;
}

bool HousingOverflowGuard(const HousingInputs& in) { return !(housingGuardValue(in) > kHousingGuardLimit); }

// --- Year table -------------------------------------------------------------------------------

std::string housingYearLabel(int year) { return numberText(year); }

HousingCaptions housingSummaryCaptions(const HousingInputs& in) {
  return {moneyFormat(in.AnnualIncome.toDouble()), plainText(in.IncomeGrowthPct),
          plainText(in.AllotmentPct),              plainText(in.SavingsRatePct),
          moneyFormat(in.AnnualRent.toDouble()),   plainText(in.RentGrowthPct),
          moneyFormat(in.PurchasePrice.toDouble()), plainText(in.LoanRatePct),
          plainText(in.LoanYears)};
}

}  // namespace kinrido
