// The pension year table: the rows of a recorded plan from a chosen first year, the grid width,
// the whole-table copy, the A4 print read back from PDF, a slot cleared behind the table, and the
// ways back to the calculator.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "frames/pdf_words.h"
#include "pension/Form10.h"
#include "pension/PensionState.h"
#include "platform/DateField.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"

namespace {

const QString kTable = QStringLiteral("Form10");

class PensionTable : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    start();
    type(QStringLiteral("4"));  // the pension calculator from the main menu
    takeEvents();
  }

  // The plan in the next slot of the receipt list, chosen for the table, and the table shown.
  void open(double principal, double rate, int years) {
    const int slot = pension::State.PensionReceiptList.append({principal, rate, static_cast<std::int16_t>(years), 0, 0});
    pension::State.SelectedPensionRow = slot;
    // A table already open is rebuilt by its recompute button, as the calculator's command
    // only brings it to the front.
    if (form(kTable)) click(kTable, QStringLiteral("xCmdBtn2"));
    platform::Forms::show(kTable);
    settle();
  }

  platform::Grid* grid() const { return control<platform::Grid>(kTable, QStringLiteral("MSFlexGrid1")); }
  QStringList row(int r) const { return gridCells(grid(), r, 0, 6); }
  QStringList summary() const {
    return {caption(kTable, "xLabel1(0)"), caption(kTable, "xLabel1(1)"), caption(kTable, "xLabel1(2)")};
  }
  void startAt(const QString& date) { UiTest::startAt(kTable, date); }
  void print(const QString& file) {
    host.queuePrinter(dir.filePath(file));
    form(kTable)->findChild<QAction*>(QStringLiteral("m28"))->trigger();
    settle();
  }

  QTemporaryDir dir;
};

TEST_F(PensionTable, RowsOfKnownPlans) {
  open(1000000, 0, 10);
  startAt(QStringLiteral("2030/01/01"));
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(summary(), (QStringList{"1,000,000", "0", "10"}));
  ASSERT_EQ(grid()->rows(), 11);
  EXPECT_EQ(row(1), (QStringList{"1", "2030", "1,000,000", "100,000", "100,000", "900,000"}));
  EXPECT_EQ(row(10), (QStringList{"10", "2039", "100,000", "100,000", "1,000,000", ""}));

  open(10000000, 5, 20);
  EXPECT_EQ(summary(), (QStringList{"10,000,000", "5", "20"}));
  ASSERT_EQ(grid()->rows(), 21);
  EXPECT_EQ(row(1).mid(2), (QStringList{"10,500,000", "802,425", "802,425", "9,697,575"}));
  EXPECT_EQ(row(20).mid(2), (QStringList{"802,442", "802,442", "16,048,517", ""}));
  // Twenty rows are more than the grid shows: the width with room for the vertical scroll bar.
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7894));
  EXPECT_EQ(grid()->fixedCols(), 0);
  EXPECT_EQ(grid()->colWidthTwips(0), 700);

  // 1,000,000 / 3 leaves 1 yen for the last year, whose balance after shows empty.
  open(1000000, 0, 3);
  ASSERT_EQ(grid()->rows(), 4);
  EXPECT_EQ(row(3).mid(2), (QStringList{"333,334", "333,334", "1,000,000", ""}));
}

TEST_F(PensionTable, WidthFollowsTheYearsAndTheStartYearRenumbersOnly) {
  open(10000000, 3, 21);
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7894));
  startAt(QStringLiteral("2040/06/01"));
  const QStringList before = row(21);
  startAt(QStringLiteral("1999/06/01"));
  EXPECT_EQ(row(1)[1], "1999");
  EXPECT_EQ(row(21)[1], "2019");
  EXPECT_EQ(row(21).mid(2), before.mid(2));
  open(1000000, 5, 1);  // one year: receipt and balance before alike, nothing after
  ASSERT_EQ(grid()->rows(), 2);
  EXPECT_EQ(row(1)[2], row(1)[3]);
  EXPECT_EQ(row(1)[5], "");
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7680));
}

TEST_F(PensionTable, CopyAllPadsTheColumns) {
  open(1000000, 0, 10);
  startAt(QStringLiteral("2030/01/01"));
  key(QStringLiteral("Ctrl+A"));
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.endsWith(QStringLiteral("\r\n")));
  const QStringList lines = copied.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 12);  // eleven lines and the empty rest
  EXPECT_EQ(lines[0], QStringLiteral(" 回 数\t    年\t 年金受領前元本\t 当回受領年金 \t 受領年金累計 \t年金受領後元本"));
  EXPECT_EQ(lines[1], QStringLiteral("         1\t       2030\t  1,000,000\t    100,000\t    100,000\t    900,000"));
  // The empty last cell still gets its eleven blanks.
  EXPECT_EQ(lines[10], QStringLiteral("        10\t       2039\t    100,000\t    100,000\t  1,000,000\t           "));
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(lines[i].count(QLatin1Char('\t')), 5) << i;
}

// A slot cleared on the calculator while the table is open: the table empties, no error box.
TEST_F(PensionTable, ClearedSlotGivesAnEmptyTableAndAnEmptyPrint) {
  open(1000000, 0, 10);
  click(QStringLiteral("Form9"), QStringLiteral("Command18"));  // クリア
  click(kTable, QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(summary(), (QStringList{"", "", ""}));
  EXPECT_EQ(grid()->rows(), 1);
  print(QStringLiteral("empty.pdf"));
  const auto pages = testpdf::readPdf(dir.filePath(QStringLiteral("empty.pdf")));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(testpdf::lineText(pages[0], 10), QStringLiteral("Kinrido 年金（毎年受領・年複利運用） Page 1"));
  EXPECT_FALSE(testpdf::lineText(pages[0], 18).isEmpty());
  EXPECT_TRUE(testpdf::line(pages[0], 21).empty());
  EXPECT_TRUE(testpdf::lineText(pages[0], 27).endsWith(QStringLiteral("年金受領後元本(円)")));
  EXPECT_TRUE(testpdf::line(pages[0], 31).empty());
}

TEST_F(PensionTable, PrintsSixtyYearsAPage) {
  struct Case {
    int years;
    std::size_t pages;
    int lastLine;  // lines on the last page
  } cases[] = {{60, 1, 60}, {61, 2, 1}, {100, 2, 40}};
  for (const Case& c : cases) {
    open(100000000, 2, c.years);
    startAt(QStringLiteral("2030/01/01"));
    const QString file = QStringLiteral("years%1.pdf").arg(c.years);
    print(file);
    takeEvents();
    const auto pages = testpdf::readPdf(dir.filePath(file));
    ASSERT_EQ(pages.size(), c.pages) << c.years;
    const auto& last = pages.back();
    EXPECT_FALSE(testpdf::line(last, 27 + 4 * c.lastLine).empty()) << c.years;
    EXPECT_TRUE(testpdf::line(last, 27 + 4 * (c.lastLine + 1)).empty()) << c.years;
    if (c.pages == 2) {
      EXPECT_EQ(testpdf::lineText(last, 10), QStringLiteral("Kinrido 年金（毎年受領・年複利運用） Page 2"));
      EXPECT_TRUE(testpdf::lineText(last, 31).startsWith(QStringLiteral("61 2090 "))) << c.years;
      EXPECT_EQ(testpdf::lineText(last, 21), QStringLiteral("100,000,000 2 %1").arg(c.years));
    }
  }
}

TEST_F(PensionTable, PrintPlacesTheSummaryAndTheAmounts) {
  open(10000000, 5.5, 20);
  startAt(QStringLiteral("2030/01/01"));
  print(QStringLiteral("places.pdf"));
  takeEvents();
  const auto pages = testpdf::readPdf(dir.filePath(QStringLiteral("places.pdf")));
  ASSERT_EQ(pages.size(), 1u);
  const auto values = testpdf::line(pages[0], 21);
  ASSERT_EQ(values.size(), 3u);
  // x + (14 − L) × DigitWidth with L 9, 4 and 3 (the length of the value's number text).
  const double digit = (values[1].x - 42) / (14 - 4);
  EXPECT_GT(digit, 1.0);
  EXPECT_NEAR(values[0].x, 26 + (14 - 9) * digit, 0.3);
  EXPECT_NEAR(values[2].x, 61 + (14 - 3) * digit, 0.3);
  const auto first = testpdf::line(pages[0], 31);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first[0].text, "1");
  EXPECT_EQ(first[1].text, "2030");
  EXPECT_EQ(first[2].text, "10,550,000");
  // The last line's balance after is empty.
  EXPECT_EQ(testpdf::line(pages[0], 27 + 4 * 20).size(), 5u);
}

TEST_F(PensionTable, CancelDuringThePrintDiscardsTheJob) {
  open(100000000, 2, 100);
  host.queuePrinter(dir.filePath(QStringLiteral("cancel.pdf")));
  bool seen = false;
  cancelPrintAtNextTurn(seen);
  click(control<platform::Toolbar>(kTable, QStringLiteral("Toolbar1"))->itemWidget(5));
  EXPECT_TRUE(seen);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cancel.pdf"))));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(visibleWindows(), (QStringList{"Form9", "Form10"}));
}

TEST_F(PensionTable, WaysBackToTheCalculator) {
  open(1000000, 0, 10);
  key(QStringLiteral("F1"));  // the calculator in front, the table stays
  settle();
  EXPECT_EQ(visibleWindows(), (QStringList{"Form9", "Form10"}));
  platform::Forms::show(kTable);
  settle();
  click(kTable, QStringLiteral("Command1"));  // 戻る
  settle();
  EXPECT_EQ(form(kTable), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{"Form9"});
  open(1000000, 0, 10);
  form(kTable)->findChild<QAction*>(QStringLiteral("m21"))->trigger();  // 預金計算
  settle();
  EXPECT_EQ(form(kTable), nullptr);
  EXPECT_EQ(form(QStringLiteral("Form9")), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
}

}  // namespace
