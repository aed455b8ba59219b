// The monthly repayment schedule Form4: its summary, grid, start date, recompute, copies, print
// and keys.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include "app/Form19.h"
#include "frames/pdf_words.h"
#include "loan/Form4.h"
#include "loan/loan_table_fixture.h"

namespace {

using loantest::recorded;

class Form4Test : public loantest::LoanScreenTest {
 protected:
  // Reads the caption of a named control on Form4. Names such as "xLabel1(6)" carry the array
  // index inside the name.
  QString label(const QString& name) const { return caption(QStringLiteral("Form4"), name); }
  // Reads the text of the Form4 grid cell at row r, column c. Row 0 holds the headings, so payment
  // n sits in row n.
  QString f4(int r, int c) const { return cell(QStringLiteral("Form4"), r, c); }
};

TEST_F(Form4Test, ShowsTheWholeScheduleOfTheChosenRow) {
  // The loan is 10,000,000 with no bonus part, 3 % over 35 years, kind "A", and a last argument of
  // 6 that shows in xLabel1(5). 35 years make 420 monthly payments.
  const auto row = recorded(10000000, 0, 3, 35, "A", 6);
  record(2, row);
  open(QStringLiteral("Form4"));
  // The first repayment month is 2026/11. Payment 420 comes 419 months later, in 2061/10.
  startAt(QStringLiteral("Form4"), QStringLiteral("2026/11/01"));
  EXPECT_TRUE(takeEvents().isEmpty());

  // The 420 payments plus the heading row make 421 rows.
  ASSERT_EQ(grid(QStringLiteral("Form4"))->rows(), 421);
  // Interest 25,000 is 10,000,000 × 3 % / 12. Adding principal 13,485 gives the month total
  // 38,485, and the balance is 10,000,000 − 13,485 = 9,986,515. The two bonus columns stay empty
  // because the loan has no bonus part.
  const QStringList first{"1", " 2026/ 11", "13,485", "25,000", "", "", "38,485", "9,986,515", "13,485", "38,485", "1"};
  // In the last payment the balance cell is blank. Cumulative principal reaches the full
  // 10,000,000, and cumulative repayment reaches the total.
  const QStringList last{"420", " 2061/ 10", "38,768", "-276", "", "", "38,492", "", "10,000,000", "16,163,707", "420"};
  // Column 10 repeats the payment number from column 0.
  for (int c = 0; c <= 10; ++c) {
    EXPECT_EQ(f4(1, c), first[c]) << "row 1 column " << c;
    EXPECT_EQ(f4(420, c), last[c]) << "row 420 column " << c;
  }
  // The total repaid is the calculator's total.
  EXPECT_EQ(row.Total, 16163707);
  // xLabel1(6) and xLabel1(7) show the same total and count as columns 9 and 10 of the last row.
  EXPECT_EQ(label(QStringLiteral("xLabel1(6)")), QStringLiteral("16,163,707"));
  EXPECT_EQ(label(QStringLiteral("xLabel1(7)")), QStringLiteral("420"));

  // The empty third entry is the bonus amount of a loan that has none. The period label appends 年
  // to the number of years.
  const QStringList summary{"元利均等", "10,000,000", "", "3", "35年", "6", "最終回"};
  const QStringList names{"xLabel1(0)", "xLabel1(1)", "xLabel1(2)", "xLabel1(3)", "xLabel1(4)", "xLabel1(5)", "xLabel2"};
  for (int i = 0; i < names.size(); ++i) EXPECT_EQ(label(names[i]), summary[i]) << names[i].toStdString();
  // ScheduleRowCount counts only payments, so it is one less than the grid's rows.
  EXPECT_EQ(loan::State.ScheduleRowCount, 420);
  // The fill leaves the last cell current.
  EXPECT_EQ(grid(QStringLiteral("Form4"))->row(), 420);
  EXPECT_EQ(grid(QStringLiteral("Form4"))->col(), 10);
}

TEST_F(Form4Test, LoadSetsHeadingsWidthsAndTodaysDate) {
  record(1, recorded(1000000, 0, 2.5, 1, "A", 6));
  open(QStringLiteral("Form4"));
  auto* w = table(QStringLiteral("Form4"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("  Kinrido     月別返済額・借入金残高一覧表"));
  const QStringList headings{"回 数 ", " 年  月   ", " 月返済元金 ", " 月返済利息 ", " 期返済元金 ", " 期返済利息 ",
                             " 当月返済計 ", " 借入金残高 ", "返済元金累計", " 返済金累計 ", "回数 "};
  const int widths[] = {500, 1000, 1200, 1200, 1200, 1200, 1200, 1500, 1500, 1500, 500};
  for (int c = 0; c <= 10; ++c) {
    EXPECT_EQ(f4(0, c), headings[c]);
    EXPECT_EQ(grid(QStringLiteral("Form4"))->colWidthTwips(c), widths[c]);
  }
  const QDate today = QDate::currentDate();
  // With no startAt, the start date is this year and month, with the month right-aligned to 2
  // characters. Row 1 shows the same month right-aligned to 3 characters, as in " 2026/ 11".
  EXPECT_EQ(w->startDate()->displayString(), QStringLiteral("%1/%2").arg(today.year()).arg(today.month(), 2));
  EXPECT_EQ(f4(1, 1), QStringLiteral(" %1/%2").arg(today.year()).arg(today.month(), 3));
  EXPECT_EQ(caption(QStringLiteral("Form4"), QStringLiteral("xCmdBtn2")), QStringLiteral("初回返済月決定"));
}

TEST_F(Form4Test, TheStartDateCountsOnlyFromTheNextRecompute) {
  record(1, recorded(1000000, 0, 2.5, 3, "B", 6));
  open(QStringLiteral("Form4"));
  // Starting on 2024/12/15, the second payment is 2025/1. The month rolls over into the next year
  // and the day is dropped.
  startAt(QStringLiteral("Form4"), QStringLiteral("2024/12/15"));
  EXPECT_EQ(f4(2, 1), QStringLiteral(" 2025/ 1"));

  // setByUser changes the date the way a user would. The grid keeps its old first month until
  // xCmdBtn2 recomputes the schedule.
  table(QStringLiteral("Form4"))->startDate()->setByUser(QStringLiteral("2030/05/01"));
  settle();
  EXPECT_EQ(f4(1, 1), QStringLiteral(" 2024/ 12"));
  click(QStringLiteral("Form4"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(f4(1, 1), QStringLiteral(" 2030/ 5"));
}

TEST_F(Form4Test, F1KeepsTheScreenWhichShowsTheNewChoiceWhenOpenedAgain) {
  record(1, recorded(1000000, 0, 2.5, 1, "A", 6));
  record(2, recorded(2000000, 500000, 2, 2, "A", 3, "B"));
  // LoanSelectedRow picks which recorded row Form4 shows. It is row 1 here and is switched to row
  // 2 before the screen is shown again.
  loan::State.LoanSelectedRow = 1;
  open(QStringLiteral("Form4"));
  startAt(QStringLiteral("Form4"), QStringLiteral("2025/04/01"));
  auto* before = form(QStringLiteral("Form4"));

  // F1 hands activation to Form3 but leaves Form4 loaded, and both windows stay visible.
  key(QStringLiteral("F1"));
  EXPECT_EQ(visibleWindows(), (QStringList{"Form3", "Form4"}));
  EXPECT_EQ(QApplication::activeWindow(), form(QStringLiteral("Form3")));

  loan::State.LoanSelectedRow = 2;
  // Showing the loaded screen again refreshes it from row 2 without a new load. Row 2's 2-year,
  // kind "B" schedule gives 25 rows, and the start date set earlier is kept.
  platform::Forms::show(QStringLiteral("Form4"));
  settle();
  EXPECT_EQ(form(QStringLiteral("Form4")), before);  // not loaded again
  EXPECT_EQ(f4(1, 1), QStringLiteral(" 2025/ 4"));   // the date kept
  EXPECT_EQ(label(QStringLiteral("xLabel1(0)")), QStringLiteral("元金均等"));
  EXPECT_EQ(label(QStringLiteral("xLabel1(2)")), QStringLiteral("500,000"));
  EXPECT_EQ(grid(QStringLiteral("Form4"))->rows(), 25);
}

TEST_F(Form4Test, BackUnloadsAndTheNextOpeningStartsFromToday) {
  record(1, recorded(1000000, 0, 2.5, 1, "A", 6));
  open(QStringLiteral("Form4"));
  startAt(QStringLiteral("Form4"), QStringLiteral("2001/01/01"));
  // xCmdBtn1 unloads Form4, so the form lookup returns null and Form3 becomes the active window.
  click(QStringLiteral("Form4"), QStringLiteral("xCmdBtn1"));
  EXPECT_EQ(form(QStringLiteral("Form4")), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{"Form3"});
  EXPECT_EQ(QApplication::activeWindow(), form(QStringLiteral("Form3")));

  // A fresh load resets the start date to today, dropping the 2001/01/01 set before the unload.
  platform::Forms::show(QStringLiteral("Form4"));
  settle();
  EXPECT_EQ(table(QStringLiteral("Form4"))->startDate()->value(), QDate::currentDate());
}

TEST_F(Form4Test, AnErrorInTheRecomputeShowsItsBoxOnceAndKeepsTheCopyCount) {
  record(1, recorded(1000000, 0, 2.5, 2, "A", 6));
  open(QStringLiteral("Form4"));
  // A 2-year loan gives 24 payments.
  ASSERT_EQ(loan::State.ScheduleRowCount, 24);

  // The row chosen now has 60 years: 720 payments, more than a schedule holds.
  auto broken = recorded(1000000, 0, 2.5, 2, "A", 6);
  broken.Period = 60;
  broken.Amount = 3000000;
  record(2, broken);
  // The failing recompute produces exactly two events: one beep, then one exclamation box with
  // error number 9, answered with OK.
  click(QStringLiteral("Form4"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(takeEvents(),
            (QStringList{"beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝9\" exclamation -> OK"}));
  // Labels set before the computation show the new row; the grid and the count stay.
  EXPECT_EQ(label(QStringLiteral("xLabel1(4)")), QStringLiteral("60年"));
  EXPECT_EQ(label(QStringLiteral("xLabel1(1)")), QStringLiteral("3,000,000"));
  // The 25 rows are the 24 payments of the earlier schedule plus the heading.
  EXPECT_EQ(grid(QStringLiteral("Form4"))->rows(), 25);
  EXPECT_EQ(loan::State.ScheduleRowCount, 24);
  EXPECT_TRUE(form(QStringLiteral("Form4"))->isVisible());

  // The copy still takes the 24 rows of the last completed recompute.
  form(QStringLiteral("Form4"))->findChild<QAction*>(QStringLiteral("m31"))->trigger();
  settle();
  EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 25);
}

TEST_F(Form4Test, AnEmptiedRowShowsAnEmptyTable) {
  record(1, recorded(1000000, 0, 2.5, 2, "A", 6));
  open(QStringLiteral("Form4"));
  // Replacing the chosen row with a default LoanListRow leaves nothing to schedule.
  loan::State.LoanList[1] = {};
  click(QStringLiteral("Form4"), QStringLiteral("xCmdBtn2"));
  EXPECT_TRUE(takeEvents().isEmpty());
  // Only the heading row remains. The count label shows 0, while the total label is empty rather
  // than 0.
  EXPECT_EQ(grid(QStringLiteral("Form4"))->rows(), 1);
  EXPECT_EQ(label(QStringLiteral("xLabel1(7)")), QStringLiteral("0"));
  EXPECT_EQ(label(QStringLiteral("xLabel1(6)")), QString());
  EXPECT_EQ(loan::State.ScheduleRowCount, 0);
}

TEST_F(Form4Test, CopyAllPadsEachColumnToItsWidth) {
  // The worked schedule: 1,000,000 yen, 300,000 by bonus, 5 %, 12 months, first bonus in payment 3.
  record(1, recorded(1000000, 300000, 5, 12, "B", 3));
  open(QStringLiteral("Form4"));
  startAt(QStringLiteral("Form4"), QStringLiteral("2026/11/01"));
  // Ctrl+A copies every row with tab-separated cells, and each line ends in CR LF.
  key(QStringLiteral("Ctrl+A"));
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 14);  // heading, 12 payments, and nothing after the last CR LF
  // The last heading comes out as "回数", without the trailing space it has in the grid cell.
  EXPECT_EQ(lines[0], QStringLiteral("回 数 \t 年  月   \t 月返済元金 \t 月返済利息 \t 期返済元金 \t 期返済利息 \t"
                                     " 当月返済計 \t 借入金残高 \t返済元金累計\t 返済金累計 \t回数"));
  // Payment 3 is the bonus payment. 57,484 + 2,441 + 148,148 + 7,500 = 215,573, and the bonus
  // interest 7,500 is 300,000 × 5 % / 2. Amounts are right-aligned to 11 characters, the date to
  // 10 and the count to 4.
  EXPECT_EQ(lines[3], QStringLiteral("   3\t   2027/ 1\t     57,484\t      2,441\t    148,148\t      7,500\t"
                                     "    215,573\t    680,114\t    319,886\t    335,423\t   3"));
  // In the last payment the empty bonus and balance cells become 11 spaces. 59,682 + 245 gives
  // 59,927, and cumulative principal reaches 1,000,000.
  EXPECT_EQ(lines[12], QStringLiteral("  12\t  2027/ 10\t     59,682\t        245\t           \t           \t"
                                      "     59,927\t           \t  1,000,000\t  1,030,398\t  12"));
  EXPECT_EQ(lines[13], QString());
}

TEST_F(Form4Test, CopyAllCopiesAmountsLongerThanTheirWidthUnpadded) {
  // A total repaid of 9,698,224,229 yen: 13 characters in an 11-character column.
  record(1, recorded(6000000000.0, 0, 3, 35, "A", 6));
  open(QStringLiteral("Form4"));
  key(QStringLiteral("Ctrl+A"));
  EXPECT_TRUE(takeEvents().isEmpty());  // no error box
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 422);
  // The 13-character total goes into the copy unchanged, neither padded nor cut. It sits between
  // the cumulative principal and the count, which is right-aligned to " 420".
  EXPECT_TRUE(lines[420].contains(QStringLiteral("\t6,000,000,000\t") + f4(420, 9) + QStringLiteral("\t 420")))
      << lines[420].toStdString();
  EXPECT_EQ(f4(420, 9).size(), 13);
}

TEST_F(Form4Test, CopySelectionCopiesTheSelectedBlock) {
  record(1, recorded(1000000, 300000, 5, 12, "B", 3));
  open(QStringLiteral("Form4"));
  auto* g = grid(QStringLiteral("Form4"));
  // The selection runs from row 3, column 4 to row 4, column 5: the bonus parts of payments 3 and
  // 4. Payment 4 has no bonus part, so its cells are empty.
  g->setRow(3);
  g->setCol(4);
  g->setRowSel(4);
  g->setColSel(5);
  key(QStringLiteral("Ctrl+B"));
  // Ctrl+B copies only the selected cells, without padding. Cells in a row are joined by a tab and
  // rows by CR LF, with no line end after the last row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("148,148\t7,500\r\n\t"));
}

TEST_F(Form4Test, F10EndsTheProgram) {
  record(1, recorded(1000000, 0, 2.5, 1, "A", 6));
  open(QStringLiteral("Form4"));
  key(QStringLiteral("F10"));
  // host records that the program ended. takeEvents then clears the events left behind.
  EXPECT_TRUE(host.ended());
  takeEvents();
}

// The print tests send each job to a PDF and check where words land, in millimetres.
class Form4PrintTest : public Form4Test {
 protected:
  // Prints the schedule of a loan of `months` payments and reads the PDF back.
  std::vector<testpdf::Page> printMonths(int months, const QString& file) {
    record(1, recorded(1000000, 0, 2, months, "B", 6));
    open(QStringLiteral("Form4"));
    startAt(QStringLiteral("Form4"), QStringLiteral("2026/11/01"));
    // queuePrinter routes the next print job to this file so the test can read it back.
    host.queuePrinter(dir.filePath(file));
    key(QStringLiteral("Ctrl+P"));
    takeEvents();
    // After Ctrl+P finishes printing, Form19 is not left loaded.
    EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
    return testpdf::readPdf(dir.filePath(file));
  }
};

TEST_F(Form4PrintTest, SixtyPaymentsFillOnePage) {
  const auto pages = printMonths(60, QStringLiteral("60.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(testpdf::lineText(pages[0], 267).startsWith(QStringLiteral("60 2031/ 10 ")))
      << testpdf::lineText(pages[0], 267).toStdString();
  EXPECT_EQ(testpdf::lineText(pages[0], 10), QStringLiteral("Kinrido 月別返済額・借入金残高一覧表 Page 1"));
  // The summary line: kind, amount, rate, period, bonus month, remainder, total, count.
  const auto values = testpdf::line(pages[0], 21);
  ASSERT_EQ(values.size(), 8u);
  EXPECT_EQ(values[0].text, QStringLiteral("元利均等"));
  // One digit is half of 8 points in millimetres: 8/72 inch × 25.4 ≈ 2.82 mm, halved to about 1.41
  // mm.
  const double digit = 8 / 72.0 * 25.4 / 2;  // the half-em "0" of the 8-point face
  EXPECT_NEAR(values[0].x, 10 + 2 * digit, 0.2);
  EXPECT_EQ(values[1].text, QStringLiteral("1,000,000"));
  // The amount is right-aligned in a 14-digit field that starts at 24 mm. Its 8 characters leave 6
  // digit widths of space before it.
  EXPECT_NEAR(values[1].x, 24 + (14 - 8) * digit, 0.2);  // " 1000000" is 8 characters
  EXPECT_EQ(values[7].text, QStringLiteral("60"));
  // The count field starts at 144 mm and is 4 digits wide. " 60" fills 3 of them, so one digit
  // width of space comes first.
  EXPECT_NEAR(values[7].x, 144 + (4 - 3) * digit, 0.2);  // " 60" is 3 characters
}

// The summary line's amounts in the rows' digit cells with their half-wide comma: a loan of
// 9,999,999,999 with 5,000,000,000 by bonus keeps its two amounts apart, as every row does.
TEST_F(Form4PrintTest, TheSummaryLinesAmountsStandApartLikeTheRows) {
  // At a rate of 0 over 1 month, both ten-digit amounts print unchanged on the summary line.
  record(1, recorded(9999999999, 5000000000, 0, 1, "A", 6));
  open(QStringLiteral("Form4"));
  host.queuePrinter(dir.filePath(QStringLiteral("max.pdf")));
  key(QStringLiteral("Ctrl+P"));
  takeEvents();
  const auto pages = testpdf::readPdf(dir.filePath(QStringLiteral("max.pdf")));
  ASSERT_EQ(pages.size(), 1u);
  const auto summary = testpdf::printedLine(pages[0], 21);
  // An empty list from figureFaults is the pass condition, both here and below for each of the
  // twelve row lines.
  EXPECT_EQ(testpdf::figureFaults(summary), QStringList());
  ASSERT_GE(summary.size(), 3u);
  EXPECT_EQ(summary[1].text, QStringLiteral("9,999,999,999"));
  EXPECT_EQ(summary[2].text, QStringLiteral("5,000,000,000"));
  // Ten digits and three half-wide commas, from their place by the amount rule.
  const double digit = 8 / 72.0 * 25.4 / 2;
  // The amount starts 3 digit widths into its field. Ten digits plus three half-wide commas make
  // 10 + 1.5 = 11.5 digit widths.
  EXPECT_NEAR(summary[1].x, 24 + 3 * digit, 0.2);
  EXPECT_NEAR(summary[1].right - summary[1].x, 11.5 * digit, 0.2);
  for (int l = 1; l <= 12; ++l)
    EXPECT_EQ(testpdf::figureFaults(testpdf::printedLine(pages[0], 27 + 4 * l)), QStringList()) << "line " << l;
}

TEST_F(Form4PrintTest, SixtyOnePaymentsPrintASecondPageWithItsHeader) {
  const auto pages = printMonths(61, QStringLiteral("61.pdf"));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(testpdf::lineText(pages[1], 10), QStringLiteral("Kinrido 月別返済額・借入金残高一覧表 Page 2"));
  const auto number = testpdf::line(pages[1], 10).back();
  // The page number begins one digit width after 170 mm.
  EXPECT_NEAR(number.x, 170 + 8 / 72.0 * 25.4 / 2, 0.2);
  EXPECT_TRUE(testpdf::lineText(pages[1], 27).startsWith(QStringLiteral("回 数 年 月 月返済元金")));
  EXPECT_TRUE(testpdf::lineText(pages[1], 31).startsWith(QStringLiteral("61 2031/ 11 ")));
  EXPECT_EQ(testpdf::line(pages[1], 35).size(), 0u);
}

TEST_F(Form4PrintTest, EachColumnHeadingStandsOverItsColumn) {
  const auto pages = printMonths(60, QStringLiteral("h.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  const auto heading = testpdf::line(pages[0], 27);
  const double digit = 8 / 72.0 * 25.4 / 2;
  // Each heading word starts within its column: after the right edge of the column before it
  // (the year and month label, then the amounts, which end at base + (k0 - 1) digits) and before
  // its own column's right edge.
  const struct {
    const char* word;
    double from, to;
  } columns[] = {
      {"月返済元金", 24 + 5 * digit, 33 + 9.5 * digit},  {"月返済利息", 33 + 9.5 * digit, 52 + 8.5 * digit},
      {"期返済元金", 52 + 8.5 * digit, 68 + 9.5 * digit}, {"期返済利息", 68 + 9.5 * digit, 84 + 9.5 * digit},
      {"当月返済計", 84 + 9.5 * digit, 95 + 14.5 * digit}, {"借入金残高", 95 + 14.5 * digit, 116 + 14.5 * digit},
      {"返済元金累計", 116 + 14.5 * digit, 137 + 14.5 * digit},
      {"返済金累計", 137 + 14.5 * digit, 158 + 14.5 * digit},
  };
  for (const auto& c : columns) {
    // Heading words are matched by exact text, so a word that is split or missing fails the test.
    const auto word = std::find_if(heading.begin(), heading.end(),
                                   [&](const testpdf::Word& w) { return w.text == QString::fromUtf8(c.word); });
    ASSERT_NE(word, heading.end()) << c.word;
    EXPECT_GT(word->x, c.from) << c.word;
    EXPECT_LT(word->x, c.to) << c.word;
  }
}

TEST_F(Form4PrintTest, ATableWithoutRowsPrintsItsHeaderAlone) {
  // A default row has no payments to print.
  record(1, kinrido::LoanListRow{});
  open(QStringLiteral("Form4"));
  host.queuePrinter(dir.filePath(QStringLiteral("0.pdf")));
  // m14 starts the same print as Ctrl+P.
  form(QStringLiteral("Form4"))->findChild<QAction*>(QStringLiteral("m14"))->trigger();
  settle();
  takeEvents();
  const auto pages = testpdf::readPdf(dir.filePath(QStringLiteral("0.pdf")));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(testpdf::lineText(pages[0], 18).isEmpty());
  EXPECT_TRUE(testpdf::lineText(pages[0], 27).endsWith(QStringLiteral("返済金累計")));
  EXPECT_TRUE(testpdf::line(pages[0], 31).empty());
}

TEST_F(Form4PrintTest, CancelDuringTheRunAbandonsTheJobSilently) {
  record(1, recorded(30000000, 0, 2, 50, "A", 6));
  open(QStringLiteral("Form4"));
  host.queuePrinter(dir.filePath(QStringLiteral("cancel.pdf")));
  bool seen = false;
  // cancelPrintAtNextTurn cancels the running job, and seen reports that the cancel took place.
  cancelPrintAtNextTurn(seen);
  // Toolbar item 5 starts the print.
  click(control<platform::Toolbar>(QStringLiteral("Form4"), QStringLiteral("Toolbar1"))->itemWidget(5));
  EXPECT_TRUE(seen);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cancel.pdf"))));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  // The only recorded event is the printer dialog: neither the cancel nor the unload below shows
  // any message.
  EXPECT_EQ(takeEvents().size(), 1);  // the printer dialog: no message
  EXPECT_EQ(visibleWindows(), (QStringList{"Form3", "Form4"}));
}

TEST_F(Form4PrintTest, BackDuringThePrintUnloadsTheScreenAndAbandonsTheJob) {
  record(1, recorded(30000000, 0, 2, 50, "A", 6));
  open(QStringLiteral("Form4"));
  host.queuePrinter(dir.filePath(QStringLiteral("back.pdf")));
  bool unloaded = false;
  // The zero-delay timer runs from the event loop while the print is in progress, so xCmdBtn1 is
  // pressed mid-job.
  QTimer::singleShot(0, [&] {
    click(QStringLiteral("Form4"), QStringLiteral("xCmdBtn1"));
    unloaded = form(QStringLiteral("Form4")) == nullptr;
  });
  // This click starts the print that the queued timer interrupts.
  click(control<platform::Toolbar>(QStringLiteral("Form4"), QStringLiteral("Toolbar1"))->itemWidget(5));
  settle();
  EXPECT_TRUE(unloaded);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("back.pdf"))));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(takeEvents().size(), 1);  // the printer dialog: no message
  EXPECT_EQ(visibleWindows(), QStringList{"Form3"});
  EXPECT_EQ(QApplication::activeWindow(), form(QStringLiteral("Form3")));
}

}  // namespace
