// The pension calculator window: load and layout, the three modes and what a switch changes,
// entry by the field rules, the checks and the total-receipts guard, the results of each mode,
// the trapped errors, the three lists and their commands, and the year-table command.
#include <QApplication>
#include <QTest>

#include "core/pension.h"
#include "pension/Form9.h"
#include "pension/PensionState.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "support/calculator_suite.h"
#include "support/calculator_test.h"

namespace {

using platform::Grid;
using platform::KitButton;
using platform::Label;
namespace colors = platform::colors;

// Name the calculator window is looked up by in control(), caption(), form() and visibleWindows().
const QString kForm = QStringLiteral("Form9");

// Each test starts with Form9 already open. The helpers read the three entry labels and the three
// result labels as lists, so one comparison covers a whole screen state.
class PensionScreen : public CalculatorScreenTest<pension::Form9> {
 protected:
  // "4" is the same menu key the random run passes to openFromMenu before it looks up Form9.
  PensionScreen() : CalculatorScreenTest(kForm, "4") {}

  // Five cells of grid row r. The expected rows in CalculatesEachModeAndRecordsIt have five
  // entries each, one per data column after the numbering column.
  QStringList row(int r) const { return gridRow(r, 5); }
  // Label13, Label14 and Label15 are fields A, B and C, in that order. calculate() clicks them in
  // the same order.
  QStringList entries() const { return {cap("Label13"), cap("Label14"), cap("Label15")}; }
  // Result captions in the order Label7, Label8, Label9. Tests that switch mode expect all three
  // empty.
  QStringList results() const { return {cap("Label7"), cap("Label8"), cap("Label9")}; }

  // Types the three entries into their fields (clicked first) and calculates with Enter.
  void calculate(const QString& a, const QString& b, const QString& c) {
    // Clicking each label before typing puts the text into that field even when the previous field
    // did not hand on. For example, an empty rate leaves B untouched, and the years still land in
    // C.
    play(QStringLiteral("Home #Label13 %1 #Label14 %2 #Label15 %3 Enter").arg(a, b, c));
  }
};

// ---- layout and load ----

TEST_F(PensionScreen, LoadsInModeAWithAnEmptyGrid) {
  EXPECT_EQ(screen()->windowTitle(), QStringLiteral("  Kinrido  年金（毎年受領・年複利運用）の計算"));
  const std::pair<const char*, const char*> captions[] = {
      {"xLabel1(0)", "年金元本(円)"}, {"xLabel1(1)", "年 利 率(％)"}, {"xLabel1(2)", "受領期間(年)"},
      {"Label4(0)", "毎年受領額"},    {"Label5", "総受領額"},         {"Label6", "年金元本対比"},
      {"Label10(0)", "円"},           {"Label11", "円"},              {"Label16", "％"},
      {"xCmdBtn1", "年金受給額"},     {"xCmdBtn2", "年金元本"},       {"xCmdBtn3", "年金受領期間"},
      {"Command17", "変更"},          {"Label12", "記 録"},           {"Command19", "期間状況"},
      {"Command18", "クリア"},        {"Command20", "削除"},
  };
  for (const auto& [name, text] : captions) EXPECT_EQ(cap(name), QString::fromUtf8(text)) << name;
  // The place ruler's labels are not numbered left to right. For example, i=0 reads Label3(9), i=1
  // reads Label3(0), and i=2..9 read Label3(8) down to Label3(1). Each shows the i-th character of
  // the ten-character string.
  const int rulerIndex[] = {9, 0, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(caption(kForm, QStringLiteral("Label3(%1)").arg(rulerIndex[i])), QStringLiteral("十億千百十万千百十一").mid(i, 1));
  // In mode A only the first mode button is cyan. The mode test checks the same colouring for the
  // other modes.
  EXPECT_EQ(control<KitButton>(kForm, "xCmdBtn1")->backColor(), colors::kCyan);
  EXPECT_EQ(control<KitButton>(kForm, "xCmdBtn2")->backColor(), colors::kLightGrey);
  EXPECT_TRUE(control(kForm, "Command19")->isEnabled());
  // Mode A is a narrow layout: the Line7/16/17 ticks are hidden and the Line1(0)/2/3 ticks are
  // shown. Only mode C reverses this.
  for (const char* tick : {"Line7", "Line16", "Line17"}) EXPECT_TRUE(control(kForm, tick)->isHidden()) << tick;
  for (const char* tick : {"Line1(0)", "Line2", "Line3"}) EXPECT_FALSE(control(kForm, tick)->isHidden()) << tick;

  const char* const headings[] = {"", "年金元本", "年利(%)", "期間(年)", "年受領額", "対比(%)"};
  // Column widths in twips. Column 0 holds the row number.
  const int widths[] = {250, 1000, 700, 800, 1000, 700};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(cell(0, c), QString::fromUtf8(headings[c]));
    EXPECT_EQ(grid()->colWidthTwips(c), widths[c]);
  }
  // Rows 1 to 9 are numbered with full-width digits, for example r=3 gives U+FF13. Row 10 uses the
  // two ASCII characters "10".
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(cell(r, 0), QString(QChar(0xFF10 + r)));
  EXPECT_EQ(cell(10, 0), QStringLiteral("10"));
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(screen()->PensionMode(), 'A');
  // Focus rests on xCmdBtn5, not on a field label. After AC it returns there too.
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, "xCmdBtn5"));
}

// ---- modes ----

TEST_F(PensionScreen, ModeSwitchSetsCaptionsPlacesAndHeadings) {
  // solvedWidth is Label4(0)'s width. fieldCLeft and fieldCWidth place Label15, and resultLeft and
  // resultWidth place Label7, all in twips. wide tells which tick set is shown, and yearTable
  // whether Command19 is enabled.
  struct Case {
    const char* steps;
    char mode;
    const char *fieldA, *fieldC, *solved, *ratio, *unit;
    int solvedWidth, fieldCLeft, fieldCWidth, resultLeft, resultWidth;
    bool wide, yearTable;
    const char* headings[5];
    int widths[5];
  };
  // The cases run in order on one screen, so "+" depends on the mode before it: it cycles the
  // modes. After the mode C case it gives A, and after that A it gives B.
  const Case cases[] = {
      {"#xCmdBtn2", 'B', "年受領額(円)", "受領期間(年)", "年金 元 本", "年金元本対比", "円", 960, 3360, 795, 1188, 2184,
       false, false, {"年受領額", "年利(%)", "期間(年)", "年金元本", "対比(%)"}, {1000, 700, 800, 1000, 700}},
      {"#xCmdBtn3", 'C', "年受領額(円)", "当初元本(円)", "年金受領期間", "当初元本対比", "年", 1300, 1800, 2355, 2580, 800,
       true, false, {"年受領額", "年利(%)", "当初元本", "受領期間", "対比(%)"}, {1000, 700, 1000, 800, 700}},
      {"+", 'A', "年金元本(円)", "受領期間(年)", "毎年受領額", "年金元本対比", "円", 960, 3360, 795, 1188, 2184, false,
       true, {"年金元本", "年利(%)", "期間(年)", "年受領額", "対比(%)"}, {1000, 700, 800, 1000, 700}},
      {"+", 'B', "年受領額(円)", "受領期間(年)", "年金 元 本", "年金元本対比", "円", 960, 3360, 795, 1188, 2184, false,
       false, {"年受領額", "年利(%)", "期間(年)", "年金元本", "対比(%)"}, {1000, 700, 800, 1000, 700}},
  };
  for (const Case& c : cases) {
    // The fields are partly filled without a final Enter in C, so nothing is calculated. The
    // checks below then prove that the switch itself empties every field and the active cursor.
    play(QStringLiteral("12 Enter 3 Enter 4"));
    play(QString::fromUtf8(c.steps));
    SCOPED_TRACE(c.steps);
    EXPECT_EQ(screen()->PensionMode(), c.mode);
    EXPECT_EQ(cap("xLabel1(0)"), QString::fromUtf8(c.fieldA));
    EXPECT_EQ(cap("xLabel1(2)"), QString::fromUtf8(c.fieldC));
    EXPECT_EQ(cap("Label4(0)"), QString::fromUtf8(c.solved));
    EXPECT_EQ(cap("Label6"), QString::fromUtf8(c.ratio));
    EXPECT_EQ(cap("Label10(0)"), QString::fromUtf8(c.unit));
    // Mode C moves field C left from 3360 to 1800 twips and widens it from 795 to 2355. Label7
    // shrinks from 2184 to 800 twips.
    EXPECT_EQ(control(kForm, "Label15")->x(), platform::twipsToPixels(c.fieldCLeft));
    EXPECT_EQ(control(kForm, "Label15")->width(), platform::twipsToPixels(c.fieldCWidth));
    EXPECT_EQ(control(kForm, "Label7")->x(), platform::twipsToPixels(c.resultLeft));
    EXPECT_EQ(control(kForm, "Label7")->width(), platform::twipsToPixels(c.resultWidth));
    EXPECT_EQ(control(kForm, "Label4(0)")->width(), platform::twipsToPixels(c.solvedWidth));
    for (const char* tick : {"Line7", "Line16", "Line17"}) EXPECT_EQ(control(kForm, tick)->isHidden(), !c.wide) << tick;
    for (const char* tick : {"Line1(0)", "Line2", "Line3"}) EXPECT_EQ(control(kForm, tick)->isHidden(), c.wide) << tick;
    EXPECT_EQ(control(kForm, "Command19")->isEnabled(), c.yearTable);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(cell(0, k + 1), QString::fromUtf8(c.headings[k]));
      EXPECT_EQ(grid()->colWidthTwips(k + 1), c.widths[k]);
    }
    // b[7] is the digit in "xCmdBtn1".."xCmdBtn3". For example, "xCmdBtn2" gives 1, which matches
    // mode 'B' - 'A' = 1, so only that button should be cyan.
    for (const char* b : {"xCmdBtn1", "xCmdBtn2", "xCmdBtn3"})
      EXPECT_EQ(control<KitButton>(kForm, b)->backColor(),
                b[7] - '1' == c.mode - 'A' ? colors::kCyan : colors::kLightGrey) << b;
    EXPECT_EQ(entries(), (QStringList{"", "", ""}));
    EXPECT_EQ(results(), (QStringList{"", "", ""}));
    EXPECT_EQ(screen()->activeField(), 'A');
    for (char f : {'A', 'B', 'C'}) EXPECT_EQ(screen()->entryLength(f), 0);
  }
}

// ---- entry ----

TEST_F(PensionScreen, KeysGoToTheActiveFieldByTheFieldRules) {
  struct Case {
    const char* mode;  // button clicked first
    const char* steps;
    const char *a, *b, *c;
    char active;
  };
  const Case cases[] = {
      {"xCmdBtn1", "1234567890", "1234567890", "", "", 'B'},
      {"xCmdBtn1", "1234567890 123456", "1234567890", "123456", "", 'C'},
      {"xCmdBtn1", "#Label15 12345", "", "", "123", 'C'},              // years: 3 digits
      {"xCmdBtn3", "#Label15 123456789012", "", "", "1234567890", 'C'},  // a principal: 10
      {"xCmdBtn1", "1 Enter 12.5.", "1", "12.5", "", 'B'},
      {"xCmdBtn1", "1 Enter Enter 1.2", "1", "", "12", 'C'},            // Enter in B: no check
      {"xCmdBtn1", "1.", "1", "", "", 'A'},
      {"xCmdBtn1", "Esc", "", "", "", 'C'},
      {"xCmdBtn1", "#Label14 Esc", "", "", "", 'A'},
      {"xCmdBtn1", "#Label15 Esc", "", "", "", 'B'},
      {"xCmdBtn1", "1234567890 Esc", "1234567890", "", "", 'B'},     // A holds 10: on to B at once
      {"xCmdBtn1", "#Label14 123456 Esc", "", "123456", "", 'C'},     // B holds 6: on to C
      {"xCmdBtn1", "1234567890 #Label13 .", "1234567890", "", "", 'B'},
      {"xCmdBtn1", "1234567890 #Label13 12", "123456789012", "", "", 'A'},
      {"xCmdBtn1", "#Label15 1.+", "", "", "", 'A'},                  // "+" switches the mode
      {"xCmdBtn1", "12 BS BS BS 3", "3", "", "", 'A'},
      {"xCmdBtn1", "5 Enter 2 Enter 3 #Label14 Del", "5", "", "3", 'B'},
  };
  // Every case first clicks a mode button, even the current one. That click empties the fields
  // left by the previous case, so each row's expectations hold on their own.
  for (const Case& c : cases) {
    play(QStringLiteral("#%1").arg(QString::fromUtf8(c.mode)));
    play(QString::fromUtf8(c.steps));
    // The labels show full-width characters, so the ASCII expectations are converted before
    // comparing.
    const QStringList expected{fullWidth(QString::fromUtf8(c.a)), fullWidth(QString::fromUtf8(c.b)),
                               fullWidth(QString::fromUtf8(c.c))};
    EXPECT_EQ(entries(), expected) << c.steps;
    EXPECT_EQ(screen()->activeField(), c.active) << c.steps;
    // The stored entry length must follow every key, including BS on an empty field and a refused
    // point.
    for (char f : {'A', 'B', 'C'}) EXPECT_EQ(screen()->entryLength(f), screen()->entryText(f).size()) << c.steps;
  }
  // None of these key rules beeps or opens a message box.
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(PensionScreen, KeypadActsAsItsKeysAndClearsDirectly) {
  play(QStringLiteral("#Command1 #Command12 #Command2 #Command11 #Command5 #Command12 #Command3 #Command15"));
  // The click sequence leaves A with 1, B with 2.5 and C empty, with C active.
  EXPECT_EQ(entries(), (QStringList{fullWidth("1"), fullWidth("2.5"), QString()}));
  // Command14 clears the active field only, which is the already empty C. Clicking Label14 first
  // makes B the field it clears.
  play(QStringLiteral("#Command14"));  // "C": the active field (C)
  play(QStringLiteral("#Label14 #Command14"));
  EXPECT_EQ(entries(), (QStringList{fullWidth("1"), QString(), QString()}));
  // AC empties all three fields, makes A active and puts focus back on xCmdBtn5.
  play(QStringLiteral("#Command13"));  // "AC"
  EXPECT_EQ(entries(), (QStringList{"", "", ""}));
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, "xCmdBtn5"));
}

// ---- checks and guard ----

TEST_F(PensionScreen, ChecksRefuseBadInputsAndEmptyTheirField) {
  struct Case {
    const char* mode;
    const char* steps;
    const char* message;  // nullptr: calculated
    const char *a, *b, *c;
    char active;
  };
  // A refusal empties only the field that failed and makes it active. The other fields keep their
  // text, as in the case where C keeps 5 while A is reported. A period of exactly 100 years
  // passes, and so does a mode C payment equal to the initial principal.
  const Case cases[] = {
      {"xCmdBtn1", "Enter", "年金元本を入れて下さい。", "", "", "", 'A'},
      {"xCmdBtn2", "Enter", "年金受領額を入れて下さい。", "", "", "", 'A'},
      {"xCmdBtn1", "=", "年金元本を入れて下さい。", "", "", "", 'A'},
      {"xCmdBtn1", "#Label15 5 Enter", "年金元本を入れて下さい。", "", "", "5", 'A'},
      {"xCmdBtn1", "100 Enter 5 Enter Enter", "期間を入れて下さい。", "100", "5", "", 'C'},
      {"xCmdBtn3", "100 =", "当初の元本を入れて下さい。", "100", "", "", 'C'},
      {"xCmdBtn1", "100 Enter 5 Enter 101 Enter", "期間が100年を超過しています。", "100", "5", "", 'C'},
      {"xCmdBtn2", "100 Enter 5 Enter 101 =", "期間が100年を超過しています。", "100", "5", "", 'C'},
      {"xCmdBtn1", "100 Enter 5 Enter 100 Enter", nullptr, "", "", "", 'A'},
      {"xCmdBtn3", "1000 Enter 5 Enter 999 Enter", "年金受領額が当初元本より大きいです。", "1000", "5", "", 'C'},
      {"xCmdBtn3", "1000 Enter Enter 1000 Enter", nullptr, "", "", "", 'A'},
  };
  for (const Case& c : cases) {
    play(QStringLiteral("#%1").arg(QString::fromUtf8(c.mode)));
    play(QString::fromUtf8(c.steps));
    SCOPED_TRACE(c.steps);
    // Every refusal beeps first, then shows the error box. A successful calculation produces
    // neither.
    EXPECT_EQ(takeEvents(), c.message ? (QStringList{"beep", errorMessageBox(c.message)}) : QStringList());
    if (c.message) {
      EXPECT_EQ(entries(), (QStringList{fullWidth(c.a), fullWidth(c.b), fullWidth(c.c)}));
      EXPECT_EQ(results(), (QStringList{"", "", ""}));
    } else {
      // A successful calculation empties the fields and returns to A, which the active-field check
      // below covers.
      EXPECT_FALSE(cap("Label8").isEmpty());
    }
    EXPECT_EQ(screen()->activeField(), c.active);
  }
}

TEST_F(PensionScreen, GuardRefusesTotalsAboveTheLimitAndKeepsTheResults) {
  // With an empty rate and one year, the total equals the principal. 9,999,999,999 sits exactly on
  // the limit, so it is accepted and shown with a ratio of 100.
  calculate("9999999999", "", "1");  // exactly the limit passes
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(results(), (QStringList{shownResult("9999999999"), shownResult("9999999999"), shownResult("100")}));
  play(QStringLiteral("#xCmdBtn2"));
  calculate("1000000", "5", "20");
  // The mode B calculation gives results that the guard's refusal must leave in place.
  const QStringList before = results();
  // A yearly 100,000,000 at an empty (0) rate for 100 years totals 10,000,000,000. That is one
  // more than the limit, so the guard refuses it.
  play(QStringLiteral("#Label13 Del 100000000 #Label14 Del #Label15 Del 100 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("年金総受領額が設定値超過")}));
  EXPECT_EQ(entries(), (QStringList{"", "", ""}));
  EXPECT_EQ(results(), before);
  EXPECT_EQ(screen()->activeField(), 'A');
  // Only the 326 calculation was recorded. The refusal also resets the stored A and C values to a
  // default Currency.
  EXPECT_EQ(pension::State.PensionPrincipalList.count(), 1);
  EXPECT_EQ(pension::State.FieldAValue, kinrido::Currency());
  EXPECT_EQ(pension::State.FieldCValue, kinrido::Currency());
  // An extreme rate overflows in the guard: the error box, nothing calculated.
  play(QStringLiteral("#xCmdBtn1"));
  calculate("1000000", "99999", "100");
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("エラー発生　番号＝6")}));
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 1);
}

// ---- calculation ----

// The calculation reads the captions (full-width digits and point) as its values: an empty rate or
// a lone point reads 0; a field A beyond a currency number is overflow (6).
TEST_F(PensionScreen, CalculationReadsTheCaptionsAsValues) {
  calculate("10000000", "12.5", "20");
  EXPECT_EQ(takeEvents(), QStringList());
  // Fields A and C are kept as Currency and B as a double, so 12.5 survives as an exact binary
  // fraction.
  EXPECT_EQ(pension::State.FieldAValue.toDouble(), 10000000);
  EXPECT_EQ(pension::State.FieldBValue, 12.5);
  EXPECT_EQ(pension::State.FieldCValue.toDouble(), 20);
  for (const char* rate : {"", "."}) {
    calculate("1000000", rate, "10");
    EXPECT_EQ(takeEvents(), QStringList()) << rate;
    EXPECT_EQ(pension::State.FieldBValue, 0) << rate;
    // 1,000,000 over 10 years at rate 0 gives 100,000 a year.
    EXPECT_EQ(cap("Label7"), shownResult("100000")) << rate;
  }
  // Field A hands on at ten digits; clicked again it takes more. Fifteen nines are beyond a
  // currency number; 922,337,203,685,477 is within it, and the guard refuses its total instead.
  play(QStringLiteral("Home #Label13 9999999999 #Label13 99999 #Label15 1 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("エラー発生　番号＝6")}));
  // The rate is empty, so the one-year total equals this principal, which is above the limit: the
  // guard reports it rather than an overflow.
  play(QStringLiteral("Home #Label13 9223372036 #Label13 85477 #Label15 1 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("年金総受領額が設定値超過")}));
  EXPECT_EQ(pension::State.FieldAValue, kinrido::Currency());  // the refusal forgets the values
}

TEST_F(PensionScreen, CalculatesEachModeAndRecordsIt) {
  struct Case {
    const char* mode;
    const char *a, *b, *c;
    QString label7, label8, label9;
    QStringList row;
  };
  // Worked mode A: 1.05^20 ≈ 2.6533, so 10,000,000 × 0.05 × 2.6533 / 1.6533 ≈ 802,425.9, floored
  // to 802,425. The total is 802,425 × 20 = 16,048,500, and the ratio 160.485 is shown as 160.48.
  // In mode C, 500,000 a year is exactly 5 % of 10,000,000, so the principal never falls and the
  // result reads unlimited.
  const Case cases[] = {
      {"xCmdBtn1", "1000000", "0", "10", " １０００００", " １００００００", " １００",
       {"1,000,000", "0", "10", "100,000", "100"}},
      {"xCmdBtn1", "10000000", "5", "20", shownResult("802425"), shownResult("16048500"), shownResult("160.48"),
       {"10,000,000", "5", "20", "802,425", "160.48"}},
      {"xCmdBtn2", "1000000", "5", "20", shownResult("12462210"), shownResult("20000000"), shownResult("160.48"),
       {"1,000,000", "5", "20", "12,462,210", "160.48"}},
      {"xCmdBtn2", "1000000", "", "20", shownResult("20000000"), shownResult("20000000"), shownResult("100"),
       {"1,000,000", "0", "20", "20,000,000", "100"}},
      {"xCmdBtn3", "1000000", "5", "10000000", shownResult("14"), shownResult("14217033"), shownResult("142.17"),
       {"1,000,000", "5", "10,000,000", "14", "142.17"}},
      {"xCmdBtn3", "1000000", "0", "10500000", shownResult("10"), shownResult("10500000"), shownResult("100"),
       {"1,000,000", "0", "10,500,000", "10", "100"}},
      {"xCmdBtn3", "500000", "5", "10000000", "無期限", "＊＊＊＊＊＊＊＊＊＊", "＊＊＊＊＊＊",
       {"500,000", "5", "10,000,000", "無期限", "＊＊＊＊＊＊"}},
      {"xCmdBtn3", "1000000000", "10", "9999999999", shownResult("241"), shownResult("241647437208"), shownResult("2416.47"),
       {"1,000,000,000", "10", "9,999,999,999", "241", "2416.47"}},
  };
  for (const Case& c : cases) {
    play(QStringLiteral("#%1").arg(QString::fromUtf8(c.mode)));
    calculate(c.a, c.b, c.c);
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.a);
    EXPECT_EQ(takeEvents(), QStringList());
    EXPECT_EQ(results(), (QStringList{c.label7, c.label8, c.label9}));
    // The grid's current row is the slot just recorded, so its five cells echo the inputs and the
    // solved value.
    EXPECT_EQ(row(grid()->row()), c.row);
    EXPECT_EQ(screen()->activeField(), 'A');
  }
  // Each mode records into its own list: A into receipts (2), B into principals (2) and C into
  // periods (4). Switching modes resets none of them.
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 2);  // a mode switch keeps every count
  EXPECT_EQ(pension::State.PensionPrincipalList.count(), 2);
  EXPECT_EQ(pension::State.PensionPeriodList.count(), 4);
}

TEST_F(PensionScreen, PrincipalThatFloorsToZeroIsError11) {
  play(QStringLiteral("#xCmdBtn2"));
  // A yearly 1 at 5 % for one year gives a principal of 1/1.05 ≈ 0.95. That floors to 0, which is
  // trapped as error 11, and nothing is recorded.
  calculate("1", "5", "1");
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("エラー発生　番号＝11")}));
  EXPECT_EQ(pension::State.PensionPrincipalList.count(), 0);
  EXPECT_EQ(results(), (QStringList{"", "", ""}));
  EXPECT_EQ(screen()->activeField(), 'A');
}

// ---- lists ----

TEST_F(PensionScreen, EachModeKeepsItsOwnRing) {
  // Eleven records in a ten-row ring: the eleventh goes into slot 1 and the count wraps to 1.
  for (int i = 1; i <= 11; ++i) calculate(QString::number(i * 1000000), "1", "10");
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 1);
  EXPECT_EQ(cell(1, 1), "11,000,000");
  EXPECT_EQ(cell(2, 1), "2,000,000");  // still painted until a switch
  play(QStringLiteral("#xCmdBtn2"));
  calculate("100000", "1", "10");
  play(QStringLiteral("#xCmdBtn3"));
  calculate("100000", "1", "1000000");
  // Clearing in mode B empties only the principal list. The period list keeps its one record.
  play(QStringLiteral("#xCmdBtn2 #Command18"));  // クリア in mode B
  EXPECT_EQ(pension::State.PensionPrincipalList.count(), 0);
  EXPECT_EQ(pension::State.PensionPeriodList.count(), 1);
  play(QStringLiteral("#xCmdBtn1"));
  // Switching back redraws only the slots the count covers, so rows 2 to 10 are now blank.
  EXPECT_EQ(cell(1, 1), "11,000,000");
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(cell(r, 1), "") << r;
  // Recording off: shown, not appended.
  play(QStringLiteral("#Command17"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("無記録"));
  calculate("5000000", "1", "10");
  EXPECT_FALSE(cap("Label8").isEmpty());
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 1);
  key(QStringLiteral("F5"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));
}

TEST_F(PensionScreen, DeleteMovesTheLaterRecordsUp) {
  for (int i = 1; i <= 5; ++i) calculate(QString::number(i * 1000000), "1", "10");
  // Selecting rows 2 to 3 and deleting drops the 2,000,000 and 3,000,000 records. The 4,000,000
  // and 5,000,000 records move up, the count falls from 5 to 3, and the selection returns to row
  // 1.
  dragSelect(grid(), 2, 1, 3, 3);
  play(QStringLiteral("#Command20"));
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 3);
  EXPECT_EQ(cell(2, 1), "4,000,000");
  EXPECT_EQ(cell(3, 1), "5,000,000");
  EXPECT_EQ(cell(4, 1), "");
  EXPECT_EQ(grid()->row(), 1);
  EXPECT_EQ(grid()->rowSel(), 1);
}

// ---- year table ----

TEST_F(PensionScreen, YearTableOnlyForARowShowingAPlan) {
  calculate("1000000", "0", "10");
  key(QStringLiteral("F7"));  // the grid and the count emptied, the slot kept
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 0);
  dragSelect(grid(), 1, 1, 1, 1);
  play(QStringLiteral("#Command19"));
  // The empty-row message comes without a beep, unlike the input checks, and Form10 is not opened.
  EXPECT_EQ(takeEvents(), (QStringList{errorMessageBox("選択行にはデータがありません")}));
  EXPECT_EQ(visibleWindows(), QStringList{kForm});
  // Modes B and C: F6 does nothing.
  play(QStringLiteral("#xCmdBtn2 F6"));
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(visibleWindows(), QStringList{kForm});
}

TEST_F(PensionScreen, YearTableOfTheNewRecord) {
  calculate("1000000", "0", "10");
  key(QStringLiteral("F6"));
  // settle() gives the new window time to show before its visibility is checked. The calculator
  // stays visible behind it.
  settle();
  EXPECT_EQ(pension::State.SelectedPensionRow, 1);
  EXPECT_TRUE(form(QStringLiteral("Form10"))->isVisible());
  EXPECT_TRUE(screen()->isVisible());
}

// ---- load ----

TEST_F(PensionScreen, ReloadKeepsTheListsButDrawsNone) {
  calculate("1000000", "0", "10");
  play(QStringLiteral("#xCmdBtn3"));
  // Reload returns to mode A with an empty grid but keeps the recorded list. The next record goes
  // into slot 2, and only that row is drawn.
  reload();
  EXPECT_EQ(screen()->PensionMode(), 'A');
  EXPECT_EQ(cell(1, 1), "");
  EXPECT_EQ(pension::State.PensionReceiptList.count(), 1);
  calculate("2000000", "0", "10");
  EXPECT_EQ(cell(1, 1), "");
  EXPECT_EQ(cell(2, 1), "2,000,000");
}

// Runs the shared calculator suite on this screen. The row supplies the form, its menu key and a
// script that records one mode A calculation. F5 is the key that turns recording on here, as
// EachModeKeepsItsOwnRing shows.
INSTANTIATE_TEST_SUITE_P(Pension, SharedCalculator,
                         testing::Values(CalculatorRow{"Pension", "Form9", "4", "Home %1000000 Enter 1 Enter 10 Enter", "F5",
                                                       "F8", true, "Label13+Line13", "Label13"}),
                         calculatorRowName);

}  // namespace
