// The rent versus own-home year table Form18: its rows from the last comparison, the first year,
// the column view, the copy, the print on its two fixed pages, and the way it hides.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "core/housing.h"
#include "frames/TableScreen.h"
#include "frames/pdf_words.h"
#include "housing/HousingState.h"
#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "support/ui_fixture.h"

namespace {

const QString kTable = QStringLiteral("Form18");
constexpr float kDigit = 1.5f;

kinrido::HousingInputs inputs(double income, double growth, double allot, double rate, double rent,
                              double rentGrowth, double price, double loanRate, int years) {
  kinrido::HousingInputs in;
  in.AnnualIncome = kinrido::Currency::fromDouble(income);
  in.IncomeGrowthPct = growth;
  in.AllotmentPct = allot;
  in.SavingsRatePct = rate;
  in.AnnualRent = kinrido::Currency::fromDouble(rent);
  in.RentGrowthPct = rentGrowth;
  in.PurchasePrice = kinrido::Currency::fromDouble(price);
  in.LoanRatePct = loanRate;
  in.LoanYears = static_cast<std::int16_t>(years);
  return in;
}
kinrido::HousingInputs example(int years = 30) {
  return inputs(5000000, 2, 30, 1, 1200000, 1, 30000000, 3, years);
}

class YearTable : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    housing::State.HousingInputs = {};
    start();
    key(QStringLiteral("6"));  // the calculator from the main menu
    takeEvents();
  }

  // The table as 詳細 opens it, for these inputs of the last comparison.
  void open(const kinrido::HousingInputs& in) {
    housing::State.HousingInputs = in;
    if (form(kTable) && form(kTable)->isVisible()) click(kTable, QStringLiteral("xCmdBtn1"));
    click(QStringLiteral("Form17"), QStringLiteral("Command17"));
    settle();
    ASSERT_NE(table(), nullptr);
  }
  frames::TableScreen* table() const { return qobject_cast<frames::TableScreen*>(form(kTable)); }
  platform::Grid* grid() const { return control<platform::Grid>(kTable, QStringLiteral("MSFlexGrid1")); }
  QStringList row(int r) const { return gridCells(grid(), r, 0, 12); }
  void startAt(const QString& date) { UiTest::startAt(kTable, date); }
  QStringList summary() const {
    QStringList s;
    for (const char* l : {"xLabel1(0)", "xLabel1(1)", "xLabel1(2)", "xLabel1(3)", "xLabel1(4)", "xLabel1(5)",
                          "xLabel2", "xLabel1(6)", "xLabel1(7)"})
      s << caption(kTable, QString::fromUtf8(l));
    return s;
  }
  // The print's pages with a digit width of kDigit mm, from what the screen gives its print.
  std::vector<frames::PrintedPage> layOut() const {
    frames::TablePrintData data;
    data.summary = summary();
    data.rows = frames::printRows(table()->parameters().ColumnTable, housing::State.HousingTableRows);
    return frames::layOutTablePrint(table()->printLayout(), data, [] { return kDigit; }, nullptr, nullptr);
  }
  // The x of every text `text` printed at y, left to right.
  static std::vector<float> xsOf(const frames::PrintedPage& page, const QString& text, double y) {
    std::vector<float> xs;
    for (const auto& t : page)
      if (t.text == text && std::abs(t.y - y) < 0.01) xs.push_back(t.x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // The x of the first text `text` printed at y, -1 when there is none.
  static float xOf(const frames::PrintedPage& page, const QString& text, double y) {
    for (const auto& t : page)
      if (t.text == text && std::abs(t.y - y) < 0.01) return t.x;
    return -1;
  }
  std::vector<int> widths() const {
    std::vector<int> w;
    for (int c = 0; c < 12; ++c) w.push_back(grid()->colWidthTwips(c));
    return w;
  }

  QTemporaryDir dir;
};

TEST_F(YearTable, ExampleFromTheChosenFirstYear) {
  open(example());
  startAt(QStringLiteral("2024/06/01"));
  ASSERT_EQ(grid()->rows(), 31);
  EXPECT_EQ(row(0)[0], QStringLiteral("回 数 "));
  EXPECT_EQ(row(0)[11], QStringLiteral("資産(賃－持) "));
  EXPECT_EQ(row(1), (QStringList{"1", " 2024", "5,000,000", "1,200,000", "1,500,000", "300,000", "1,530,577", "-30,577",
                                 "-30,577", "29,369,423", "-29,400,000", "29,700,000"}));
  EXPECT_EQ(row(30)[1], QStringLiteral(" 2053"));
  EXPECT_EQ(row(30)[9], QString());
  EXPECT_EQ(row(30)[10], QStringLiteral("17,309,256"));
  EXPECT_EQ(row(30)[11], QStringLiteral("4,175,623"));
  EXPECT_EQ(grid()->cellBackColor(1, 5), std::optional<std::uint32_t>(0x0080FF80u));
  EXPECT_EQ(grid()->cellBackColor(1, 10), std::optional<std::uint32_t>(0x00FFFF80u));
  // The last heading alone is drawn smaller; the others keep the grid's font.
  EXPECT_EQ(grid()->headingFontPoints(11), 8);
  EXPECT_EQ(grid()->headingFontPoints(10), 0);
  // After the fill the date is today's again, and the next activation starts from this year.
  EXPECT_EQ(control<platform::DateField>(kTable, QStringLiteral("xDate1"))->value(), QDate::currentDate());
  open(example());
  EXPECT_EQ(row(1)[1], QStringLiteral(" %1").arg(QDate::currentDate().year()));
  EXPECT_EQ(summary(), (QStringList{"5,000,000", "2", "30", "1", "1,200,000", "1", "30,000,000", "3", "30"}));
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(YearTable, AfterAllClearOnlyTheHeadingsRemain) {
  open(example());
  click(kTable, QStringLiteral("xCmdBtn1"));
  key(QStringLiteral("Home"));
  open(housing::State.HousingInputs);
  EXPECT_EQ(grid()->rows(), 1);
  EXPECT_EQ(summary(), (QStringList{"", "0", "0", "0", "", "0", "", "0", "0"}));
  form(kTable)->findChild<QAction*>(QStringLiteral("m31"))->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("回 数 \t   年  \t  年　　　収 \t 賃貸家賃 \t 賃貸貯蓄額 \t 賃貸貯蓄資産 \t ローン返済 \t"
                           " 持家貯蓄額 \t 持家貯蓄残高\t ローン残高 \t持家貯蓄資産 \t資産(賃－持)\r\n"));
  const auto pages = layOut();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(xOf(pages[0], QStringLiteral("1"), 10), -1);
  EXPECT_EQ(xOf(pages[0], QStringLiteral("0"), 21), static_cast<float>(35 + 5 * kDigit));  // " 0": L 2
}

TEST_F(YearTable, NoYearsWithAPriceShowsNoRowsAndNoMessage) {
  open(example(0));
  EXPECT_EQ(grid()->rows(), 1);
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(YearTable, FewerYearsLeaveFewerRows) {
  open(example(40));
  EXPECT_EQ(grid()->rows(), 41);
  open(example(30));
  EXPECT_EQ(grid()->rows(), 31);
  EXPECT_EQ(housing::State.HousingTableRows, 30);
}

TEST_F(YearTable, CopyAllPadsEachColumn) {
  open(example());
  startAt(QStringLiteral("2025/01/01"));
  key(QStringLiteral("Ctrl+A"));
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 32);
  const int pads[] = {3, 0, 3, 3, 3, 5, 3, 5, 7, 3, 3, 4};
  const QStringList cells = row(1);
  QStringList expected;
  for (int c = 0; c < 12; ++c) expected << QString(pads[c], QLatin1Char(' ')) + cells[c];
  EXPECT_EQ(lines[1], expected.join(QLatin1Char('\t')));

  // Amounts of ten digits in twelve-wide columns: no pad, and the copy completes.
  open(inputs(5000000, 0, 30, 0, 1200000, 0, 9999999999, 0, 1));
  key(QStringLiteral("Ctrl+A"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\t9,999,999,999\t")));
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(YearTable, PrintPlaces) {
  open(example());
  startAt(QStringLiteral("2024/01/01"));
  auto pages = layOut();
  ASSERT_EQ(pages.size(), 1u);
  // Year 1: -30,577 with the minus shift, 1,500,000 and 1,200,000 by their separators.
  EXPECT_EQ(xOf(pages[0], QStringLiteral("-30,577"), 31), static_cast<float>(102 + 4 * kDigit));
  EXPECT_EQ(xOf(pages[0], QStringLiteral("1,500,000"), 31), static_cast<float>(52 + 1.5 * kDigit));
  EXPECT_EQ(xOf(pages[0], QStringLiteral("1,200,000"), 31), static_cast<float>(38 + 0.5 * kDigit));
  // The same amount in two columns with the minus shift; a loan balance without it; the year.
  EXPECT_EQ(xsOf(pages[0], QStringLiteral("-30,577"), 31),
            (std::vector<float>{static_cast<float>(102 + 4 * kDigit), static_cast<float>(120.5 + 4 * kDigit)}));
  EXPECT_EQ(xOf(pages[0], QStringLiteral("29,369,423"), 31), static_cast<float>(140 + 1.5 * kDigit));
  EXPECT_EQ(xOf(pages[0], QStringLiteral("-29,400,000"), 31), static_cast<float>(157.5 + 0.5 * kDigit));
  EXPECT_EQ(xOf(pages[0], QStringLiteral(" 1"), 31), static_cast<float>(6 + 2 * kDigit));
  EXPECT_EQ(xOf(pages[0], QStringLiteral(" 2024"), 31), 12);
  // The inputs: 5,000,000 from 10 + 4 digits; 30 % from 50 + 4, 30 years from 166 + 1.
  EXPECT_EQ(xOf(pages[0], QStringLiteral("5,000,000"), 21), static_cast<float>(10 + 4 * kDigit));
  EXPECT_EQ(xsOf(pages[0], QStringLiteral("30"), 21),
            (std::vector<float>{static_cast<float>(50 + 4 * kDigit), static_cast<float>(166 + kDigit)}));
  EXPECT_EQ(xOf(pages[0], QStringLiteral("30,000,000"), 21), static_cast<float>(117 + 5 * kDigit));
  // The last year's loan balance is 0 and prints nothing.
  EXPECT_EQ(xOf(pages[0], QStringLiteral("0"), 27 + 4 * 30), -1);

  open(example(100));
  pages = layOut();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(xOf(pages[1], QStringLiteral("2"), 10), -1);
  EXPECT_NE(xOf(pages[1], QStringLiteral(" 61"), 31), -1);
  EXPECT_NE(xOf(pages[1], QStringLiteral(" 100"), 187), -1);
  // Page 1's column heading from x 6, page 2's from x 10.
  EXPECT_EQ(xOf(pages[0], table()->printLayout().firstHeading, 27), 6);
  EXPECT_EQ(xOf(pages[1], table()->printLayout().laterHeading, 27), 10);
  // Page 2's heading has one blank fewer after 収 and after 賃貸家賃.
  QString page1 = table()->printLayout().firstHeading;
  page1.replace(QStringLiteral("収    賃貸家賃  "), QStringLiteral("収   賃貸家賃 "));
  EXPECT_EQ(page1, table()->printLayout().laterHeading);
  EXPECT_EQ(xOf(pages[1], QStringLiteral("100"), 21), 166);
}

TEST_F(YearTable, PrintsTwoPagesToPaper) {
  open(example(61));
  host.queuePrinter(dir.filePath(QStringLiteral("years.pdf")));
  form(kTable)->findChild<QAction*>(QStringLiteral("m12"))->trigger();
  settle();
  takeEvents();
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  const auto pages = testpdf::readPdf(dir.filePath(QStringLiteral("years.pdf")));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(testpdf::lineText(pages[1], 10).endsWith(QStringLiteral("Page 2")));
  EXPECT_EQ(testpdf::lineText(pages[1], 31).section(QLatin1Char(' '), 0, 0), QStringLiteral("61"));
}

// Plans whose amounts outgrow their columns, as the entry allows them: 10- and 11-digit amounts
// over 39 years; a 13-digit asset gap beside a 6-digit saving; a 12-digit income beside the year;
// 99,999,999 a year all saved at 5 % for 50 years; 1,000,000 all saved at 50 % for 100 years (up
// to 24 digits). On paper every figure the grid shows of 15 digits or fewer reads whole and ends
// on its column's edge; a longer one reads whole or as a run of "#" in its own column, and never
// where a longer one of its column reads whole; neighbours stand 1 mm apart; the input line's
// figures read as one amount each.
TEST_F(YearTable, PrintedFiguresKeepToTheirColumns) {
  const struct {
    const char* what;
    kinrido::HousingInputs in;
    std::size_t pages;
  } cases[] = {
      {"10- and 11-digit amounts", inputs(1000000, 3, 30, 10, 39351061, 10, 507574925, 1, 39), 1},
      {"13-digit gap", inputs(1000000, 3, 10, 0, 72759543, 10, 8383954247, 1, 96), 2},
      {"12-digit income", inputs(999999999, 10, 0.01, 1, 1200000, 1, 30000000, 3, 72), 2},
      {"5 % for 50 years", inputs(99999999, 0, 100, 5, 0, 0, 0, 0, 50), 1},
      {"50 % for 100 years", inputs(1000000, 0, 100, 50, 0, 0, 0, 0, 100), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.in);
    const QString file = dir.filePath(QString::fromUtf8(c.what) + QStringLiteral(".pdf"));
    host.queuePrinter(file);
    form(kTable)->findChild<QAction*>(QStringLiteral("m12"))->trigger();
    settle();
    takeEvents();
    const auto pages = testpdf::readPdf(file);
    ASSERT_EQ(pages.size(), c.pages);
    for (std::size_t p = 0; p < pages.size(); ++p)
      EXPECT_EQ(testpdf::figureFaults(testpdf::printedLine(pages[p], 21)), QStringList()) << "page " << p + 1;
    const std::vector<double> edges = testpdf::columnEdges(table()->printLayout());
    std::vector<qsizetype> longestWhole(12, 0), shortestMarked(12, 100);  // digits, by column
    for (int r = 1; r <= c.in.LoanYears; ++r) {
      const auto& page = pages[static_cast<std::size_t>((r - 1) / 60)];
      const auto words = testpdf::printedLine(page, 27 + 4 * ((r - 1) % 60 + 1));
      const QStringList cells = row(r);
      std::vector<bool> marked;
      EXPECT_EQ(testpdf::columnFaults(words, cells, edges, &marked), QStringList()) << "year " << r;
      for (std::size_t k = 0; k < 12; ++k) {
        const qsizetype digits = cells[static_cast<qsizetype>(k)].count(QRegularExpression(QStringLiteral("[0-9]")));
        auto& bound = marked[k] ? shortestMarked[k] : longestWhole[k];
        bound = marked[k] ? std::min(bound, digits) : std::max(bound, digits);
      }
    }
    for (std::size_t k = 0; k < 12; ++k) EXPECT_GT(shortestMarked[k], longestWhole[k]) << "column " << k;
  }
}

TEST_F(YearTable, TheColumnViewStaysAsTheUserLeftIt) {
  open(example());
  const std::vector<int> normal = {500, 700, 1100, 1000, 1100, 1200, 1200, 1200, 1200, 1200, 1200, 1100};
  const std::vector<int> narrow = {500, 500, 1200, 600, 600, 1100, 600, 600, 600, 600, 1100, 1050};
  auto* toggle = control<platform::KitButton>(kTable, QStringLiteral("xCmdBtn3"));
  EXPECT_EQ(widths(), normal);
  click(toggle);
  EXPECT_EQ(toggle->caption(), QStringLiteral("表示解除"));
  EXPECT_EQ(widths(), narrow);
  click(kTable, QStringLiteral("xCmdBtn1"));  // 戻る
  click(QStringLiteral("Form17"), QStringLiteral("Command17"));  // 詳細
  EXPECT_EQ(toggle->caption(), QStringLiteral("表示解除"));
  EXPECT_EQ(widths(), narrow);
  click(toggle);
  EXPECT_EQ(toggle->caption(), QStringLiteral("選択表示"));
  EXPECT_EQ(widths(), normal);
}

TEST_F(YearTable, BackAndMenusHideTheToolbarOnlyShows) {
  open(example());
  click(kTable, QStringLiteral("xCmdBtn1"));
  EXPECT_EQ(visibleWindows(), QStringList{"Form17"});
  EXPECT_NE(table(), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), form(QStringLiteral("Form17")));

  open(example());
  form(kTable)->findChild<QAction*>(QStringLiteral("m21"))->trigger();
  settle();
  EXPECT_EQ(visibleWindows(), (QStringList{"Form17", "Form1"}));
  EXPECT_NE(table(), nullptr);

  platform::Forms::show(QStringLiteral("Form17"));
  open(example());
  click(control<platform::Toolbar>(kTable, QStringLiteral("Toolbar1"))->itemWidget(7));
  EXPECT_TRUE(visibleWindows().contains(kTable));
  EXPECT_TRUE(visibleWindows().contains(QStringLiteral("Form1")));
  takeEvents();
}

TEST_F(YearTable, MenusAndToolbarAreTheTablesOwn) {
  open(example());
  QStringList captions;
  for (const char* name : {"m11", "m12", "m13", "m14", "m25", "m31", "m32", "m41", "m42"})
    captions << form(kTable)->findChild<QAction*>(QString::fromUtf8(name))->text();
  EXPECT_EQ(captions, (QStringList{"画面印刷", "印　　刷", "環境設定", "終　　　了", "定額積立計算", "全選択", "ｾﾙ選択",
                                   "ヘルプの表示", "ﾊﾞｰｼﾞｮﾝ情報"}));
  auto* bar = control<platform::Toolbar>(kTable, QStringLiteral("Toolbar1"));
  ASSERT_EQ(bar->count(), 17);
  EXPECT_EQ(bar->itemWidget(10)->toolTip(), QStringLiteral(",年金計算"));
  EXPECT_EQ(bar->itemWidget(14)->toolTip(), QStringLiteral("ｺﾋﾟｰ表全部"));
  EXPECT_EQ(bar->itemWidget(15)->toolTip(), QStringLiteral("コピーｾﾙ選択"));
  EXPECT_EQ(bar->itemWidget(17)->toolTip(), QStringLiteral("ヘルプ"));
}

}  // namespace
