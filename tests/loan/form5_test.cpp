// The loan comparison screen Form5: its table of the loan list, the comparisons with the base
// row and the chart scale in twips.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include "loan/Form5.h"
#include "platform/grid.h"
#include "loan/loan_table_fixture.h"

namespace {

// Builds a list row whose fields are fixed except the total, the period and its unit. The total is
// what the percentage and difference columns and the chart are worked from.
kinrido::LoanListRow totalOf(double total, int period = 35, const char* unit = "A") {
  kinrido::LoanListRow r;
  r.Kind = " 元利";
  r.Amount = 3000000;
  r.Rate = 2.5;
  r.Period = static_cast<std::int16_t>(period);
  r.PeriodUnit = unit;
  r.FirstBonusMonth = 6;
  r.FirstPayment = 12345;
  r.Total = total;
  return r;
}

class Form5Test : public loantest::LoanScreenTest {
 protected:
  // Reads the text of one cell of Form5's grid. Row 1 is the first loan slot, and column 9 holds
  // the total.
  QString f5(int r, int c) const { return cell(QStringLiteral("Form5"), r, c); }
};

// The base is the chosen row's total of 5,000,000. Row 2 gives 6,150,000 / 5,000,000 = 123 % and a
// difference of 1,150,000. Row 3 gives 80 % and -1,000,000. The base row's own difference is
// empty, and row 4 was never recorded, so its cells are empty.
TEST_F(Form5Test, ComparesEveryRowWithTheBaseRow) {
  record(1, totalOf(5000000));
  record(2, totalOf(6150000, 420, "B"));
  record(3, totalOf(4000000));
  open(QStringLiteral("Form5"));
  auto* w = form(QStringLiteral("Form5"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("  Kinrido      ロ  ー  ン   返   済　 の　計　算　［毎月＆賞与（毎期）返済］結 果 の 詳 細"));

  EXPECT_EQ((QStringList{f5(1, 10), f5(2, 10), f5(3, 10)}), (QStringList{"100", "123", "80"}));
  EXPECT_EQ((QStringList{f5(1, 11), f5(2, 11), f5(3, 11)}), (QStringList{"", "1,150,000", "-1,000,000"}));
  // A period is shown with 年 for unit "A" and with 月 for unit "B".
  EXPECT_EQ((QStringList{f5(1, 5), f5(2, 5)}), (QStringList{"35年", "420月"}));
  EXPECT_EQ(f5(2, 1), QStringLiteral(" 元利"));
  EXPECT_EQ(f5(2, 9), QStringLiteral("6,150,000"));
  EXPECT_EQ(f5(4, 9), QString());

  // xCmdBtn2 draws the chart. The largest difference, 1,150,000, is 115 万円, so it becomes the top
  // label. Its half, 57.5, becomes the middle label.
  click(QStringLiteral("Form5"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(caption(QStringLiteral("Form5"), QStringLiteral("Label7")), QStringLiteral("［万円］"));
  EXPECT_EQ(caption(QStringLiteral("Form5"), QStringLiteral("Label2")), QStringLiteral("115"));
  EXPECT_EQ(caption(QStringLiteral("Form5"), QStringLiteral("Label1")), QStringLiteral("57.5"));
  auto* screen = static_cast<frames::ComparisonScreen*>(w);
  // The largest difference fills the full bar height of 2500 twips. Row 3's negative bar scales to
  // 2500 × 1,000,000 / 1,150,000, about 2173.9.
  EXPECT_FLOAT_EQ(screen->bars()[1].Height, 2500);
  EXPECT_FLOAT_EQ(screen->bars()[1].Top, 3485);
  EXPECT_TRUE(screen->bars()[2].Minus);
  EXPECT_NEAR(screen->bars()[2].Height, 2500.0 * 1000000 / 1150000, 0.01);
  // No message box or other event may have been raised along the way.
  EXPECT_TRUE(takeEvents().isEmpty());
}

// Each grid row must line up with the option control of the same number, so that choosing Option k
// picks row k.
TEST_F(Form5Test, TheTableShowsAllTenRowsEachBesideItsOption) {
  record(1, totalOf(5000000));
  open(QStringLiteral("Form5"));
  QWidget* w = form(QStringLiteral("Form5"));
  auto* g = w->findChild<platform::Grid*>(QStringLiteral("MSFlexGrid1"));
  ASSERT_NE(g, nullptr);
  // The twelve columns are wider than the table, which scrolls sideways only.
  EXPECT_FALSE(g->verticalScrollBar()->isVisible());
  for (int k = 1; k <= 10; ++k) {
    auto* option = w->findChild<QWidget*>(QStringLiteral("Option%1").arg(k));
    ASSERT_NE(option, nullptr);
    // Both the option's centre and the cell are mapped into the form's coordinates. cellRect is
    // relative to the grid's mouse target, so it is shifted by that widget's offset.
    const int centre = option->mapTo(w, option->rect().center()).y();
    const QRect row = g->cellRect(k, 1).translated(g->mouseTarget()->mapTo(w, QPoint(0, 0)));
    EXPECT_TRUE(!row.isEmpty() && row.top() <= centre && centre <= row.bottom()) << "row " << k;
  }
}

// A total of 30,000,000 moves the chart to the 億円 tier, with 1 at the top and 0.5 at the middle.
// The bar is 30,000,000 / 100,000,000 × 2500 = 750 twips.
TEST_F(Form5Test, ModeAOfThirtyMillionUsesTheHundredMillionTier) {
  record(1, totalOf(30000000));
  open(QStringLiteral("Form5"));
  EXPECT_EQ(caption(QStringLiteral("Form5"), QStringLiteral("Label7")), QStringLiteral("［億円］"));
  EXPECT_EQ(caption(QStringLiteral("Form5"), QStringLiteral("Label2")), QStringLiteral("1"));
  EXPECT_EQ(caption(QStringLiteral("Form5"), QStringLiteral("Label1")), QStringLiteral("0.5"));
  EXPECT_FLOAT_EQ(static_cast<frames::ComparisonScreen*>(form(QStringLiteral("Form5")))->bars()[0].Height, 750);
}

// With a zero base, no row gets a percentage. The difference is still taken: 5,000,000 − 0.
TEST_F(Form5Test, AZeroBaseGivesNoPercentages) {
  record(1, totalOf(0, 0));
  record(2, totalOf(5000000));
  open(QStringLiteral("Form5"));
  EXPECT_EQ(f5(1, 10), QString());
  EXPECT_EQ(f5(2, 10), QString());
  EXPECT_EQ(f5(2, 11), QStringLiteral("5,000,000"));
}

// Ctrl+A copies the whole table as CRLF lines: a header, ten rows and the empty rest after the
// last CRLF. Every cell is padded to its column width, and empty cells become runs of blanks.
TEST_F(Form5Test, CopyAllPadsToTheLoanWidths) {
  record(1, totalOf(5000000));
  open(QStringLiteral("Form5"));
  key(QStringLiteral("Ctrl+A"));
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 12);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\t比 較(円)")));
  EXPECT_EQ(lines[1], QStringLiteral("１\t 元利\t   3,000,000\t            \t     2.5\t   35年\t 6\t      12,345\t"
                                     "            \t   5,000,000\t     100\t            "));
}

// F1 brings the calculator forward and leaves Form5 loaded. A row recorded meanwhile appears once
// Form5 is shown again, at 7,000,000 / 5,000,000 = 140 %.
TEST_F(Form5Test, RowsAddedMeanwhileAppearAtTheNextActivation) {
  record(1, totalOf(5000000));
  open(QStringLiteral("Form5"));
  key(QStringLiteral("F1"));
  record(2, totalOf(7000000));
  platform::Forms::show(QStringLiteral("Form5"));
  settle();
  EXPECT_EQ(f5(2, 9), QStringLiteral("7,000,000"));
  EXPECT_EQ(f5(2, 10), QStringLiteral("140"));
}

}  // namespace
