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
    m.TotalYearRent = checked(m.TotalYearRent + y.YearRent);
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
    m.TotalOwnerSaving = checked(m.TotalOwnerSaving + y.OwnerSaving);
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
  const HousingModel m = housingModel(in, false);
  HousingResults r;
  r.RenterBalance = plainText(checked(m.TotalRenterSaving - m.TotalYearRent));
  r.OwnerBalanceRed = m.TotalRenterSaving < checked(in.LoanYears * m.AnnualLoanPayment);
  r.OwnerBalance = plainText(m.TotalOwnerSaving);
  // The difference is taken between the two captions as they read back.
  r.Difference = plainText(checked(narrowValue(r.RenterBalance) - narrowValue(r.OwnerBalance)));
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
    if (onEnter || entryLength >= f->fullLength) return {HousingStepKind::Calculate, 0, std::nullopt};
    return {};
  }
  if (!onEnter && entryLength != f->fullLength) return {};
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

HousingInputs housingInputsFromCaptions(const HousingCaptions& c) {
  HousingInputs in;
  in.AnnualIncome = Currency::fromDouble(narrowValue(c[0]));
  in.IncomeGrowthPct = narrowValue(c[1]);
  in.AllotmentPct = narrowValue(c[2]);
  in.SavingsRatePct = narrowValue(c[3]);
  in.AnnualRent = Currency::fromDouble(narrowValue(c[4]));
  in.RentGrowthPct = narrowValue(c[5]);
  in.PurchasePrice = Currency::fromDouble(narrowValue(c[6]));
  in.LoanRatePct = narrowValue(c[7]);
  in.LoanYears = toInt16(narrowValue(c[8]));
  return in;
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

const std::array<HousingColumn, 12> kHousingColumns = {{
    {"回 数 ", 500, 500, 4},
    {"   年  ", 700, 500, 5},
    {"  年\u3000\u3000\u3000収 ", 1100, 1200, 12},
    {" 賃貸家賃 ", 1000, 600, 12},
    {" 賃貸貯蓄額 ", 1100, 600, 12},
    {" 賃貸貯蓄資産 ", 1200, 1100, 12},
    {" ローン返済 ", 1200, 600, 12},
    {" 持家貯蓄額 ", 1200, 600, 12},
    {" 持家貯蓄残高", 1200, 600, 14},
    {" ローン残高 ", 1200, 600, 13},
    {"持家貯蓄資産 ", 1200, 1100, 14},
    {"資産(賃－持) ", 1100, 1050, 14},
}};

namespace {

// The ten amounts of a year in the order of the table's columns 2 to 11.
std::array<double, 10> amountsOf(const HousingYear& y) {
  return {y.YearIncome,      y.YearRent,    y.RenterSaving, y.RenterAssets,       y.YearLoanPayment,
          y.OwnerSaving,     y.OwnerBalance, y.HousingLoanBalance, y.OwnerAssets, y.AssetGap};
}

}  // namespace

std::string housingYearLabel(int year) { return numberText(year); }

std::array<std::string, 12> housingYearCells(const HousingModel& model, int k, int calendarYear) {
  const HousingYear& y = model.Years.at(static_cast<std::size_t>(k));
  std::array<std::string, 12> cells;
  cells[0] = plainText(k);
  cells[1] = housingYearLabel(calendarYear);
  const auto amounts = amountsOf(y);
  for (std::size_t c = 0; c < amounts.size(); ++c) cells[c + 2] = moneyFormat(amounts[c]);
  return cells;
}

std::vector<std::vector<std::string>> housingTableCells(const HousingModel& model, int firstYear) {
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> headings;
  for (const HousingColumn& c : kHousingColumns) headings.emplace_back(c.heading);
  cells.push_back(std::move(headings));
  for (int k = 1; k <= model.yearCount(); ++k) {
    const auto row = housingYearCells(model, k, firstYear + k - 1);
    cells.emplace_back(row.begin(), row.end());
  }
  return cells;
}

HousingCaptions housingSummaryCaptions(const HousingInputs& in) {
  return {moneyFormat(in.AnnualIncome.toDouble()), plainText(in.IncomeGrowthPct),
          plainText(in.AllotmentPct),              plainText(in.SavingsRatePct),
          moneyFormat(in.AnnualRent.toDouble()),   plainText(in.RentGrowthPct),
          moneyFormat(in.PurchasePrice.toDouble()), plainText(in.LoanRatePct),
          plainText(in.LoanYears)};
}

// --- Print ------------------------------------------------------------------------------------

const std::string_view kHousingPrintInputHeading =
    "年\u3000\u3000   収(円)\u3000\u3000年収上昇率(%)\u3000貯 蓄 率(%)\u3000年 利 率(%)"
    "\u3000賃貸年家賃(円)\u3000家賃上昇率(%)\u3000持家購入額(円)\u3000ローン金利(%)"
    "\u3000ローン期間(年)";
const std::string_view kHousingPrintHeadingPage1 =
    "回 数     年    年\u3000\u3000\u3000収    賃貸家賃  賃貸貯蓄額 賃貸貯蓄資産    ローン返済"
    "    持家貯蓄額  持家貯蓄残高      ローン残高   持家貯蓄資産   資産(賃－持)";
const std::string_view kHousingPrintHeadingPage2 =
    "回 数     年    年\u3000\u3000\u3000収   賃貸家賃 賃貸貯蓄額 賃貸貯蓄資産    ローン返済"
    "    持家貯蓄額  持家貯蓄残高      ローン残高   持家貯蓄資産   資産(賃－持)";

const std::array<HousingPrintColumn, 12> kHousingPrintColumns = {{
    {6, 4, false},       {12, 5, false},      {21, 10.5, false},  {38, 9.5, false},
    {52, 10.5, true},    {68, 11.5, true},    {85.5, 11.5, false}, {102, 11.5, true},
    {120.5, 11.5, true}, {140, 11.5, false},  {157.5, 11.5, true}, {177, 11.5, true},
}};

const std::array<HousingPrintInput, 9> kHousingPrintInputs = {{
    {10, 12}, {35, 7}, {50, 7}, {65, 7}, {82, 11}, {104, 7}, {117, 14}, {144, 7}, {166, 4},
}};

namespace {

int signedLength(double v) { return static_cast<int>(numberText(v).size()); }

// k of an amount of signed-text length L: half a digit less per thousands separator.
double amountK(double k0, int L) {
  if (L <= 4) return k0;
  if (L <= 7) return k0 - 0.5;
  if (L <= 10) return k0 - 1;
  return k0 - 1.5;
}

}  // namespace

std::array<std::optional<HousingPrintPlace>, 9> housingPrintInputs(const HousingCaptions& summary) {
  std::array<std::optional<HousingPrintPlace>, 9> places;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (summary[i].empty()) continue;
    // L: the caption read as a number (thousands separators allowed), as its signed text
    const int L = signedLength(textToNumber(summary[i]).value_or(0));
    places[i] = HousingPrintPlace{kHousingPrintInputs[i].base, kHousingPrintInputs[i].k - L, summary[i]};
  }
  return places;
}

std::vector<HousingPrintPlace> housingPrintRow(const HousingYear& year, int k,
                                               std::string_view yearLabel) {
  std::vector<HousingPrintPlace> places;
  const HousingPrintColumn& number = kHousingPrintColumns[0];
  const HousingPrintColumn& label = kHousingPrintColumns[1];
  places.push_back({number.base, number.width - signedLength(k), numberText(k)});
  places.push_back({label.base, label.width - static_cast<double>(characterCount(yearLabel)), std::string(yearLabel)});
  const auto amounts = amountsOf(year);
  for (std::size_t c = 0; c < amounts.size(); ++c) {
    const double v = amounts[c];
    if (v == 0) continue;
    const HousingPrintColumn& p = kHousingPrintColumns[c + 2];
    const int L = signedLength(v);
    double kk = amountK(p.width, L);
    if (p.minusShift && v < 0) kk -= 1;
    places.push_back({p.base, kk - L, moneyFormat(v)});
  }
  return places;
}

HousingPrintLine housingPrintLine(int k) {
  if (k <= 60) return {1, 27.0 + 4 * k};
  return {2, 27.0 + 4 * (k - 60)};
}

}  // namespace kinrido
