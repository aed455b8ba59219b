// The yearly repayment summary Form15: the grouping by calendar year, its grid, copy and print.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "frames/pdf_words.h"
#include "loan/Form15.h"
#include "loan/Form4.h"
#include "loan/loan_table_fixture.h"

namespace {

using loantest::recorded;

// Fixture for the yearly summary screen; gridRow reads a row of Form15's grid from column 0 up to
// the grid's own column count, so each row compares whole against a ten-item list that carries the
// year in its first and last cells.
class Form15Test : public loantest::LoanScreenTest {
 protected:
  QStringList gridRow(int r) const {
    const platform::Grid* g = grid(QStringLiteral("Form15"));
    return gridCells(g, r, 0, g->cols());
  }
};

// One recorded loan and one opened screen; each case sets the remainder mode and refills the grid
// through startAt, so the rows reflect the mode in force at that moment.
TEST_F(Form15Test, SumsTheScheduleByCalendarYearInBothRemainderModes) {
  // 1,000,000 yen, 200,000 by bonus, 3 %, 2 years, first bonus in payment 3, from October 2024.
  record(1, recorded(1000000, 200000, 3.0, 2, "A", 3));
  // A remainder mode, the three year rows it must give and the caption xLabel2 must then show;
  // only the 2024 and 2026 rows and the running columns differ, and the final cumulative totals
  // agree.
  struct Case {
    kinrido::RemainderInstalment mode;
    QStringList rows[3];
    const char* remainder;
  } cases[] = {
      {kinrido::RemainderInstalment::Last,
       {{"2024", "97,396", "5,756", "48,888", "3,000", "155,040", "853,716", "146,284", "155,040", "2024"},
        {"2025", "396,963", "15,645", "99,988", "3,788", "516,384", "356,765", "643,235", "671,424", "2025"},
        {"2026", "305,641", "3,838", "51,124", "767", "361,370", "", "1,000,000", "1,032,794", "2026"}},
       "最終回"},
      {kinrido::RemainderInstalment::First,
       {{"2024", "97,410", "5,765", "48,890", "3,001", "155,066", "853,700", "146,300", "155,066", "2024"},
        {"2025", "396,963", "15,645", "99,988", "3,788", "516,384", "356,749", "643,251", "671,450", "2025"},
        {"2026", "305,627", "3,829", "51,122", "766", "361,344", "", "1,000,000", "1,032,794", "2026"}},
       "初　回"},
  };
  open(QStringLiteral("Form15"));
  for (const Case& c : cases) {
    loan::State.LoanRemainderMode = c.mode;
    startAt(QStringLiteral("Form15"), QStringLiteral("2024/10/01"));
    // The heading row plus one row per calendar year: 24 payments from October 2024 run to
    // September 2026, which spans 2024, 2025 and 2026.
    ASSERT_EQ(grid(QStringLiteral("Form15"))->rows(), 4) << c.remainder;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(gridRow(r), c.rows[r - 1]) << c.remainder << " row " << r;
    EXPECT_EQ(caption(QStringLiteral("Form15"), QStringLiteral("xLabel2")), QString::fromUtf8(c.remainder));
  }
  // SummaryRowCount counts the year rows only, not the heading.
  EXPECT_EQ(loan::State.SummaryRowCount, 3);
  const QStringList labels{caption(QStringLiteral("Form15"), QStringLiteral("xLabel1(0)")),
                           caption(QStringLiteral("Form15"), QStringLiteral("xLabel1(1)")),
                           caption(QStringLiteral("Form15"), QStringLiteral("xLabel1(2)")),
                           caption(QStringLiteral("Form15"), QStringLiteral("xLabel1(3)")),
                           caption(QStringLiteral("Form15"), QStringLiteral("xLabel1(4)")),
                           caption(QStringLiteral("Form15"), QStringLiteral("xLabel1(5)"))};
  // The labels show the recorded loan's kind, amount, bonus part, rate, period with its unit and
  // first bonus month.
  EXPECT_EQ(labels, (QStringList{"元利均等", "1,000,000", "200,000", "3", "2年", "3"}));
  EXPECT_TRUE(takeEvents().isEmpty());
}

TEST_F(Form15Test, TheYearsSumToTheMonthlyScheduleAndTheCalculatorsTotal) {
  const auto row = recorded(10000000, 0, 3, 35, "A", 6);
  record(1, row);
  // Form4 is calculated from the same start month first, so Form4Schedule exists for the interest
  // and cumulative comparisons below.
  open(QStringLiteral("Form4"));
  startAt(QStringLiteral("Form4"), QStringLiteral("2026/11/01"));
  click(QStringLiteral("Form4"), QStringLiteral("xCmdBtn1"));
  open(QStringLiteral("Form15"));
  startAt(QStringLiteral("Form15"), QStringLiteral("2026/11/01"));

  // 420 payments from November 2026: two months in 2026, 34 full years, then ten months in 2061,
  // which makes 36 rows.
  ASSERT_EQ(loan::State.YearlySummaryRows.size(), 36u);  // November 2026 to October 2061
  EXPECT_EQ(cell(QStringLiteral("Form15"), 1, 0), QStringLiteral("2026"));
  EXPECT_EQ(cell(QStringLiteral("Form15"), 36, 9), QStringLiteral("2061"));
  // The year parts are summed and compared for exact equality against the loan, the monthly
  // schedule's interest and the recorded total.
  double principal = 0, interest = 0, total = 0;
  for (const auto& y : loan::State.YearlySummaryRows) {
    principal += y.MonthlyPrincipalYear + y.PeriodPrincipalYear;
    interest += y.MonthlyInterestYear + y.PeriodInterestYear;
    total += y.YearTotal;
  }
  double monthlyInterest = 0;
  for (const auto& p : loan::State.Form4Schedule) monthlyInterest += p.MonthlyInterest + p.PeriodInterest;
  EXPECT_EQ(principal, 10000000);
  EXPECT_EQ(interest, monthlyInterest);
  EXPECT_EQ(total, row.Total);
  EXPECT_EQ(loan::State.YearlySummaryRows.back().CumulativeRepaid, loan::State.Form4Schedule.back().CumulativeRepaid);
  // The last cumulative repaid equals the loan's total of 16,163,707, and the zero balance of the
  // last year shows as an empty cell.
  EXPECT_EQ(cell(QStringLiteral("Form15"), 36, 8), QStringLiteral("16,163,707"));
  EXPECT_EQ(cell(QStringLiteral("Form15"), 36, 6), QString());
}

// 600 payments: from February 2030 they end in January 2080 (51 years), from January in December
// 2079 (50), and from December in November 2080 (51).
TEST_F(Form15Test, YearCountFollowsTheStartMonth) {
  record(1, recorded(30000000, 0, 2, 50, "A", 6));
  open(QStringLiteral("Form15"));
  struct Case {
    const char* date;
    int years;
  } cases[] = {{"2030/02/01", 51}, {"2030/01/01", 50}, {"2030/12/01", 51}};
  for (const Case& c : cases) {
    startAt(QStringLiteral("Form15"), QString::fromLatin1(c.date));
    EXPECT_EQ(grid(QStringLiteral("Form15"))->rows(), c.years + 1) << c.date;
  }
  // From December the first year holds one payment: its total is the first payment alone.
  EXPECT_EQ(loan::State.YearlySummaryRows.front().YearTotal, loan::State.Form15Schedule.front().MonthTotal);
}

TEST_F(Form15Test, CopyAllPadsAsTheYearColumnsAsk) {
  record(1, recorded(1000000, 200000, 3.0, 2, "A", 3));
  open(QStringLiteral("Form15"));
  startAt(QStringLiteral("Form15"), QStringLiteral("2024/10/01"));
  key(QStringLiteral("Ctrl+A"));
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  // A heading, three year rows, and an empty piece after the final line break.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], QStringLiteral("　　年　 \t月返済元金年計\t月返済利息年計 \t期返済元金年計 \t期返済利息年計 \t"
                                     "　当年返済計 　\t 借入金残高 \t返済元金累計\t 返済金累計 \t年"));
  // Each cell is right-aligned to its column width, for example 396,963 takes 3 blanks to fill ten
  // characters and the closing 2025 takes 7 to fill eleven.
  EXPECT_EQ(lines[2], QStringLiteral("2025\t   396,963\t     15,645\t     99,988\t      3,788\t    516,384\t"
                                     "    356,765\t    643,235\t    671,424\t       2025"));
}

// Fifty-one year rows fit on one page: the title is at y 10, the heading at 27, and rows start at
// 31 and step by 4, so 2080 lands at 231.
TEST_F(Form15Test, PrintsOnePageWithThePageOneHeading) {
  record(1, recorded(30000000, 0, 2, 50, "A", 6));
  open(QStringLiteral("Form15"));
  startAt(QStringLiteral("Form15"), QStringLiteral("2030/02/01"));
  host.queuePrinter(dir.filePath(QStringLiteral("years.pdf")));
  form(QStringLiteral("Form15"))->findChild<QAction*>(QStringLiteral("m12"))->trigger();
  settle();
  takeEvents();
  const auto pages = testpdf::readPdf(dir.filePath(QStringLiteral("years.pdf")));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(testpdf::lineText(pages[0], 10), QStringLiteral("Kinrido 返済年集計一覧表 Page 1"));
  const auto heading = testpdf::line(pages[0], 27);
  ASSERT_FALSE(heading.empty());
  // The printed heading ends at 返済金累計, without the closing year heading that the copy has.
  EXPECT_EQ(heading.back().text, QStringLiteral("返済金累計"));
  // The year: a four-digit number text of five characters, from 11 − DigitWidth; its digits
  // start after the blank.
  const auto first = testpdf::line(pages[0], 31);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].text, QStringLiteral("2030"));
  EXPECT_NEAR(first[0].x, 11, 0.2);
  EXPECT_TRUE(testpdf::lineText(pages[0], 27 + 4 * 51).startsWith(QStringLiteral("2080 ")));
  // Seven summary values: no total and no count.
  EXPECT_EQ(testpdf::line(pages[0], 21).size(), 6u);  // the bonus part is empty
}

}  // namespace

namespace {

// The start date typed into the narrow field, then the recompute button.
TEST_F(Form15Test, TypedStartYearAndMonthAreUsed) {
  // The whole date is selected and replaced, and Return closes the entry; the field shows the
  // month padded to two places.
  record(1, recorded(1000000, 200000, 3.0, 2, "A", 3));
  open(QStringLiteral("Form15"));
  auto* date = control<platform::DateField>(QStringLiteral("Form15"), QStringLiteral("xDate1"));
  ASSERT_NE(date, nullptr);
  click(date);
  date->selectAll();
  type(QStringLiteral("2031/7"));
  key(QStringLiteral("Return"));
  EXPECT_EQ(date->displayString(), QStringLiteral("2031/ 7"));
  // The recompute button restarts the 24 payments from July 2031, so they end in June 2033 and row
  // 3 is 2033.
  click(QStringLiteral("Form15"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(cell(QStringLiteral("Form15"), 1, 0), QStringLiteral("2031"));
  EXPECT_EQ(cell(QStringLiteral("Form15"), 3, 0), QStringLiteral("2033"));
}

}  // namespace
