// The deposit calculator window: layout, entry by keyboard and keypad, kinds, the calculation's
// results and refusals, the record list and its commands, and the keys that leave the screen.
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

#include "deposit/Form1.h"
#include "deposit/records.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "platform/twips.h"
#include "support/calculator_suite.h"
#include "support/calculator_test.h"

namespace {

using platform::Grid;
using platform::KitButton;
using platform::Label;

// Fixture for Form1, opened with "1". In the play strings used throughout, "#Name" clicks that
// control, and the other words are keys or typed text.
class DepositScreen : public CalculatorScreenTest<deposit::Form1> {
 protected:
  DepositScreen() : CalculatorScreenTest(QStringLiteral("Form1"), "1") {}

  // Chooses the kind by its button and calculates on the three typed entries.
  void calculate(int kindButton, const QString& principal, const QString& rate, const QString& periods) {
    // The kind button is clicked first because changing the kind empties the results. Home then
    // empties the entries, and each label click makes its field the active one.
    click(QStringLiteral("Form1"), QStringLiteral("xCmdBtn%1").arg(kindButton));
    play(QStringLiteral("Home #Label13 %1 #Label14 %2 #Label15 %3 =").arg(principal, rate, periods));
  }

  // Label7 holds the interest, Label8 the total, and Label9 the total as a percentage of the
  // principal.
  void expectResults(const QString& interest, const QString& total, const QString& ratio) {
    EXPECT_EQ(cap("Label7"), interest);
    EXPECT_EQ(cap("Label8"), total);
    EXPECT_EQ(cap("Label9"), ratio);
  }
};

// ---- layout ----

// The places of the controls are in the golden listing of scenarios/layout_calculators; what the
// layout must achieve (inside the window, no stray overlap, digits under the ruler, headings
// that fit) is checked for every calculator by the shared suite.

TEST_F(DepositScreen, LoadsWithItsCaptionsColoursAndEmptyState) {
  // The window title and the fixed captions below are compared exactly, including their full-width
  // spaces.
  EXPECT_EQ(screen()->windowTitle(), QStringLiteral("  Kinrido　　　預　金　の  計　算 （ 複  利 、単  利 ）"));
  // Command1 to Command16 are the keypad in this order: digits 1 to 9, then 0, point, Ret, AC, C,
  // BS and ＝. The later tests click them by these numbers.
  const char* const keypad[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "・", "Ret", "AC", "C", "BS", "＝"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cap(QStringLiteral("Command%1").arg(i + 1).toUtf8().constData()), QString::fromUtf8(keypad[i]));
  // xCmdBtn1 to xCmdBtn4 are compound interest by year, period, month and day, and xCmdBtn5 to
  // xCmdBtn8 are simple interest in the same order. Only the first starts cyan.
  const char* const kinds[] = {"年複利", "期複利", "月複利", "日複利", "年単利", "期単利", "月単利", "日単利"};
  for (int i = 0; i < 8; ++i) {
    auto* b = control<KitButton>(QStringLiteral("Form1"), QStringLiteral("xCmdBtn%1").arg(i + 1));
    EXPECT_EQ(b->caption(), QString::fromUtf8(kinds[i]));
    EXPECT_EQ(b->backColor(), i == 0 ? platform::colors::kCyan : platform::colors::kLightGrey);
  }
  const char* const ruler = "十億千百十万千百十一";
  // The ruler labels are numbered out of screen order. Label3(9) takes the first character,
  // Label3(0) the second, and 8 down to 1 the rest, ending with the ones place.
  const int rulerIndex[] = {9, 0, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(cap(QStringLiteral("Label3(%1)").arg(rulerIndex[i]).toUtf8().constData()), QString::fromUtf8(ruler).mid(i, 1));
  EXPECT_EQ(cap("xLabel1(3)"), QStringLiteral("元　金(円)"));
  EXPECT_EQ(cap("xLabel1(4)"), QStringLiteral("年利率(％)"));
  EXPECT_EQ(cap("xLabel1(2)"), QStringLiteral("期　間"));
  EXPECT_EQ(cap("Label2"), QStringLiteral("（年）"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));
  // This is the recording label's colour while recording is on.
  // RecordingSwitchStopsAndResumesRecording checks the colour shown when it is off.
  EXPECT_EQ(control<Label>(QStringLiteral("Form1"), QStringLiteral("Label12"))->backColor(), 0x00FFFF80u);
  // At load, only the cursor bar under the principal is visible.
  EXPECT_FALSE(control(QStringLiteral("Form1"), QStringLiteral("Line13"))->isHidden());
  EXPECT_TRUE(control(QStringLiteral("Form1"), QStringLiteral("Line14"))->isHidden());
  EXPECT_TRUE(control(QStringLiteral("Form1"), QStringLiteral("Line15"))->isHidden());
  EXPECT_EQ(QFontInfo(control(QStringLiteral("Form1"), QStringLiteral("Label13"))->font()).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(QFontInfo(control(QStringLiteral("Form1"), QStringLiteral("Command1"))->font()).family(), QStringLiteral("IPAPGothic"));
  // Focus starts on xCmdBtn9, which is not a kind button. It is the focus holder that the keyboard
  // tests expect focus to return to.
  EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("Form1"), QStringLiteral("xCmdBtn9")));
  auto* timer = screen()->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  // The running timer drives the cursor bar's blink.
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  // Field 'A' is the principal (Label13), 'B' the annual rate (Label14) and 'C' the periods
  // (Label15).
  EXPECT_EQ(screen()->activeField(), 'A');
  // Only the calculator is visible, not the menu that opened it.
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("Form1")});
}

TEST_F(DepositScreen, GridHasItsHeadingRowAndRowLabels) {
  ASSERT_NO_FATAL_FAILURE(expectRecordGrid(6));
  EXPECT_EQ(grid()->cellAlignment(10, 0), Grid::Align::Left);
  // A freshly opened screen has no records.
  EXPECT_EQ(deposit::State.DepositRecordCount(), 0);
}

// ---- entry ----

TEST_F(DepositScreen, KeysGoToTheActiveFieldByTheFieldRules) {
  // steps are typed after Home, and a, b and c are the expected narrow texts of the three fields.
  struct Case {
    const char* steps;
    const char *a, *b, *c;
    // The active field once the steps are done.
    char active;
  };
  // The principal takes ten digits and no point, and a tenth digit moves on to the rate. The rate
  // moves on to the periods once a third decimal is typed. The periods keep three digits and drop
  // the rest. Esc steps back one field, wrapping from 'A' to 'C', but stays put right after a
  // field filled itself and moved on. Clicking a full field lets digits run past its limit.
  const Case cases[] = {
      {"1234567890", "1234567890", "", "", 'B'},
      {"12345678901", "1234567890", "1", "", 'B'},
      {"Enter 12.50", "", "12.50", "", 'B'},
      {"Enter 12.505", "", "12.505", "", 'C'},
      {"Enter 1..2", "", "1.2", "", 'B'},
      {"Enter 1234..", "", "1234.", "", 'B'},
      {"Enter Enter 1234", "", "", "123", 'C'},
      {"12.3a+", "123", "", "", 'A'},
      {"BS", "", "", "", 'A'},
      {"123 BS BS BS BS 4", "4", "", "", 'A'},
      {"12 Enter 3 Enter 4 Del", "12", "3", "", 'C'},
      {"12 Enter 3 Enter 4 #Label14 Del", "12", "", "4", 'B'},
      {"12 Enter 3 Enter 4 Home", "", "", "", 'A'},
      {"Esc", "", "", "", 'C'},
      {"Enter Esc", "", "", "", 'A'},
      {"Enter Enter Esc", "", "", "", 'B'},
      {"1234567890 Esc", "1234567890", "", "", 'B'},
      {"Enter 12.345 Esc", "", "12.345", "", 'C'},
      {"Enter 1.5 Enter Esc", "", "1.5", "", 'B'},
      {"1234567890 #Label13 12", "123456789012", "", "", 'A'},
      {"1234567890 #Label13 +", "1234567890", "", "", 'B'},
      {"Enter 12.345 #Label14 6", "", "12.3456", "", 'B'},
      {"#Label15 1234", "", "", "123", 'C'},
      {"#Label14 7 #Label13 8", "8", "7", "", 'A'},
  };
  for (const Case& c : cases) {
    // Home empties every field and makes 'A' active, so each case starts the same way.
    play(QStringLiteral("Home"));
    play(QString::fromUtf8(c.steps));
    EXPECT_EQ(cap("Label13"), fullWidth(QString::fromUtf8(c.a))) << c.steps;
    EXPECT_EQ(cap("Label14"), fullWidth(QString::fromUtf8(c.b))) << c.steps;
    EXPECT_EQ(cap("Label15"), fullWidth(QString::fromUtf8(c.c))) << c.steps;
    EXPECT_EQ(screen()->activeField(), c.active) << c.steps;
    // entryLength must match the entry text's size in every field, whatever the steps did.
    for (char f : {'A', 'B', 'C'}) EXPECT_EQ(screen()->entryLength(f), screen()->entryText(f).size()) << c.steps;
  }
}

TEST_F(DepositScreen, KeypadButtonsActAsTheirKeys) {
  play(QStringLiteral("#Command1 #Command2 #Command11 #Command3"));  // no point in the principal
  EXPECT_EQ(cap("Label13"), fullWidth(QStringLiteral("123")));
  // Command12 (Ret) moves to the rate. Then 4, point, 5 and BS leave "4.".
  play(QStringLiteral("#Command12 #Command4 #Command11 #Command5 #Command15"));
  EXPECT_EQ(cap("Label14"), fullWidth(QStringLiteral("4.")));
  // Ret again moves to the periods. Their three-digit limit drops the 9 and the 0.
  play(QStringLiteral("#Command12 #Command6 #Command7 #Command8 #Command9 #Command10"));
  EXPECT_EQ(cap("Label15"), fullWidth(QStringLiteral("678")));
  play(QStringLiteral("#Command14"));  // "C": the active field only
  EXPECT_EQ(cap("Label15"), QString());
  EXPECT_EQ(cap("Label13"), fullWidth(QStringLiteral("123")));
  play(QStringLiteral("#Command9 #Command16"));  // "＝": 123 yen at 4 % over 9 years
  // The kind is still 'A', yearly compound: 123 × (1.04⁹ − 1) ≈ 52.07, shown as 52, after which
  // the active field goes back to 'A'.
  EXPECT_EQ(cap("Label7"), fullWidth(QStringLiteral(" 52")));
  EXPECT_EQ(screen()->activeField(), 'A');
  play(QStringLiteral("#Command13"));  // "AC"
  // AC empties all three entries and all three results.
  for (const char* name : {"Label13", "Label14", "Label15", "Label7", "Label8", "Label9"}) EXPECT_EQ(cap(name), QString()) << name;
}

TEST_F(DepositScreen, KeyboardKeepsTypingAfterAnyButtonClick) {
  // Each of these buttons hands the keyboard back to the focus holder; the next key typed on
  // the keyboard lands in the active field.
  const char* const buttons[] = {"Command1", "Command13", "Command15", "xCmdBtn3", "xCmdBtn6", "Command17",
                                 "Command18", "Command20", "Command19"};
  // Home resets the entries before each button, so the typed 5 can be found at the end of the
  // principal.
  for (const char* b : buttons) {
    play(QStringLiteral("Home"));
    click(QStringLiteral("Form1"), QString::fromUtf8(b));
    if (QApplication::activeWindow() != screen()) platform::Forms::show(QStringLiteral("Form1"));  // back from Form2
    // This lets the show or focus change from the click finish before the next key is typed.
    settle();
    play(QStringLiteral("5"));
    EXPECT_TRUE(cap("Label13").endsWith(QStringLiteral("５"))) << b;
    // Whichever button was clicked, focus ends up back on xCmdBtn9.
    EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("Form1"), QStringLiteral("xCmdBtn9"))) << b;
  }
  // This drains any events the clicks queued, so the fixture finds no leftovers.
  takeEvents();
}

TEST_F(DepositScreen, GridHoldsTheKeyboardUntilAButtonIsClicked) {
  play(QStringLiteral("1"));
  // A click in the grid takes the keyboard, so the 2 typed next never reaches the principal.
  click(grid()->mouseTarget());
  play(QStringLiteral("2"));
  EXPECT_EQ(cap("Label13"), fullWidth(QStringLiteral("1")));
  // Clicking the recording-switch button gives the keyboard back but toggles the switch off. F5
  // then toggles it on again.
  click(QStringLiteral("Form1"), QStringLiteral("Command17"));
  play(QStringLiteral("F5 3"));
  EXPECT_EQ(cap("Label13"), fullWidth(QStringLiteral("13")));
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));  // toggled twice
}

TEST_F(DepositScreen, KindButtonsAndPlusChooseTheKind) {
  // A first calculation, so that each "=" below has results to show before the kind change empties
  // them.
  calculate(1, QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("1"));
  ASSERT_FALSE(cap("Label7").isEmpty());
  struct Case {
    const char* steps;
    char kind;
    const char* unit;
  };
  // "+" steps the kind from A to H and wraps from H to A. Kinds A and E show years, B and F
  // periods, C and G months, and D and H days.
  const Case cases[] = {
      {"#xCmdBtn3", 'C', "（月）"}, {"+", 'D', "（日）"}, {"#xCmdBtn8", 'H', "（日）"},
      {"+", 'A', "（年）"},         {"+", 'B', "（期）"}, {"#xCmdBtn6", 'F', "（期）"},
      {"#xCmdBtn5", 'E', "（年）"}, {"+ +", 'G', "（月）"},
  };
  for (const Case& c : cases) {
    play(QStringLiteral("="));  // results shown again, then emptied by the kind change
    play(QString::fromUtf8(c.steps));
    // Kind is the letter of the chosen button: button 3 gives 'C'.
    EXPECT_EQ(deposit::State.Form1State.Kind, c.kind) << c.steps;
    EXPECT_EQ(cap("Label2"), QString::fromUtf8(c.unit)) << c.steps;
    for (int i = 0; i < 8; ++i) {
      auto* b = control<KitButton>(QStringLiteral("Form1"), QStringLiteral("xCmdBtn%1").arg(i + 1));
      // After every change, only the chosen kind's button is cyan.
      EXPECT_EQ(b->backColor(), i == c.kind - 'A' ? platform::colors::kCyan : platform::colors::kLightGrey) << c.steps << i;
    }
    for (const char* name : {"Label7", "Label8", "Label9"}) EXPECT_EQ(cap(name), QString()) << c.steps;
  }
  // Entries stay as they were.
  EXPECT_EQ(cap("Label13"), fullWidth(QStringLiteral("1000")));
}

TEST_F(DepositScreen, CursorBarBlinksUnderTheActiveField) {
  auto bar = [this](const char* name) { return !control(QStringLiteral("Form1"), QString::fromUtf8(name))->isHidden(); };
  auto* timer = screen()->findChild<QTimer*>(QStringLiteral("Timer1"));
  timer->stop();  // ticks by hand first
  // Each blink call flips the bar under the active field: the first tick shows Line13, and the
  // second hides it.
  screen()->blink();
  EXPECT_TRUE(bar("Line13"));
  screen()->blink();
  EXPECT_FALSE(bar("Line13"));
  // Enter moves to the rate, and the next tick shows Line14 while the other bars stay hidden.
  play(QStringLiteral("Enter"));
  screen()->blink();
  EXPECT_TRUE(bar("Line14"));
  EXPECT_FALSE(bar("Line13"));
  EXPECT_FALSE(bar("Line15"));
  screen()->blink();
  EXPECT_FALSE(bar("Line14"));
  play(QStringLiteral("Enter"));
  screen()->blink();
  EXPECT_TRUE(bar("Line15"));
  play(QStringLiteral("Enter"));  // calculates: the period bar goes at once
  EXPECT_FALSE(bar("Line15"));
  EXPECT_EQ(screen()->activeField(), 'A');
  // The real timer ticks every 300 ms.
  EXPECT_EQ(timer->interval(), 300);
  // The running timer must change BlinkPhase by itself within 2000 ms, which shows it calls the
  // blink without help.
  const frames::BlinkPhase before = deposit::State.Form1State.BlinkPhase;
  timer->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return deposit::State.Form1State.BlinkPhase != before; }, 2000));
}

// ---- calculation ----

TEST_F(DepositScreen, CalculatesEveryKindToTheYen) {
  struct Case {
    int button;
    const char *principal, *rate, *periods, *interest, *total, *ratio;
  };
  // Yearly simple: 1,000,000 × 2.5 % × 3 = 75,000. Yearly compound: 1,000,000 × 1.025³ =
  // 1,076,890.6, shown as 1,076,890, with a ratio of 107.689 cut to 107.68. Period kinds use half
  // the annual rate: 1.006⁶ gives 36,544. Daily simple: 9,999,990,000 × 0.0365 % ÷ 365 = 9,999.99,
  // shown as 9,999, making a total of exactly ten nines. A whole ratio shows no decimals.
  const Case cases[] = {
      {5, "1000000", "2.5", "3", " 75000", " 1075000", " 107.5"},
      {1, "1000000", "2.5", "3", " 76890", " 1076890", " 107.68"},
      {3, "500000", "6", "12", " 30838", " 530838", " 106.16"},
      {7, "500000", "6", "12", " 30000", " 530000", " 106"},
      {6, "1000000", "1.2", "6", " 36000", " 1036000", " 103.6"},
      {2, "1000000", "1.2", "6", " 36544", " 1036544", " 103.65"},
      {8, "9999990000", "0.0365", "1", " 9999", " 9999999999", " 100"},
  };
  for (const Case& c : cases) {
    calculate(c.button, QString::fromUtf8(c.principal), QString::fromUtf8(c.rate), QString::fromUtf8(c.periods));
    expectResults(fullWidth(QString::fromUtf8(c.interest)), fullWidth(QString::fromUtf8(c.total)),
                  fullWidth(QString::fromUtf8(c.ratio)));
    EXPECT_EQ(screen()->activeField(), 'A');
    EXPECT_EQ(cap("Label13"), fullWidth(QString::fromUtf8(c.principal)));  // entries stay
  }
  // No valid calculation beeps or shows a message.
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(DepositScreen, EnterInThePeriodFieldCalculates) {
  play(QStringLiteral("#xCmdBtn5 1000000 Enter 2.5 Enter 3 Enter"));
  expectResults(fullWidth(QStringLiteral(" 75000")), fullWidth(QStringLiteral(" 1075000")),
                fullWidth(QStringLiteral(" 107.5")));
  EXPECT_EQ(screen()->activeField(), 'A');
  // Enter in the period field calculates just like "=" and stores the three entries read. The
  // principal is kept as a Currency value.
  EXPECT_EQ(deposit::State.EnteredPrincipal, kinrido::Currency::fromDouble(1000000));
  EXPECT_EQ(deposit::State.EnteredRate, 2.5);
  EXPECT_EQ(deposit::State.EnteredPeriods, 3);
}

TEST_F(DepositScreen, ZeroEntriesGiveTheZeroResult) {
  play(QStringLiteral("="));
  // With every entry empty, the interest shows as "０" without the leading space the total has. The
  // ratio is six asterisks.
  expectResults(QStringLiteral("０"), QStringLiteral(" ０"), QStringLiteral("＊＊＊＊＊＊"));
  // An empty rate gives zero interest, and the ratio is still six asterisks even with a principal
  // of 1000.
  play(QStringLiteral("1000 Enter Enter 5 ="));
  expectResults(QStringLiteral("０"), fullWidth(QStringLiteral(" 1000")), QStringLiteral("＊＊＊＊＊＊"));
  // Zero results are recorded too: this is the second row.
  EXPECT_EQ(deposit::State.DepositRecordCount(), 2);
  EXPECT_EQ(cell(2, 2), QStringLiteral("1,000"));
  // A zero interest in money format leaves the cell blank, although the record holds 0.
  EXPECT_EQ(cell(2, 5), QString());  // interest 0 in money format
  EXPECT_EQ(deposit::State.DepositRecords[2].Interest, 0);
}

TEST_F(DepositScreen, TotalAboveTheLimitIsRefused) {
  calculate(1, QStringLiteral("1000000"), QStringLiteral("2.5"), QStringLiteral("3"));
  takeEvents();
  // 9,999,990,001 × 0.0365 % ÷ 365 gives 9,999, and the total of 10,000,000,000 is one past ten
  // nines.
  calculate(8, QStringLiteral("9999990001"), QStringLiteral("0.0365"), QStringLiteral("1"));
  EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"),
                                       QStringLiteral("msgbox \"エラーメッセージ\" \"計算値が超過しました\" exclamation -> OK")}));
  // The refusal empties the three entries and their lengths.
  for (const char* name : {"Label13", "Label14", "Label15"}) EXPECT_EQ(cap(name), QString()) << name;
  for (char f : {'A', 'B', 'C'}) EXPECT_EQ(screen()->entryLength(f), 0);
  // The kind button emptied the results; nothing new is shown and nothing recorded.
  expectResults(QString(), QString(), QString());
  // The refused calculation adds no record.
  EXPECT_EQ(deposit::State.DepositRecordCount(), 1);
  EXPECT_EQ(screen()->activeField(), 'A');
}

TEST_F(DepositScreen, RefusedCalculationKeepsTheShownResults) {
  calculate(1, QStringLiteral("1000000"), QStringLiteral("2.5"), QStringLiteral("3"));
  // 9,999,999,999 at 50 % over ten years, yearly compound, is refused with a beep and a message.
  play(QStringLiteral("Home #Label13 9999999999 #Label14 50 #Label15 10 ="));
  EXPECT_EQ(takeEvents().size(), 2);
  // Home emptied them before; the refusal writes nothing.
  expectResults(QString(), QString(), QString());
  // The kind is still yearly compound, so this shows 76,890 and records a second row.
  play(QStringLiteral("1000000 Enter 2.5 Enter 3 ="));
  // Del empties each field before its new text, and this refusal leaves the 76,890 results just
  // shown.
  play(QStringLiteral("#Label13 Del 9999999999 #Label14 Del 50 #Label15 Del 10 ="));
  EXPECT_EQ(takeEvents().size(), 2);
  expectResults(fullWidth(QStringLiteral(" 76890")), fullWidth(QStringLiteral(" 1076890")),
                fullWidth(QStringLiteral(" 107.68")));
  EXPECT_EQ(deposit::State.DepositRecordCount(), 2);
}

TEST_F(DepositScreen, RunTimeErrorsAreTrapped) {
  calculate(5, QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("1"));
  // A compound factor beyond a double: overflow inside the calculation.
  click(QStringLiteral("Form1"), QStringLiteral("xCmdBtn1"));
  // The rate field fills and moves on, so this gives a huge rate and a period of 999, whose
  // compound factor overflows. The error is reported as number 6.
  play(QStringLiteral("Home 1000000 Enter 999999 999 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"),
                                       QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝6\" exclamation -> OK")}));
  // After the trapped error, the entries are emptied, 'A' becomes active again, and nothing is
  // recorded.
  for (const char* name : {"Label13", "Label14", "Label15"}) EXPECT_EQ(cap(name), QString()) << name;
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(deposit::State.DepositRecordCount(), 1);

  // A principal beyond a currency number fails while the entries are read: the key handler's
  // trap reports it, nothing is calculated and the active field stays.
  play(QStringLiteral("1234567890 #Label13 1234567 Enter 1 ="));
  EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"),
                                       QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝6\" exclamation -> OK")}));
  // The overlong principal stays as typed: 1234567890 and then 1234567, seventeen digits.
  EXPECT_EQ(cap("Label13"), fullWidth(QStringLiteral("12345678901234567")));
  EXPECT_EQ(screen()->activeField(), 'B');
  EXPECT_EQ(deposit::State.DepositRecordCount(), 1);
}

// ---- record list ----

TEST_F(DepositScreen, ResultsAreRecordedInTheGrid) {
  calculate(1, QStringLiteral("1000000"), QStringLiteral("2.5"), QStringLiteral("3"));
  const QStringList row1 = {QStringLiteral("年複"), QStringLiteral("1,000,000"), QStringLiteral("2.5"),
                            QStringLiteral("3"), QStringLiteral("76,890")};
  // The columns are the kind's short name, the principal with commas, the rate, the periods, and
  // the interest with commas.
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(cell(1, c), row1[c - 1]);
  EXPECT_EQ(deposit::State.DepositRecordCount(), 1);
  EXPECT_EQ(deposit::State.DepositRecords[1].KindText, "年複");
  EXPECT_EQ(deposit::State.DepositRecords[1].Principal, 1000000);
  EXPECT_EQ(deposit::State.DepositRecords[1].AnnualRate, 2.5);
  EXPECT_EQ(deposit::State.DepositRecords[1].Periods, 3);
  EXPECT_EQ(deposit::State.DepositRecords[1].Interest, 76890);
  // The grid's current row follows the newest record.
  EXPECT_EQ(grid()->row(), 1);
}

TEST_F(DepositScreen, EleventhResultOverwritesRowOne) {
  // Each of the eleven results is yearly simple at 1 % for one period, with a principal of i ×
  // 1000.
  for (int i = 1; i <= 11; ++i) calculate(5, QString::number(i * 1000), QStringLiteral("1"), QStringLiteral("1"));
  // Only ten rows exist, so the eleventh record goes to row 1 and the count restarts at 1.
  EXPECT_EQ(deposit::State.DepositRecordCount(), 1);
  EXPECT_EQ(cell(1, 2), QStringLiteral("11,000"));
  // Rows 2 to 10 keep the earlier records, 2,000 to 10,000.
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(cell(r, 2), QStringLiteral("%1,000").arg(r)) << r;
  EXPECT_EQ(deposit::State.DepositRecords[1].Principal, 11000);
  EXPECT_EQ(grid()->row(), 1);
}

TEST_F(DepositScreen, RecordingSwitchStopsAndResumesRecording) {
  calculate(5, QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("1"));
  // F5 switches recording off, and the label shows the off caption and colour.
  play(QStringLiteral("F5"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("無記録"));
  EXPECT_EQ(control<Label>(QStringLiteral("Form1"), QStringLiteral("Label12"))->backColor(), 0x0080FF80u);
  calculate(5, QStringLiteral("2000"), QStringLiteral("1"), QStringLiteral("1"));
  // 2000 × 1 % × 1 = 20, so the result is still shown, but neither the grid row nor
  // DepositRecords[2] receives it.
  EXPECT_EQ(cap("Label8"), fullWidth(QStringLiteral(" 2020")));
  EXPECT_EQ(deposit::State.DepositRecordCount(), 1);
  EXPECT_EQ(cell(2, 2), QString());
  EXPECT_EQ(deposit::State.DepositRecords[2].Principal, 0);
  click(QStringLiteral("Form1"), QStringLiteral("Command17"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));
  EXPECT_EQ(control<Label>(QStringLiteral("Form1"), QStringLiteral("Label12"))->backColor(), 0x00FFFF80u);
  calculate(5, QStringLiteral("3000"), QStringLiteral("1"), QStringLiteral("1"));
  // Recording resumes at the next free row, row 2.
  EXPECT_EQ(deposit::State.DepositRecordCount(), 2);
  EXPECT_EQ(cell(2, 2), QStringLiteral("3,000"));
}

TEST_F(DepositScreen, ListClearKeepsTheRecordsAndClearEmptiesThem) {
  for (int i = 1; i <= 3; ++i) calculate(5, QString::number(i * 1000), QStringLiteral("1"), QStringLiteral("1"));
  // F7 empties the shown list and sets the count to zero.
  play(QStringLiteral("F7"));
  EXPECT_EQ(deposit::State.DepositRecordCount(), 0);
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(cell(r, c), QString());
  // F7 leaves DepositRecords as it was, so record 3 still holds 3000.
  EXPECT_EQ(deposit::State.DepositRecords[3].Principal, 3000);
  calculate(5, QStringLiteral("4000"), QStringLiteral("1"), QStringLiteral("1"));
  // With the count at zero, the next result goes to row 1 again.
  EXPECT_EQ(cell(1, 2), QStringLiteral("4,000"));

  // Command18 empties the shown list and the stored records alike.
  click(QStringLiteral("Form1"), QStringLiteral("Command18"));
  EXPECT_EQ(deposit::State.DepositRecordCount(), 0);
  EXPECT_EQ(cell(1, 2), QString());
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(deposit::State.DepositRecords[i].KindText, "");
    EXPECT_EQ(deposit::State.DepositRecords[i].Principal, 0);
    EXPECT_EQ(deposit::State.DepositRecords[i].Periods, 0);
  }
  // Column 0 and the headings stay.
  EXPECT_EQ(cell(0, 1), QStringLiteral("種別"));
  // Column 0 holds the row numbers in full width.
  EXPECT_EQ(cell(1, 0), QStringLiteral("１"));
}

class DepositDelete : public DepositScreen {
 protected:
  // Records principals 1000, 2000, ... and selects rows `from` to `to` with the mouse.
  void record(int count) {
    // Yearly simple at 1 % for one period with a principal of i × 1000, so row i shows i thousand.
    for (int i = 1; i <= count; ++i) calculate(5, QString::number(i * 1000), QStringLiteral("1"), QStringLiteral("1"));
  }
  // The principals (in thousands) shown in rows 1 to 10; 0 for an empty row.
  std::vector<int> shown() {
    std::vector<int> rows;
    for (int r = 1; r <= 10; ++r) {
      QString t = cell(r, 2);
      // Commas are removed so toInt can read the number. An empty cell reads as 0.
      t.remove(QLatin1Char(','));
      rows.push_back(t.toInt() / 1000);
    }
    return rows;
  }
};

TEST_F(DepositDelete, DeletesExactlyTheSelectedRecords) {
  struct Case {
    int records, from, to;
    std::vector<int> rows;
    int count;
  };
  // From and to may be given in either order. Only rows holding current records, 1 to the count,
  // are deleted, and the rows below them move up.
  const Case cases[] = {
      {5, 2, 3, {1, 4, 5, 0, 0, 0, 0, 0, 0, 0}, 3},    // two records from the middle
      {1, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},    // the only record
      {4, 4, 4, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 3},    // the last record
      {5, 4, 2, {1, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 2},    // selected upwards
      {5, 4, 8, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 3},    // reaching below the last record
      {3, 6, 9, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 3},    // wholly below the records
      {3, 9, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},    // everything, upwards and beyond
      {12, 2, 5, {11, 0, 3, 4, 5, 6, 7, 8, 9, 10}, 1},  // after the wrap only rows 1 and 2 count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.records << " records, rows " << c.from << " to " << c.to);
    // Command18 clears between cases, so each case starts with no records.
    click(QStringLiteral("Form1"), QStringLiteral("Command18"));
    record(c.records);
    // The selection is made by mouse in the grid, and Command20 is the delete.
    selectRows(c.from, c.to);
    click(QStringLiteral("Form1"), QStringLiteral("Command20"));
    EXPECT_EQ(shown(), c.rows);
    EXPECT_EQ(deposit::State.DepositRecordCount(), c.count);
    // A delete leaves the heading row as it was.
    EXPECT_EQ(cell(0, 2), QStringLiteral(" 元 金（円）"));
    EXPECT_EQ(grid()->row(), 1);
    // After a delete, the current row and the selection both go back to row 1.
    EXPECT_EQ(grid()->rowSel(), 1);
  }
}

TEST_F(DepositDelete, MovedRowsShowPlainTextAndF8DeletesLikeTheButton) {
  calculate(5, QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("1"));
  // After deleting row 1 here, the zero-result record and the 3,000 one move up to rows 1 and 2.
  play(QStringLiteral("#Label13 BS BS BS BS ="));  // zero result: interest 0
  calculate(5, QStringLiteral("3000"), QStringLiteral("1.5"), QStringLiteral("2"));
  selectRows(1, 1);
  // Command17 takes the keyboard back from the grid selection, so F8 reaches the screen.
  click(QStringLiteral("Form1"), QStringLiteral("Command17"));  // back to the keyboard (switch off)
  click(QStringLiteral("Form1"), QStringLiteral("Command17"));  // and on again
  play(QStringLiteral("F8"));
  EXPECT_EQ(deposit::State.DepositRecordCount(), 2);
  // Moved rows show plain text, "3000" without commas and a zero interest as "0". The second row's
  // interest is 3000 × 1.5 % × 2 = 90.
  const QStringList row1 = {QStringLiteral("年単"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")};
  const QStringList row2 = {QStringLiteral("年単"), QStringLiteral("3000"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("90")};
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(cell(1, c), row1[c - 1]);
    EXPECT_EQ(cell(2, c), row2[c - 1]);
  }
  EXPECT_EQ(cell(3, 1), QString());
}

TEST_F(DepositDelete, EmptyListIgnoresTheDelete) {
  selectRows(3, 5);
  click(QStringLiteral("Form1"), QStringLiteral("Command20"));
  // With no records, the delete does nothing, and the selection of rows 3 to 5 stays.
  EXPECT_EQ(grid()->row(), 3);
  EXPECT_EQ(grid()->rowSel(), 5);
  EXPECT_EQ(deposit::State.DepositRecordCount(), 0);
}

// ---- leaving the screen ----

TEST_F(DepositScreen, DetailShowsTheComparisonScreenAndKeepsTheCalculator) {
  // F6 shows Form2 while the calculator stays open.
  play(QStringLiteral("F6"));
  EXPECT_EQ(visibleWindows(), (QStringList{QStringLiteral("Form1"), QStringLiteral("Form2")}));
  platform::Forms::unload(QStringLiteral("Form2"));
  settle();
  platform::Forms::show(QStringLiteral("Form1"));
  // Command19 shows Form2 in the same way as F6.
  click(QStringLiteral("Form1"), QStringLiteral("Command19"));
  EXPECT_TRUE(visibleWindows().contains(QStringLiteral("Form2")));
  EXPECT_TRUE(form(QStringLiteral("Form1"))->isVisible());
}

TEST_F(DepositScreen, F1ShowsTheMainMenuAndUnloadsTheCalculator) {
  calculate(5, QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("1"));
  // A rate is typed and the switch turned off, so the reopened screen can be seen to reset both.
  play(QStringLiteral("Enter 7 F5"));
  key(QStringLiteral("F1"));
  // F1 unloads the calculator and shows Form11.
  EXPECT_EQ(form(QStringLiteral("Form1")), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("Form11")});
  // Opened again: reset screen, empty list, arrays kept, the kind back to "A".
  key(QStringLiteral("1"));
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(cap("Label13"), QString());
  EXPECT_EQ(cap("Label14"), QString());
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));
  EXPECT_EQ(deposit::State.Form1State.RecordSwitch, frames::RecordSwitch::On);
  EXPECT_EQ(deposit::State.Form1State.Kind, 'A');
  EXPECT_EQ(screen()->activeField(), 'A');
  // The count starts at zero, so the shown list is empty.
  EXPECT_EQ(deposit::State.DepositRecordCount(), 0);
  EXPECT_EQ(cell(1, 2), QString());
  // The stored records outlive the unload, so record 1 still holds 1000.
  EXPECT_EQ(deposit::State.DepositRecords[1].Principal, 1000);
  calculate(1, QStringLiteral("2000"), QStringLiteral("1"), QStringLiteral("1"));
  // The next result goes to row 1 and overwrites what was kept.
  EXPECT_EQ(cell(1, 2), QStringLiteral("2,000"));
}

TEST_F(DepositScreen, F10EndsTheProgram) {
  play(QStringLiteral("1"));
  key(QStringLiteral("F10"));
  // F10 ends the program through the host, which logs a single "quit" event.
  EXPECT_TRUE(host.ended());
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("quit")});
}

// The behaviours every calculator shares.
INSTANTIATE_TEST_SUITE_P(Deposit, SharedCalculator,
                         testing::Values(CalculatorRow{"Deposit", "Form1", "1", "Home %1000 Enter 1 Enter 1 Enter", "F5", "F8", true,
                                                       "Label13+Line13", "Label13"}),
                         calculatorRowName);

}  // namespace
