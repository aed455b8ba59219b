// The stock calculator window: layout and load, the entry keys with their checks on Enter, at
// advance length, in the calculation by Enter in the last field and by "=", the era change, the
// results and the record list with its commands, keys and navigation.
#include <QApplication>
#include <QFontInfo>
#include <QTimer>
#include <filesystem>

#include "core/settings.h"
#include "frames/module1.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "stock/Form6.h"
#include "stock/StockState.h"
#include "support/calculator_suite.h"
#include "support/calculator_test.h"

namespace {

using platform::Grid;
using platform::Label;

// The window name under which the fixture and its helpers look up the stock calculator and its
// controls.
const QString kForm = QStringLiteral("Form6");

// The trade of 2004-03-05 to 2005-03-05 (平成), 1,000 shares bought at 1,000 yen and sold at 1,200
// yen with a yearly dividend of 10 yen, typed field by field.
const QString kTrade = QStringLiteral("16 03 05 1000 Enter 1000 Enter 17 03 05 1200 Enter 10 Enter");

// Runs each test against stock::Form6 through the shared calculator test base. The helpers read
// captions and grid cells by control name, and they record trades by playing key sequences.
class StockScreen : public CalculatorScreenTest<stock::Form6> {
 protected:
  StockScreen() : CalculatorScreenTest(kForm) {}
  void SetUp() override {
    CalculatorScreenTest::SetUp();
    // stock::State outlives each test. Emptying the record slots, the inputs and the holding days
    // here keeps one test's trades out of the next test's counts.
    stock::State.StockRecordTable.emptyAll();
    stock::State.StockInputs = {};
    stock::State.HoldingDays = 0;
  }

  // Start-up with the settings' era, then the main menu's entry 3.
  void open(kinrido::StockEra era = kinrido::StockEra::Heisei) {
    // Writes a settings file carrying the wanted era before opening the screen from menu entry 3,
    // so the screen loads that era at start-up.
    kinrido::SettingsRecord settings;
    settings.StockEra = era;
    // The folder may not exist yet in a fresh test directory, and the write needs it.
    std::filesystem::create_directories(settingsFolder());
    kinrido::writeSettingsFile(kinrido::settingsFilePath(settingsFolder()), settings);
    openFromMenu("3");
  }

  // The six data cells of grid row r; row 0 holds the headings.
  QStringList row(int r) const { return gridRow(r, 6); }
  // Result captions in display order: holding days, gain (price gain plus dividend), the
  // deduction, the net amount, and the yield in Label9.
  QStringList results() const {
    return {cap("Label7"), cap("Label8"), cap("Label18"), cap("Label24"), cap("Label9")};
  }
  // Entry captions for fields A to J in order. The check cases below confirm each label against
  // its field letter, from Label13 for A to Label26 for J.
  QStringList entries() const {
    QStringList e;
    for (const char* f : {"Label13", "Label1", "Label14", "Label15", "Label3", "Label19", "Label20", "Label21",
                          "Label22", "Label26"})
      e << cap(f);
    return e;
  }

  // Records trades bought at 1,000 yen each and sold at 1,000 + i yen, i = first to last.
  void record(int first, int last) {
    // Each trade starts with Home. The first Enter after the sale price moves into J, leaving the
    // dividend empty, and the Enter in J calculates and records. For example, record(1, 3) sells
    // at 1,001, 1,002 and 1,003 yen.
    for (int i = first; i <= last; ++i)
      play(QStringLiteral("Home 16 03 05 1000 Enter 100 Enter 17 03 05 %1 Enter Enter").arg(1000 + i));
  }
};

// ---- layout and load ----

TEST_F(StockScreen, OpensEmptyWithFieldAActiveAndTheEraOfTheSettings) {
  // Trades of an earlier visit stay in the table but not in the grid.
  kinrido::StockRecord earlier;
  earlier.PurchaseDateText = "H 1/ 1/ 1";
  // A slot filled before the screen opens is kept in the table, but the record index starts at 0
  // and the grid shows none of it.
  stock::State.StockRecordTable.append(earlier);
  open(kinrido::StockEra::Western);
  EXPECT_EQ(screen()->windowTitle(), QStringLiteral(" Kinrido     株投資利益率（源泉分離課税）の計算"));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("西暦"));
  EXPECT_EQ(cap("xLabel3"), QStringLiteral("西暦"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));
  // The back colour of the record switch while it reads 記 録; RecordSwitchClearAndWrap checks the
  // other colour for 無記録.
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label12"))->backColor(), 0x00FFFF80u);
  EXPECT_EQ(stock::State.StockRecordIndex(), 0);
  EXPECT_EQ(stock::State.StockRecordTable[1].PurchaseDateText, "H 1/ 1/ 1");
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(row(r), QStringList(6, QString())) << r;
  const QStringList headings = {"  購 入 日", "保有日数", "買 単 価", "売 単 価", "売買株数", "利益率(％)"};
  // Seven widths because column 0, the row-number column, is counted. That column's numbers run
  // from 1 to 10.
  const int widths[] = {250, 1300, 800, 800, 800, 800, 1000};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid()->colWidthTwips(c), widths[c]) << c;
  EXPECT_EQ(row(0), headings);
  EXPECT_EQ(grid()->textMatrix(10, 0), QStringLiteral("10"));
  EXPECT_EQ(entries(), QStringList(10, QString()));
  EXPECT_EQ(results(), QStringList(5, QString()));
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_FALSE(control(kForm, QStringLiteral("Line12"))->isHidden());
  for (const char* bar : {"Line13", "Line14", "Line15", "Line11", "Line17", "Line21", "Line26", "Line27", "Line28"})
    EXPECT_TRUE(control(kForm, QString::fromUtf8(bar))->isHidden()) << bar;
  // The screen starts a 300 ms timer of its own on load.
  auto* timer = screen()->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  // Focus rests on a command button rather than an entry label, so typed keys go to the form's key
  // handling.
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, QStringLiteral("xCmdBtn5")));
  EXPECT_EQ(QFontInfo(control(kForm, QStringLiteral("Label13"))->font()).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(control(kForm, QStringLiteral("Label13"))->font().pointSizeF(), 10.5);
  EXPECT_EQ(control(kForm, QStringLiteral("Label9"))->font().pointSizeF(), 9.0);
}

// ---- calculation ----

TEST_F(StockScreen, TradeTypedOnKeyboardOrKeypadIsShownAndRecorded) {
  open();
  // 210,000 is the 200,000 price gain on 1,000 shares plus 10 yen x 1,000 in dividend. Subtracting
  // 41,840 leaves the net of 168,160.
  const QStringList shown = {" ３６５", " ２１００００", " ４１８４０", " １６８１６０", " １６．６"};
  // In the grid, dates follow the era text and amounts use grouped digits, while the result
  // captions use full-width digits.
  const QStringList recorded = {"H 16/ 3/ 5", "365", "1,000", "1,200", "1,000", "16.6"};
  play(kTrade);
  EXPECT_EQ(results(), shown);
  EXPECT_EQ(row(1), recorded);
  EXPECT_EQ(screen()->activeField(), 'A');  // the last field's Enter hands back to A
  EXPECT_EQ(stock::State.HoldingDays, 365);
  EXPECT_EQ(stock::State.StockInputs.PurchaseYear, 2004);
  EXPECT_EQ(stock::State.StockInputs.SaleYear, 2005);

  // The same on the keypad: 1 = Command1 ... 0 = Command10, Ret = Command12.
  QString keypad = QStringLiteral("#Command13");
  // Builds the keypad clicks. It opens with Command13 ("AC"), maps each digit d to Command d and
  // '0' to Command10, and maps 'R' to Command12. So "160305" becomes Command1, 6, 10, 3, 10, 5.
  for (QChar c : QStringLiteral("160305") + QStringLiteral("1000R1000R170305") + QStringLiteral("1200R10R"))
    keypad += c == QLatin1Char('R') ? QStringLiteral(" #Command12")
                                    : QStringLiteral(" #Command%1").arg(c == QLatin1Char('0') ? 10 : c.digitValue());
  play(keypad);
  EXPECT_EQ(results(), shown);
  EXPECT_EQ(row(2), recorded);
  // The second trade lands in slot 2, and the grid's current row follows it.
  EXPECT_EQ(stock::State.StockRecordIndex(), 2);
  EXPECT_EQ(grid()->row(), 2);
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, QStringLiteral("xCmdBtn5")));
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(StockScreen, EqualsKeepsTheActiveFieldAndSameDayShowsStars) {
  open();
  // Clicking Label1 makes B active, and "=" calculates without moving it. Equal purchase and sale
  // dates give 0 days, so the yield cannot be computed and shows stars.
  play(QStringLiteral("16 03 05 1000 Enter 1000 Enter 16 03 05 1200 Enter #Label1 ="));
  EXPECT_EQ(screen()->activeField(), 'B');
  EXPECT_EQ(results(), (QStringList{" ０", " ２０００００", " ３９８４０", " １６０１６０", "＊＊＊＊＊＊"}));
  // A holding period of 0 leaves the grid's day cell empty.
  EXPECT_EQ(row(1), (QStringList{"H 16/ 3/ 5", "", "1,000", "1,200", "1,000", "******"}));
  EXPECT_TRUE(stock::State.StockRecordTable[1].Yield.Stars);
}

// ---- entry and checks ----

TEST_F(StockScreen, FieldKeysAndChecksRefuseAndEmptyTheirField) {
  open();
  // Each case starts from Home. In the share-count cases, 2,000 yen x 50,001 shares is
  // 100,002,000, over 1億, and is refused; 50,000 shares make exactly 1億 and pass.
  struct Case {
    const char* steps;
    const char* message;  // nullptr: no box
    char active;
    const char* field;   // the refused field's label, emptied
  } cases[] = {
      {"16 13", "購入月が不正です。", 'B', "Label1"},
      {"16 Enter", "購入月を入れて下さい。", 'B', "Label1"},
      {"16 04 31", "購入日が不正です。", 'C', "Label14"},
      {"15 02 29", "購入日が不正です。", 'C', "Label14"},  // 2003
      {"16 02 29", nullptr, 'D', nullptr},
      // D, E and I move on at six digits; J never does.
      {"16 03 05 12345", nullptr, 'D', nullptr},
      {"16 03 05 000100 000100 17 03 05 000100 1234567", nullptr, 'J', nullptr},
      {"16 03 05 2000 Enter 50001 Enter", "約手金額が１億円超過しています。。", 'E', "Label3"},
      {"16 03 05 2000 Enter 50000 Enter", nullptr, 'F', nullptr},
      {"16 03 05 Enter 1000 Enter 15", "売却年が不正です。", 'F', "Label19"},
      {"16 03 05 Enter Enter 16 02", "売却月が不正です。", 'G', "Label20"},
      {"16 03 05 Enter Enter 16 03 04", "売却日が不正です。", 'H', "Label21"},
      {"16 03 05 Enter Enter 17 06 31", "売却日が不正です。", 'H', "Label21"},
      {"16 03 05 Enter 50000 Enter 17 03 05 2001 Enter", "約手金額が１億円超過しています。。", 'I', "Label22"},
      // Enter in J runs every check: an empty field A is asked for first.
      {"#Label26 Enter", "購入年を入れて下さい。", 'A', "Label13"},
      // Two zeros move on, the calculation refuses them.
      {"00 03 05 Enter Enter 17 03 05 Enter =", "購入年を入れて下さい。", 'A', "Label13"},
  };
  for (const Case& c : cases) {
    play(QStringLiteral("Home"));
    play(QString::fromUtf8(c.steps));
    // A refusal always produces exactly a beep followed by one error box; a case with no message
    // expects no events at all.
    const QStringList expected = c.message ? QStringList{"beep", errorMessageBox(c.message)} : QStringList();
    EXPECT_EQ(takeEvents(), expected) << c.steps;
    EXPECT_EQ(screen()->activeField(), c.active) << c.steps;
    if (c.field) {
      EXPECT_EQ(cap(c.field), QString()) << c.steps;
    }
    // After every case, each field's stored length must equal its shown text. A refused and
    // emptied field therefore keeps no stale count.
    for (char f = 'A'; f <= 'J'; ++f) EXPECT_EQ(screen()->entryLength(f), screen()->entryText(f).size()) << c.steps;
  }
}

TEST_F(StockScreen, EscPointBackspaceAndClearKeys) {
  open();
  play(QStringLiteral("Esc 7"));
  EXPECT_EQ(cap("Label26"), fullWidth("7"));  // Esc in A: field J
  play(QStringLiteral("Home 16 Esc 9"));
  EXPECT_EQ(cap("Label13"), fullWidth("169"));  // a full field takes further digits
  EXPECT_EQ(screen()->activeField(), 'A');
  play(QStringLiteral("Home 16 Esc ."));  // "・" runs the advance-length test only
  EXPECT_EQ(cap("Label13"), fullWidth("16"));
  EXPECT_EQ(screen()->activeField(), 'B');
  // The first BS removes the 1 typed in B, so only the 3 remains.
  play(QStringLiteral("BS 1 BS 3"));
  EXPECT_EQ(cap("Label1"), fullWidth("3"));
  play(QStringLiteral("Del 5"));
  EXPECT_EQ(cap("Label1"), fullWidth("5"));
  EXPECT_EQ(cap("Label13"), fullWidth("16"));
  play(QStringLiteral("#Label22 5 #Command14"));  // "C" on the clicked field only
  EXPECT_EQ(cap("Label22"), QString());
  EXPECT_EQ(cap("Label1"), fullWidth("5"));
  play(QStringLiteral("Home ") + kTrade + QStringLiteral(" #Command13"));  // "AC"
  EXPECT_EQ(entries(), QStringList(10, QString()));
  EXPECT_EQ(results(), QStringList(5, QString()));
  // "AC" resets the stored inputs to their defaults as well as the captions, but it leaves the
  // record slots alone.
  EXPECT_EQ(stock::State.StockInputs, kinrido::StockInputs{});
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(row(1)[0], QStringLiteral("H 16/ 3/ 5"));  // the list stays
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(StockScreen, DividendCheckRunsOnEnterInJAndOnEquals) {
  open();
  // Both paths run the same dividend check. 200,000 yen x 1,000 shares is 2億, over 1億, so J is
  // emptied, stays active, and nothing is recorded.
  for (const char* last : {"Enter", "="}) {
    play(QStringLiteral("Home 16 03 05 1000 Enter 1000 Enter 17 03 05 1200 Enter 200000 ") + QString::fromUtf8(last));
    EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("配当金額が１億円超過しています。。")})) << last;
    EXPECT_EQ(cap("Label26"), QString());
    EXPECT_EQ(screen()->activeField(), 'J');
    EXPECT_EQ(stock::State.StockRecordIndex(), 0);
  }
}

TEST_F(StockScreen, FebruaryChecksReadTheYearsShownUnderTheEraInForce) {
  open(kinrido::StockEra::Western);
  // 08/02/29 under 西暦 is 2008, a leap year.
  play(QStringLiteral("08 02 29 1000 Enter 100 Enter 09 03 01 1000 Enter"));
  EXPECT_EQ(takeEvents(), QStringList());
  // Under 昭和 it is 1933: Enter in J refuses the purchase day.
  play(QStringLiteral("+ #Label26 Enter"));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("昭和"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox("購入日が不正です。")}));
  EXPECT_EQ(cap("Label14"), QString());
  EXPECT_EQ(screen()->activeField(), 'C');
}

// A year typed as "00" is 2000 under 西暦 and the trade calculates; under 平成 and 昭和 it is
// refused as an empty year at the calculation.
TEST_F(StockScreen, AYearTypedAsZeroZeroIs2000UnderTheWesternEraOnly) {
  using enum kinrido::StockEra;
  // refusal is nullptr where the trade should calculate and be recorded.
  struct Case { kinrido::StockEra era; const char* trade; const char* refusal; } cases[] = {
      {Western, "00 03 05 1000 Enter 100 Enter 00 04 05 1100 Enter Enter", nullptr},  // both years 2000
      {Western, "99 03 05 1000 Enter 100 Enter 00 04 05 1100 Enter Enter", nullptr},  // 1999 to 2000
      {Heisei, "00 03 05 1000 Enter 100 Enter 01 04 05 1100 Enter Enter", "購入年を入れて下さい。"},
      {Showa, "00 03 05 1000 Enter 100 Enter 01 04 05 1100 Enter Enter", "購入年を入れて下さい。"},
  };
  for (const auto& c : cases) {
    open(c.era);
    play(QString::fromUtf8(c.trade));
    if (c.refusal) {
      EXPECT_EQ(takeEvents(), (QStringList{"beep", errorMessageBox(c.refusal)})) << kinrido::stockEraName(c.era);
      EXPECT_EQ(stock::State.StockRecordIndex(), 0) << kinrido::stockEraName(c.era);
    } else {
      EXPECT_EQ(takeEvents(), QStringList()) << kinrido::stockEraName(c.era) << c.trade;
      EXPECT_EQ(stock::State.StockRecordIndex(), 1) << kinrido::stockEraName(c.era) << c.trade;
      EXPECT_EQ(stock::State.StockInputs.SaleYear, 2000) << c.trade;
      EXPECT_EQ(stock::State.StockRecordTable[1].SaleDateText, " 2000/ 4/ 5");
    }
    // Closing every window and emptying the slots lets the next era open a fresh screen, with the
    // record index counting again from 0.
    platform::Forms::closeAll();
    settle();
    stock::State.StockRecordTable.emptyAll();
  }
}

TEST_F(StockScreen, HoldingPeriodsBeyond16BitsAndYearsBeyondThemAreErrorSix) {
  open();
  // Years 1 and 99 of 平成 span 36,151 days. That is above 32,767, and it is still calculated and
  // shown without an error.
  play(QStringLiteral("01 01 08 1000 Enter 100 Enter 99 12 31 1000 Enter Enter"));
  EXPECT_EQ(cap("Label7"), fullWidth(" 36151"));
  EXPECT_EQ(takeEvents(), QStringList());
  // A year typed beyond the advance length: error 6 under every era, nothing calculated.
  for (int era = 0; era < 3; ++era) {
    // The loop runs three times, and each "+" at its end moves to the next era, so all three eras
    // meet the over-long year.
    play(QStringLiteral("Home 99 Esc 999 ="));
    EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝6\" exclamation -> OK"}))
        << era;
    // The trade recorded before the loop stays the only one, and the error leaves the holding-days
    // result empty.
    EXPECT_EQ(stock::State.StockRecordIndex(), 1);
    EXPECT_EQ(cap("Label7"), QString());
    play(QStringLiteral("+"));
  }
}

TEST_F(StockScreen, EraButtonAndPlusCycleTheErasAndEmptyTheResults) {
  open();
  // The era button moves 平成 to 西暦. It empties the results but keeps the typed entries.
  play(kTrade + QStringLiteral(" #xCmdBtn1"));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("西暦"));
  EXPECT_EQ(cap("xLabel3"), QStringLiteral("西暦"));
  EXPECT_EQ(results(), QStringList(5, QString()));
  EXPECT_EQ(cap("Label13"), fullWidth("16"));
  EXPECT_EQ(Module1::ActiveSettings.StockEra, kinrido::StockEra::Western);
  // "+" cycles the same order as the button: 平成, 西暦, 昭和, then back to 平成.
  play(QStringLiteral("+"));
  EXPECT_EQ(cap("xLabel3"), QStringLiteral("昭和"));
  play(QStringLiteral("#xCmdBtn1"));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("平成"));
  EXPECT_EQ(Module1::ActiveSettings.StockEra, kinrido::StockEra::Heisei);
  // Under 西暦 the typed years 16 and 17 are 2016 and 2017; the date text follows the era.
  play(QStringLiteral("+ ="));
  EXPECT_EQ(row(2)[0], QStringLiteral(" 2016/ 3/ 5"));
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, QStringLiteral("xCmdBtn5")));
  // The change is not saved.
  EXPECT_EQ(kinrido::readSettingsFile(kinrido::settingsFilePath(settingsFolder())).StockEra, kinrido::StockEra::Heisei);
}

// ---- record list ----

TEST_F(StockScreen, RecordSwitchClearAndWrap) {
  open();
  // With the switch off, a trade still calculates but takes no slot. Command17 turns recording
  // back on.
  play(QStringLiteral("F5"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("無記録"));
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label12"))->backColor(), 0x0080FF80u);
  play(kTrade);
  EXPECT_EQ(cap("Label9"), QStringLiteral(" １６．６"));
  EXPECT_EQ(stock::State.StockRecordIndex(), 0);
  play(QStringLiteral("#Command17"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("記 録"));
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label12"))->backColor(), 0x00FFFF80u);

  // Eleven trades in ten slots: the eleventh overwrites slot 1 and sets the index to 1, while slot
  // 2 keeps the second trade.
  record(1, 11);
  EXPECT_EQ(stock::State.StockRecordIndex(), 1);
  EXPECT_EQ(row(1)[3], QStringLiteral("1,011"));
  EXPECT_EQ(row(2)[3], QStringLiteral("1,002"));

  // F8 empties every slot and the record index but leaves the last results shown.
  play(QStringLiteral("F8"));
  EXPECT_EQ(stock::State.StockRecordIndex(), 0);
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(row(r), QStringList(6, QString())) << r;
  EXPECT_EQ(stock::State.StockRecordTable[2], kinrido::StockRecord{});
  EXPECT_FALSE(cap("Label9").isEmpty());  // the results stay
}

TEST_F(StockScreen, DeleteMovesTheLaterRecordsUpInPlainText) {
  open();
  record(1, 5);
  // Selects rows 2 to 3 before deleting. Five records become three, and the old rows 4 and 5 move
  // up, shown without digit grouping. The selection returns to row 1.
  dragSelect(grid(), 2, 1, 3, 3);
  play(QStringLiteral("#Command20"));
  EXPECT_EQ(stock::State.StockRecordIndex(), 3);
  EXPECT_EQ(row(1)[3], QStringLiteral("1,001"));
  EXPECT_EQ(row(2), (QStringList{"H 16/ 3/ 5", "365", "1000", "1004", "100", "-4.5"}));
  EXPECT_EQ(row(3)[3], QStringLiteral("1005"));
  EXPECT_EQ(row(4), QStringList(6, QString()));
  EXPECT_EQ(grid()->row(), 1);
  EXPECT_EQ(grid()->rowSel(), 1);
  EXPECT_EQ(stock::State.StockRecordTable[2].SellUnitPrice, 1004);
  // F9 right after a result deletes that newest trade.
  record(6, 6);
  play(QStringLiteral("F9"));
  EXPECT_EQ(stock::State.StockRecordIndex(), 3);
  EXPECT_EQ(row(4), QStringList(6, QString()));
}

// ---- keys and navigation ----

TEST_F(StockScreen, FunctionKeysAndNavigation) {
  open();
  play(kTrade);
  // F1 opens Form11 in front. Menu key 3 then only brings the calculator back to the front and
  // keeps its entries.
  play(QStringLiteral("F1"));
  EXPECT_EQ(visibleWindows(), (QStringList{"Form11", "Form6"}));
  EXPECT_EQ(QApplication::activeWindow(), form("Form11"));
  key(QStringLiteral("3"));  // only brings it to the front
  EXPECT_EQ(QApplication::activeWindow(), screen());
  EXPECT_EQ(cap("Label13"), fullWidth("16"));
  play(QStringLiteral("F6"));
  EXPECT_TRUE(visibleWindows().contains(QStringLiteral("Form7")));
  platform::Forms::show(kForm);
  settle();
  // Ctrl+L closes the calculator and shows Form3. Ctrl+K then opens a fresh calculator with empty
  // fields and grid, while slot 1 keeps its trade.
  key(QStringLiteral("Ctrl+L"));
  settle();
  EXPECT_EQ(form(kForm), nullptr);
  EXPECT_TRUE(visibleWindows().contains(QStringLiteral("Form3")));
  key(QStringLiteral("Ctrl+K"));
  settle();
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(entries(), QStringList(10, QString()));
  EXPECT_EQ(row(1), QStringList(6, QString()));
  EXPECT_EQ(stock::State.StockRecordIndex(), 0);
  EXPECT_EQ(stock::State.StockRecordTable[1].PurchaseDateText, "H 16/ 3/ 5");
}

// Runs the shared calculator suite on this screen, opened by menu key 3, with a trade whose
// dividend field J takes %1. F5 and F9 are the record-switch and delete-newest keys that the tests
// above exercise.
INSTANTIATE_TEST_SUITE_P(Stock, SharedCalculator,
                         testing::Values(CalculatorRow{"Stock", "Form6", "3",
                                                       "Home 160305 1000 Enter 1000 Enter 170305 1200 Enter %1 Enter",
                                                       "F5", "F9"}),
                         calculatorRowName);

}  // namespace
