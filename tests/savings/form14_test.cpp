// The savings instalment table: its print's places on A4 pages, the grid of a long plan, and a
// table whose plan the list no longer holds.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "frames/TableScreen.h"
#include "frames/module1.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "savings/Form14.h"
#include "savings/SavingsState.h"
#include "support/calculator_test.h"

namespace {

const QString kCalculator = QStringLiteral("Form13");
const QString kTable = QStringLiteral("Form14");
constexpr float kDigit = 2.0f;

class SavingsTable : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    openFromMenu("5", kCalculator);
  }

  // Records a plan of `instalment` yen at `rate` % for `period` of the unit chosen by `unitKeys`
  // (F2 presses from years), then opens its table.
  void openPlan(const QString& instalment, const QString& rate, const QString& period, const QString& unitKeys = {}) {
    play(kCalculator, QStringLiteral("Home %1 #Label13 %2 #Label14 %3 #Label15 %4 Enter F6").arg(unitKeys, instalment, rate, period));
    ASSERT_NE(table(), nullptr);
    settle();
  }

  frames::TableScreen* table() const { return qobject_cast<frames::TableScreen*>(form(kTable)); }
  platform::Grid* grid() const { return table()->grid(); }

  std::vector<frames::PrintedPage> layOut() const {
    frames::TablePrintData data;
    for (const frames::SummaryValue& s : table()->parameters().SummaryTable)
      if (s.print) data.summary << caption(kTable, s.label);
    data.rows = frames::printRows(table()->parameters().ColumnTable, grid()->rows() - 1);
    return frames::layOutTablePrint(table()->printLayout(), data, [] { return kDigit; }, nullptr, nullptr);
  }

  // Whether `page` has `text` printed at (x, y).
  static bool printedAt(const frames::PrintedPage& page, const QString& text, float x, float y) {
    for (const frames::PrintedText& t : page)
      if (t.text == text && t.x == x && t.y == y) return true;
    return false;
  }
};

TEST_F(SavingsTable, PrintsSixtyRowsAPageUnderItsHeader) {
  openPlan(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("61"), QStringLiteral("F2"));
  ASSERT_EQ(grid()->rows(), 62);
  const auto pages = layOut();
  ASSERT_EQ(pages.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    EXPECT_TRUE(printedAt(pages[p], QStringLiteral("  Kinrido  積立金の回数別状況"), 50, 10)) << p;
    EXPECT_TRUE(printedAt(pages[p], QStringLiteral("Page"), 150, 10)) << p;
    EXPECT_TRUE(printedAt(pages[p], QStringLiteral("毎月積立"), 30, 21)) << p;
    // The summary: the count and the period, each aligned on its digits.
    EXPECT_TRUE(printedAt(pages[p], QStringLiteral("61"), 103 + 3 * kDigit, 21)) << p;
    EXPECT_TRUE(printedAt(pages[p], QStringLiteral("61月"), 84 + 3 * kDigit, 21)) << p;
  }
  // Page 1 carries the text "1", later pages their counter as a number.
  EXPECT_TRUE(printedAt(pages[0], QStringLiteral("1"), 160, 10));
  EXPECT_TRUE(printedAt(pages[1], QStringLiteral(" 2"), 160, 10));
  // Row 60 is the last of page 1, row 61 the first of page 2; numbers align on their digits.
  EXPECT_TRUE(printedAt(pages[0], QStringLiteral(" 1"), 33 + 2 * kDigit, 31));
  EXPECT_TRUE(printedAt(pages[0], QStringLiteral(" 61"), 66 + 1 * kDigit, 31));
  EXPECT_TRUE(printedAt(pages[0], QStringLiteral(" 60"), 33 + 1 * kDigit, 267));
  EXPECT_TRUE(printedAt(pages[1], QStringLiteral(" 61"), 33 + 1 * kDigit, 31));
  EXPECT_TRUE(printedAt(pages[1], QStringLiteral(" 1"), 66 + 2 * kDigit, 31));
}

TEST_F(SavingsTable, AmountsAlignOnTheirDigits) {
  struct Case {
    const char* instalment;
    const char* printed;
    float k;  // digits from the column's base
  } cases[] = {{"123", "123", 11.5f}, {"12345", "12,345", 9}, {"1234567", "1,234,567", 6.5f},
               {"1234567890", "1,234,567,890", 3}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instalment);
    openPlan(QString::fromLatin1(c.instalment), QStringLiteral(".5"), QStringLiteral("1"),
             first ? QStringLiteral("F2") : QString());
    first = false;
    const auto pages = layOut();
    ASSERT_EQ(pages.size(), 1u);
    float instalmentX = -1;
    for (const frames::PrintedText& t : pages[0])
      if (t.y == 31.0f && t.text == QString::fromLatin1(c.printed) && (instalmentX < 0 || t.x < instalmentX))
        instalmentX = t.x;
    EXPECT_EQ(instalmentX, 72 + c.k * kDigit);
    // The rate 0.5 is measured by its number text " .5".
    EXPECT_TRUE(printedAt(pages[0], QStringLiteral("0.5"), 71 + 3 * kDigit, 21));
    key(QStringLiteral("F1"));
  }
}

// The table opens with the window holding the focus, as every table screen does: the cell the
// fill ended on shows no focus frame until the user clicks into the grid.
TEST_F(SavingsTable, OpensWithoutAFocusFrameOnTheLastCell) {
  openPlan(QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("1"));
  ASSERT_EQ(grid()->rows(), 13);
  EXPECT_EQ(grid()->row(), 12);
  EXPECT_TRUE(table()->isActiveWindow());
  EXPECT_FALSE(grid()->hasFocus());
  click(grid());
  EXPECT_TRUE(grid()->hasFocus());
}

// 100 years of monthly instalments: every one of the 1,200 rows is in the grid, the copy and the
// print, and the last balance is the plan's maturity amount.
TEST_F(SavingsTable, LongPlanShowsEveryInstalment) {
  openPlan(QStringLiteral("1000"), QStringLiteral("1.5"), QStringLiteral("100"));
  ASSERT_EQ(grid()->rows(), 1201);
  const double maturity = savings::State.MaturityList[1].MaturityAmount;
  EXPECT_EQ(grid()->textMatrix(1200, 5), frames::money(maturity));
  EXPECT_EQ(grid()->textMatrix(1200, 0), QStringLiteral("1200"));
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7875));
  table()->CopyAll();
  EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 1201);
  const auto pages = layOut();
  ASSERT_EQ(pages.size(), 20u);
  EXPECT_TRUE(printedAt(pages[19], QStringLiteral(" 1200"), 33 - kDigit, 267));

  // Twelve rows need no scroll bar; twenty, more than the grid shows, and twenty-one do.
  key(QStringLiteral("F1"));
  openPlan(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("1"));
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7635));
  key(QStringLiteral("F1"));
  openPlan(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("F2"));
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7875));
  key(QStringLiteral("F1"));
  openPlan(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("21"));
  EXPECT_EQ(grid()->width(), platform::twipsToPixels(7875));
}

// クリア on the calculator while the table stays open: the next build shows no rows and no
// summary, and copies its heading line alone.
TEST_F(SavingsTable, PlanNoLongerHeldGivesAnEmptyTable) {
  openPlan(QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("1"));
  ASSERT_EQ(grid()->rows(), 13);
  key(QStringLiteral("F1"));
  ASSERT_EQ(QApplication::activeWindow(), form(kCalculator));
  key(QStringLiteral("F7"));
  click(kTable, QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(grid()->rows(), 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(caption(kTable, QStringLiteral("xLabel1(%1)").arg(i)), QString()) << i;
  table()->CopyAll();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral(" 積立回数\t 積立年月\t積立残回数 \t毎回積立金（円） \t積立補填金（円）\t積立現在高（円）\r\n"));
  EXPECT_EQ(layOut().size(), 1u);
}

// A delete moves the later plans up: the slot left behind behind the list's end holds no plan.
TEST_F(SavingsTable, SlotLeftBehindByADeleteGivesAnEmptyTable) {
  play(kCalculator, QStringLiteral("1000 Enter Enter 1 Enter Del 2000 Enter Enter Enter"));
  openPlan(QStringLiteral("3000"), QStringLiteral("1"), QStringLiteral("1"));
  ASSERT_EQ(savings::State.SelectedSavingsRow, 3);
  key(QStringLiteral("F1"));
  dragSelect(control<platform::Grid>(kCalculator, QStringLiteral("MSFlexGrid1")), 1, 1, 1, 1);
  click(kCalculator, QStringLiteral("Command20"));
  ASSERT_EQ(savings::State.MaturityCount(), 2);
  click(kTable, QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(grid()->rows(), 1);
  EXPECT_EQ(caption(kTable, QStringLiteral("xLabel1(1)")), QString());
}

// キャンセル in the progress window abandons the job: no file, and the progress window goes.
TEST_F(SavingsTable, CancelDuringThePrintDiscardsTheJob) {
  openPlan(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("100"));
  ASSERT_EQ(grid()->rows(), 1201);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("cancel.pdf"));
  host.queuePrinter(pdf);
  // The shortcut comes through the event loop: the cancel waits for the progress window.
  bool seen = false;
  const std::unique_ptr<QTimer> poll = cancelPrintOnceProgressLoads(seen);
  takeEvents();
  key(QStringLiteral("Ctrl+P"));
  poll->stop();
  EXPECT_TRUE(seen);
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::Cancelled);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("printer \"%1\"").arg(pdf)});
  EXPECT_EQ(grid()->rows(), 1201);
}

}  // namespace
