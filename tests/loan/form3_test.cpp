// The loan calculator window: layout and load, entry by keyboard and keypad, the checks before a
// calculation, the results of the three repayment kinds in both remainder modes, the limit and
// the trapped errors, the choice buttons, the loan list and its commands, and reloading.
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

#include "loan/Form3.h"
#include "loan/LoanState.h"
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

const QString kForm = QStringLiteral("Form3");
const QString kCheckBox = errorMessageBox("入力値が不正です");
const QString kLimitBox = errorMessageBox("計算値が超過しました");

class LoanScreen : public CalculatorScreenTest<loan::Form3> {
 protected:
  LoanScreen() : CalculatorScreenTest(kForm, "2") {}

  QStringList row(int r) const { return gridRow(r, 6); }
  std::uint32_t colour(const char* button) const {
    return control<KitButton>(kForm, QString::fromUtf8(button))->backColor();
  }

  // Types the four entries into their fields (clicked first) and calculates with Enter.
  void calculate(const QString& amount, const QString& bonus, const QString& rate, const QString& period) {
    play(QStringLiteral("Home #Label13 %1 #Label1 %2 #Label14 %3 #Label15 %4 Enter").arg(amount, bonus, rate, period));
  }

  QStringList results() const { return {cap("Label7"), cap("Label8"), cap("Label18"), cap("Label9")}; }
  QStringList entries() const { return {cap("Label13"), cap("Label1"), cap("Label14"), cap("Label15")}; }

  // Records n results: loans of i million yen at 1 % over i years.
  void record(int n) {
    for (int i = 1; i <= n; ++i)
      calculate(QString::number(i * 1000000), QString(), QStringLiteral("1"), QString::number(i));
  }
};

// ---- layout and load ----

// The places of the controls are in the golden listing of scenarios/layout_calculators; what the
// layout must achieve is checked for every calculator by the shared suite.

TEST_F(LoanScreen, TheListButtonsShowBelowTheGrid) {
  for (const char* b : {"Command19", "Command21", "Command22", "Command18", "Command20"})
    EXPECT_TRUE(control(kForm, QString::fromUtf8(b))->isVisible()) << b;
}

TEST_F(LoanScreen, LoadsWithItsCaptionsColoursAndEmptyState) {
  EXPECT_EQ(screen()->windowTitle(),
            QStringLiteral(" Kinrido      ロ  ー  ン   返   済　 の　計　算　［毎月＆賞与（毎期）返済］"));
  const char* const keypad[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "・", "Ret", "AC", "C", "BS", "＝"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(caption(kForm, QStringLiteral("Command%1").arg(i + 1)), QString::fromUtf8(keypad[i]));
  const std::pair<const char*, const char*> captions[] = {
      {"xLabel1(0)", "借入金(円)"},   {"xLabel1(5)", "賞与返済金(円)"}, {"xLabel1(6)", "年利率(％)"},
      {"xLabel1(7)", "返済期間"},     {"xLabel1(4)", "賞与返済回 or月"}, {"xCmdBtn1", "（年）"},
      {"xCmdBtn2", "元利均等返済"},   {"xCmdBtn3", "元金均等返済"},     {"xCmdBtn4", "アドオン返済"},
      {"Label4(0)", "初回月返済額"},  {"Label5(0)", "初回賞与返済額"},  {"Label2", "総返済金"},
      {"Label6", "借入金対比"},       {"Label16", "％"},                {"Command17", "記憶"},
      {"Command18", "クリア"},        {"Command19", "詳細"},            {"Command20", "削除"},
      {"Command21", "月別返済一覧"},  {"Command22", "年集計一覧"},      {"Command23", "端数処理"},
      {"Label12", "す　る"},          {"Label19", "最終回"},            {"xCmdBtn5", ""},
  };
  for (const auto& [name, text] : captions) EXPECT_EQ(cap(name), QString::fromUtf8(text)) << name;
  const char* const months = "１２３４５６";
  for (int m = 0; m < 6; ++m)
    EXPECT_EQ(caption(kForm, QStringLiteral("xCmdBtn%1").arg(m + 6)), QString::fromUtf8(months).mid(m, 1));
  const int rulerIndex[] = {9, 0, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(caption(kForm, QStringLiteral("Label3(%1)").arg(rulerIndex[i])), QStringLiteral("十億千百十万千百十一").mid(i, 1));

  // The choice buttons before any click: kind A and month 6 chosen, months 2 to 5 still in the
  // system's button colour.
  const std::pair<const char*, std::uint32_t> backs[] = {
      {"xCmdBtn2", colors::kCyan},        {"xCmdBtn3", colors::kLightGrey},   {"xCmdBtn4", colors::kLightGrey},
      {"xCmdBtn6", colors::kLightGrey},   {"xCmdBtn7", colors::kButtonFace},  {"xCmdBtn10", colors::kButtonFace},
      {"xCmdBtn11", colors::kCyan},       {"xCmdBtn1", colors::kButtonFace},
  };
  for (const auto& [name, back] : backs) EXPECT_EQ(colour(name), back) << name;
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label12"))->backColor(), 0x00FFFF80u);
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label19"))->backColor(), colors::kYellow);
  EXPECT_EQ(QFontInfo(control(kForm, QStringLiteral("Label13"))->font()).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(control(kForm, QStringLiteral("Label13"))->font().pointSizeF(), 10.5);
  EXPECT_EQ(control(kForm, QStringLiteral("Label7"))->font().pointSizeF(), 9.0);

  // State.
  EXPECT_FALSE(control(kForm, QStringLiteral("Line12"))->isHidden());
  for (const char* bar : {"Line13", "Line14", "Line15"}) EXPECT_TRUE(control(kForm, QString::fromUtf8(bar))->isHidden()) << bar;
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, QStringLiteral("xCmdBtn5")));
  auto* timer = screen()->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(loan::State.Form3State.Kind, 'A');
  EXPECT_EQ(loan::State.Form3State.RecordSwitch, frames::RecordSwitch::On);
  EXPECT_EQ(loan::State.LoanPeriodUnit, kinrido::LoanTermUnit::Years);
  EXPECT_EQ(loan::State.LoanFirstBonusMonth, 6);
  EXPECT_EQ(visibleWindows(), QStringList{kForm});
}

TEST_F(LoanScreen, GridHasItsHeadingRowAndRowLabels) {
  expectRecordGrid(7);
}

// ---- entry ----

TEST_F(LoanScreen, KeysGoToTheActiveFieldByTheFieldRules) {
  struct Case {
    const char* steps;
    const char *a, *b, *c, *d;
    char active;
  };
  const Case cases[] = {
      {"1234567890", "1234567890", "", "", "", 'B'},
      {"1234567890 1234567890", "1234567890", "1234567890", "", "", 'C'},
      {"1234567890 1234567890 12.345", "1234567890", "1234567890", "12.345", "", 'D'},
      {"Enter Enter Enter 1234", "", "", "", "123", 'D'},
      {"Enter", "", "", "", "", 'B'},                       // no check in field A
      {"Enter Enter Enter", "", "", "", "", 'D'},           // nor in field C
      {"Enter 1..5", "", "15", "", "", 'B'},                // field B takes no point
      {"Enter Enter 1..5", "", "", "1.5", "", 'C'},
      {"Enter Enter Enter 1.2", "", "", "", "12", 'D'},
      {"12 BS BS BS 3", "3", "", "", "", 'A'},
      {"Esc", "", "", "", "", 'D'},
      {"Enter Enter Enter Esc", "", "", "", "", 'C'},
      {"Enter Enter 12.345 Esc", "", "", "12.345", "", 'D'},   // C holds 6: straight on to D
      {"Enter Esc", "", "", "", "", 'A'},
      {"1234567890 Esc", "1234567890", "", "", "", 'B'},        // A holds 10: straight on to B
      {"Enter Enter Esc", "", "", "", "", 'B'},
      {"1234567890 1234567890 Esc", "1234567890", "1234567890", "", "", 'C'},
      {"1234567890 #Label13 +", "1234567890", "", "", "", 'B'},
      {"1234567890 #Label13 12", "123456789012", "", "", "", 'A'},
      {"5 Enter 2 Enter 3 Enter 4 #Label14 Del", "5", "2", "", "4", 'C'},
      {"#Label15 5 #Label1 6 #Label13 7", "7", "6", "", "5", 'A'},
  };
  for (const Case& c : cases) {
    play(QStringLiteral("Home"));
    play(QString::fromUtf8(c.steps));
    const QStringList expected{fullWidth(QString::fromUtf8(c.a)), fullWidth(QString::fromUtf8(c.b)),
                               fullWidth(QString::fromUtf8(c.c)), fullWidth(QString::fromUtf8(c.d))};
    EXPECT_EQ(entries(), expected) << c.steps;
    EXPECT_EQ(screen()->activeField(), c.active) << c.steps;
    for (char f : {'A', 'B', 'C', 'D'}) EXPECT_EQ(screen()->entryLength(f), screen()->entryText(f).size()) << c.steps;
  }
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(LoanScreen, KeypadButtonsActAsTheirKeysAndGiveTheKeyboardBack) {
  play(QStringLiteral("#Command1 #Command2 #Command12 #Command3 #Command12 #Command4 #Command11 #Command5 #Command12"
                      " #Command6 #Command7 #Command15"));
  EXPECT_EQ(entries(), (QStringList{fullWidth("12"), fullWidth("3"), fullWidth("4.5"), fullWidth("6")}));
  play(QStringLiteral("#Command14"));  // "C": the active field only
  EXPECT_EQ(entries(), (QStringList{fullWidth("12"), fullWidth("3"), fullWidth("4.5"), QString()}));
  play(QStringLiteral("8"));  // typed on the keyboard after the clicks
  EXPECT_EQ(cap("Label15"), fullWidth("8"));
  play(QStringLiteral("#Command16"));  // "＝"
  EXPECT_FALSE(cap("Label18").isEmpty());
  EXPECT_EQ(loan::State.LoanAmount, kinrido::Currency::fromDouble(12));
  EXPECT_EQ(loan::State.LoanBonusPart, kinrido::Currency::fromDouble(3));
  EXPECT_EQ(loan::State.LoanRate, 4.5);
  EXPECT_EQ(loan::State.LoanPeriod, 8);
  EXPECT_EQ(screen()->activeField(), 'A');
  play(QStringLiteral("#Command13"));  // "AC"
  EXPECT_EQ(entries(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(results(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(QApplication::focusWidget(), control(kForm, QStringLiteral("xCmdBtn5")));
}

// ---- checks ----

TEST_F(LoanScreen, ChecksRefuseBadInputsAndEmptyTheirField) {
  struct Case {
    const char* steps;
    bool refused;
    const char *a, *b, *c, *d;  // entries afterwards
    char active;
    int recorded;
  };
  const Case cases[] = {
      // Enter in field B compares the bonus part with the loan.
      {"100 Enter 200 Enter", true, "100", "", "", "", 'B', 0},
      {"100 Enter 100 Enter", false, "100", "100", "", "", 'C', 0},
      // The period limit: 50 years, 600 months; the first bonus month only with months.
      {"100 Enter Enter 1 Enter 50 Enter", false, "100", "", "1", "50", 'A', 1},
      {"100 Enter Enter 1 Enter 51 Enter", true, "100", "", "1", "", 'D', 0},
      {"#xCmdBtn1 100 Enter Enter 1 Enter 600 Enter", false, "100", "", "1", "600", 'A', 1},
      {"#xCmdBtn1 100 Enter Enter 1 Enter 601 Enter", true, "100", "", "1", "", 'D', 0},
      {"#xCmdBtn1 100 Enter Enter 1 Enter 5 Enter", true, "100", "", "1", "", 'D', 0},
      {"#xCmdBtn1 100 Enter Enter 1 Enter 6 Enter", false, "100", "", "1", "6", 'A', 1},
      {"#xCmdBtn1 #xCmdBtn8 100 Enter Enter 1 Enter 3 Enter", false, "100", "", "1", "3", 'A', 1},
      {"100 Enter Enter 1 Enter 1 Enter", false, "100", "", "1", "1", 'A', 1},  // years: month not compared
      // "=" from any field runs all three; a failed bonus check leaves field D as it was.
      {"=", false, "", "", "", "", 'A', 1},
      {"#xCmdBtn1 =", true, "", "", "", "", 'D', 0},
      {"100 #Label1 200 #Label15 12 =", true, "100", "", "", "12", 'B', 0},
      {"100 #Label1 200 #Label15 99 Enter", true, "100", "", "", "99", 'B', 0},
  };
  for (const Case& c : cases) {
    reload();  // a fresh screen for every case: unit years, month 6, an empty list
    play(QString::fromUtf8(c.steps));
    const QStringList events = takeEvents();
    EXPECT_EQ(events, c.refused ? (QStringList{"beep", kCheckBox}) : QStringList()) << c.steps;
    const QStringList expected{fullWidth(QString::fromUtf8(c.a)), fullWidth(QString::fromUtf8(c.b)),
                               fullWidth(QString::fromUtf8(c.c)), fullWidth(QString::fromUtf8(c.d))};
    EXPECT_EQ(entries(), expected) << c.steps;
    EXPECT_EQ(screen()->activeField(), c.active) << c.steps;
    EXPECT_EQ(loan::State.LoanListCount(), c.recorded) << c.steps;
    for (char f : {'A', 'B', 'C', 'D'}) EXPECT_EQ(screen()->entryLength(f), screen()->entryText(f).size()) << c.steps;
  }
}

TEST_F(LoanScreen, ARefusedCheckChangesNoResultChoiceOrValue) {
  calculate(QStringLiteral("1000000"), QString(), QStringLiteral("2"), QStringLiteral("1"));
  const QStringList before = results();
  play(QStringLiteral("#Label15 Del 51 ="));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", kCheckBox}));
  EXPECT_EQ(results(), before);
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_EQ(loan::State.LoanPeriod, 1);  // the values keep the last calculation's
  EXPECT_EQ(loan::State.LoanAmount, kinrido::Currency::fromDouble(1000000));
}

// ---- calculation ----

TEST_F(LoanScreen, CalculatesEveryKindInBothRemainderModes) {
  struct Case {
    const char* choices;  // buttons clicked first
    const char *amount, *bonus, *rate, *period;
    const char *first, *firstBonus, *total, *ratio;  // last-instalment mode
    const char *modeFirst, *modeFirstBonus;          // first-instalment mode
    QStringList row;
  };
  const Case cases[] = {
      {"", "10000000", "", "3", "35", "38485", "0", "16163707", "161", "38492", "0",
       {" 元利", "10,000,000", "", "3", "35年", "16,163,707"}},
      {"", "30000000", "10000000", "2.5", "35", "71499", "215194", "45093184", "150", "71517", "215200",
       {" 元利", "30,000,000", "10,000,000", "2.5", "35年", "45,093,184"}},
      {"#xCmdBtn3", "30000000", "10000000", "2.5", "35", "89285", "267857", "43208097", "144", "89305", "267867",
       {" 元金", "30,000,000", "10,000,000", "2.5", "35年", "43,208,097"}},
      {"#xCmdBtn4", "30000000", "10000000", "2.5", "35", "89285", "267857", "56250000", "187", "89585", "267867",
       {"ｱﾄﾞｵﾝ", "30,000,000", "10,000,000", "2.5", "35年", "56,250,000"}},
      {"#xCmdBtn1 #xCmdBtn11", "3000000", "1000000", "1.5", "120", "17958", "54030", "3235607", "107", "17993", "54042",
       {" 元利", "3,000,000", "1,000,000", "1.5", "120月", "3,235,607"}},
      {"", "1000000", "", "0", "3", "27777", "0", "1000000", "100", "27777", "0",
       {" 元利", "1,000,000", "", "0", "3年", "1,000,000"}},
      // The floored instalments (999,972) are raised to the loan; the first-instalment mode puts
      // the 28 yen of remainder in the first instalment, as the repayment schedule does.
      {"#xCmdBtn3", "1000000", "", "0", "3", "27777", "0", "1000000", "100", "27805", "0",
       {" 元金", "1,000,000", "", "0", "3年", "1,000,000"}},
      {"#xCmdBtn4", "1000000", "", "0", "3", "27777", "0", "1000000", "100", "27805", "0",
       {"ｱﾄﾞｵﾝ", "1,000,000", "", "0", "3年", "1,000,000"}},
      {"", "6000000000", "", "3", "35", "23091011", "0", "9698224786", "161", nullptr, nullptr,
       {" 元利", "6,000,000,000", "", "3", "35年", "9,698,224,786"}},
  };
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choices << " " << c.amount << " " << c.rate << " " << c.period);
    reload();  // unit and month back to years and 6
    loan::State.LoanRemainderMode = kinrido::RemainderInstalment::Last;
    play(QString::fromUtf8(c.choices));
    calculate(QString::fromUtf8(c.amount), QString::fromUtf8(c.bonus), QString::fromUtf8(c.rate), QString::fromUtf8(c.period));
    EXPECT_EQ(takeEvents(), QStringList());
    EXPECT_EQ(results(), (QStringList{shownResult(c.first), shownResult(c.firstBonus), shownResult(c.total), shownResult(c.ratio)}));
    EXPECT_EQ(row(1), c.row);
    EXPECT_EQ(screen()->activeField(), 'A');
    EXPECT_EQ(cap("Label13"), fullWidth(QString::fromUtf8(c.amount)));  // entries stay
    EXPECT_TRUE(control(kForm, QStringLiteral("Line15"))->isHidden());
    const kinrido::LoanListRow& r = loan::State.LoanList[1];
    EXPECT_EQ(r.FirstPayment, QString::fromUtf8(c.first).toDouble());
    EXPECT_EQ(r.FirstBonusPayment, QString::fromUtf8(c.firstBonus).toDouble());
    EXPECT_EQ(r.Total, QString::fromUtf8(c.total).toDouble());
    EXPECT_EQ(loan::State.LoanListCount(), 1);
    ++slot;

    if (!c.modeFirst) continue;
    // "端数処理": the first-instalment mode, recalculated and not recorded; twice brings it back.
    play(QStringLiteral("F4"));
    EXPECT_EQ(cap("Label19"), QStringLiteral("初　回"));
    EXPECT_EQ(loan::State.LoanRemainderMode, kinrido::RemainderInstalment::First);
    EXPECT_EQ(results(), (QStringList{shownResult(c.modeFirst), shownResult(c.modeFirstBonus), shownResult(c.total), shownResult(c.ratio)}));
    click(kForm, QStringLiteral("Command23"));
    EXPECT_EQ(cap("Label19"), QStringLiteral("最終回"));
    EXPECT_EQ(results(), (QStringList{shownResult(c.first), shownResult(c.firstBonus), shownResult(c.total), shownResult(c.ratio)}));
    EXPECT_EQ(loan::State.LoanListCount(), 1);
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_FALSE(loan::State.RecalcOnly);
    EXPECT_EQ(takeEvents(), QStringList());
  }
  EXPECT_EQ(slot, 9);
}

TEST_F(LoanScreen, EnterTypedThroughTheKeyboardCalculates) {
  // 10,000,000 yen, no bonus part, 3 %, 35 years, typed field by field with Enter.
  play(QStringLiteral("10000000 Enter Enter 3 Enter 35 Enter"));
  EXPECT_EQ(results(), (QStringList{fullWidth(" 38485"), fullWidth(" 0"), fullWidth(" 16163707"), fullWidth(" 161")}));
  EXPECT_EQ(cap("Label7"), QStringLiteral(" ３８４８５"));
  EXPECT_EQ(loan::State.LoanAmount, kinrido::Currency::fromDouble(10000000));
  EXPECT_EQ(loan::State.LoanBonusPart, kinrido::Currency());
  EXPECT_EQ(loan::State.LoanRate, 3.0);
  EXPECT_EQ(loan::State.LoanPeriod, 35);
  // First-instalment mode, then a new calculation records with it.
  play(QStringLiteral("F4"));
  EXPECT_EQ(cap("Label7"), fullWidth(QStringLiteral(" 38492")));
  play(QStringLiteral("="));
  EXPECT_EQ(cap("Label7"), fullWidth(QStringLiteral(" 38492")));
  EXPECT_EQ(loan::State.LoanListCount(), 2);
  EXPECT_EQ(loan::State.LoanList[2].FirstPayment, 38492);
}

TEST_F(LoanScreen, ZeroInputGivesTheZeroResultAndRecordsIt) {
  play(QStringLiteral("#xCmdBtn4 #Label14 2.5 #Label15 12 ="));
  EXPECT_EQ(results(), (QStringList{"０", "０", "０", "＊＊＊＊＊＊"}));
  EXPECT_EQ(row(1), (QStringList{"ｱﾄﾞｵﾝ", "", "", "2.5", "12", ""}));
  const kinrido::LoanListRow& r = loan::State.LoanList[1];
  EXPECT_EQ(r.Amount, 0);
  EXPECT_EQ(r.FirstPayment, 0);
  EXPECT_EQ(r.FirstBonusPayment, 0);
  EXPECT_EQ(r.Period, 12);
  EXPECT_EQ(r.PeriodUnit, "A");
  EXPECT_EQ(r.FirstBonusMonth, 6);
  // A loan with period 0 gives it too.
  calculate(QStringLiteral("5000"), QString(), QStringLiteral("1"), QString());
  EXPECT_EQ(results(), (QStringList{"０", "０", "０", "＊＊＊＊＊＊"}));
  EXPECT_EQ(row(2), (QStringList{"ｱﾄﾞｵﾝ", "", "", "1", "0", ""}));
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(LoanScreen, TotalAboveTheLimitIsRefused) {
  calculate(QStringLiteral("1000000"), QString(), QStringLiteral("2"), QStringLiteral("1"));
  const QStringList before = results();
  // 9,999,999,999 yen typed on: ten digits move to field B, Enter there to field C.
  play(QStringLiteral("Home 9999999999 Enter 3 Enter 50 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", kLimitBox}));
  EXPECT_EQ(entries(), (QStringList{"", "", "", ""}));
  for (char f : {'A', 'B', 'C', 'D'}) EXPECT_EQ(screen()->entryLength(f), 0);
  EXPECT_EQ(results(), (QStringList{"", "", "", ""}));  // Home emptied them; nothing written
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(loan::State.LoanAmount, kinrido::Currency::fromDouble(9999999999.0));  // inputs kept

  // The remainder mode recalculates the refused inputs and refuses again; the next acceptable
  // calculation is recorded.
  calculate(QStringLiteral("1000000"), QString(), QStringLiteral("2"), QStringLiteral("1"));
  ASSERT_EQ(results(), before);
  play(QStringLiteral("Home 9999999999 Enter 3 Enter 50 ="));
  takeEvents();
  play(QStringLiteral("F4"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", kLimitBox}));
  EXPECT_FALSE(loan::State.RecalcOnly);
  calculate(QStringLiteral("2000000"), QString(), QStringLiteral("2"), QStringLiteral("1"));
  EXPECT_EQ(loan::State.LoanListCount(), 3);
}

TEST_F(LoanScreen, RunTimeErrorsAreTrappedWithTheirNumberedTitles) {
  // A loan beyond a currency number: the values cannot be read, the key handler reports it and
  // the active field stays.
  play(QStringLiteral("1234567890 #Label13 1234567890 Enter Enter 1 Enter 1 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ 3\" \"エラー発生　番号＝6\" exclamation -> OK"}));
  EXPECT_EQ(screen()->activeField(), 'D');
  EXPECT_EQ(loan::State.LoanListCount(), 0);

  // Inside the calculation: a bonus part without any bonus instalment (1 month from month 6)
  // divides by zero. Fields A, C and D are emptied, field B keeps its text.
  calculate(QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("1"));
  ASSERT_EQ(loan::State.LoanListCount(), 1);
  click(kForm, QStringLiteral("xCmdBtn1"));  // months: the last inputs now mean 1 month
  play(QStringLiteral("F4"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ 5\" \"エラー発生　番号＝11\" exclamation -> OK"}));
  EXPECT_EQ(entries(), (QStringList{"", fullWidth("500"), "", ""}));
  EXPECT_EQ(screen()->entryLength('B'), 3);
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_FALSE(loan::State.RecalcOnly);
}

// ---- choices ----

TEST_F(LoanScreen, ChoiceButtonsEmptyTheResultsAndKeepTheEntries) {
  struct Case {
    const char* steps;
    char kind;
    const char* unit;
    int month;
  };
  const Case cases[] = {
      {"#xCmdBtn3", 'B', "（年）", 6},  {"+", 'C', "（年）", 6},  {"+", 'A', "（年）", 6},
      {"#xCmdBtn1", 'A', "（月）", 6},  {"#xCmdBtn1", 'A', "（年）", 6}, {"#xCmdBtn6", 'A', "（年）", 1},
      {"#xCmdBtn9", 'A', "（年）", 4},  {"#xCmdBtn4", 'C', "（年）", 4}, {"#xCmdBtn1 #xCmdBtn11", 'C', "（月）", 6},
  };
  play(QStringLiteral("1000000 Enter Enter 2 Enter 12"));
  for (const Case& c : cases) {
    play(QStringLiteral("="));
    ASSERT_FALSE(cap("Label7").isEmpty()) << c.steps;
    play(QString::fromUtf8(c.steps));
    EXPECT_EQ(results(), (QStringList{"", "", "", ""})) << c.steps;
    EXPECT_EQ(loan::State.Form3State.Kind, c.kind) << c.steps;
    EXPECT_EQ(cap("xCmdBtn1"), QString::fromUtf8(c.unit)) << c.steps;
    EXPECT_EQ(loan::State.LoanPeriodUnit, QString::fromUtf8(c.unit) == QStringLiteral("（年）") ? kinrido::LoanTermUnit::Years
                                                                                              : kinrido::LoanTermUnit::Months)
        << c.steps;
    EXPECT_EQ(loan::State.LoanFirstBonusMonth, c.month) << c.steps;
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(colour(QStringLiteral("xCmdBtn%1").arg(k + 2).toUtf8().constData()),
                c.kind - 'A' == k ? colors::kCyan : colors::kLightGrey) << c.steps << k;
    EXPECT_EQ(colour("xCmdBtn1"), colors::kButtonFace);
    EXPECT_EQ(entries(), (QStringList{fullWidth("1000000"), "", fullWidth("2"), fullWidth("12")})) << c.steps;
    EXPECT_EQ(QApplication::focusWidget(), control(kForm, QStringLiteral("xCmdBtn5"))) << c.steps;
  }
  // After the first month click every month button is cyan or light grey.
  for (int m = 1; m <= 6; ++m)
    EXPECT_EQ(colour(QStringLiteral("xCmdBtn%1").arg(m + 5).toUtf8().constData()), m == 6 ? colors::kCyan : colors::kLightGrey);
  // The next calculation uses months and month 6: 12 months give two bonus instalments.
  play(QStringLiteral("#xCmdBtn2 #Label1 200000 ="));
  EXPECT_EQ(loan::State.LoanList[loan::State.LoanListCount()].PeriodUnit, "B");
  EXPECT_EQ(cell(loan::State.LoanListCount(), 5), QStringLiteral("12月"));
}

TEST_F(LoanScreen, HomeKeepsTheChoicesAndTheList) {
  play(QStringLiteral("#xCmdBtn3 #xCmdBtn1 #xCmdBtn7"));
  calculate(QStringLiteral("1000000"), QStringLiteral("100000"), QStringLiteral("2"), QStringLiteral("24"));
  play(QStringLiteral("F5 Home"));
  EXPECT_EQ(entries(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(results(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(loan::State.LoanAmount, kinrido::Currency());
  EXPECT_EQ(loan::State.LoanBonusPart, kinrido::Currency());
  EXPECT_EQ(loan::State.LoanRate, 0);
  EXPECT_EQ(loan::State.LoanPeriod, 0);
  EXPECT_EQ(loan::State.Form3State.Kind, 'B');
  EXPECT_EQ(loan::State.LoanPeriodUnit, kinrido::LoanTermUnit::Months);
  EXPECT_EQ(loan::State.LoanFirstBonusMonth, 2);
  EXPECT_EQ(cap("Label12"), QStringLiteral("しない"));
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_EQ(cell(1, 1), QStringLiteral(" 元金"));
}

// ---- record list ----

TEST_F(LoanScreen, TheEleventhResultOverwritesRowOne) {
  record(11);
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_EQ(row(1), (QStringList{" 元利", "11,000,000", "", "1", "11年", "11,620,667"}));
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(cell(r, 2), QStringLiteral("%1,000,000").arg(r)) << r;
  EXPECT_EQ(grid()->row(), 1);
}

TEST_F(LoanScreen, RecordingSwitchStopsAndResumesRecording) {
  record(1);
  play(QStringLiteral("F5"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("しない"));
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label12"))->backColor(), 0x0080FF80u);
  EXPECT_EQ(loan::State.Form3State.RecordSwitch, frames::RecordSwitch::Off);
  calculate(QStringLiteral("2000000"), QString(), QStringLiteral("1"), QStringLiteral("2"));
  EXPECT_FALSE(cap("Label7").isEmpty());
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_EQ(cell(2, 1), QString());
  click(kForm, QStringLiteral("Command17"));
  EXPECT_EQ(cap("Label12"), QStringLiteral("す　る"));
  EXPECT_EQ(control<Label>(kForm, QStringLiteral("Label12"))->backColor(), 0x00FFFF80u);
  calculate(QStringLiteral("3000000"), QString(), QStringLiteral("1"), QStringLiteral("3"));
  EXPECT_EQ(loan::State.LoanListCount(), 2);
  EXPECT_EQ(cell(2, 2), QStringLiteral("3,000,000"));
}

TEST_F(LoanScreen, ClearEmptiesGridSlotsAndCountByButtonAndF8) {
  for (const char* how : {"#Command18", "F8"}) {
    record(3);
    loan::State.LoanSelectedRow = 2;
    loan::State.LoanRemainderMode = kinrido::RemainderInstalment::First;
    selectRows(2, 2);
    click(kForm, QStringLiteral("Command17"));  // the keyboard back from the grid
    click(kForm, QStringLiteral("Command17"));
    play(QString::fromUtf8(how));
    EXPECT_EQ(loan::State.LoanListCount(), 0) << how;
    for (int r = 1; r <= 10; ++r) {
      EXPECT_EQ(row(r), (QStringList{"", "", "", "", "", ""})) << how << r;
      EXPECT_TRUE(loan::State.LoanList[static_cast<std::size_t>(r)].Kind.empty()) << how << r;
      EXPECT_EQ(loan::State.LoanList[static_cast<std::size_t>(r)].Total, 0) << how << r;
    }
    EXPECT_EQ(loan::State.LoanSelectedRow, 2) << how;
    EXPECT_EQ(loan::State.LoanRemainderMode, kinrido::RemainderInstalment::First) << how;
    EXPECT_EQ(grid()->row(), 2) << how;
    EXPECT_EQ(cell(0, 1), QStringLiteral("種別"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("１"));
    loan::State.LoanRemainderMode = kinrido::RemainderInstalment::Last;
  }
}

TEST_F(LoanScreen, DeleteMovesTheLaterRecordsUpInPlainText) {
  record(5);
  const kinrido::LoanListRow fourth = loan::State.LoanList[4];
  const kinrido::LoanListRow fifth = loan::State.LoanList[5];
  selectRows(2, 3);
  click(kForm, QStringLiteral("Command20"));
  EXPECT_EQ(loan::State.LoanListCount(), 3);
  EXPECT_EQ(row(1), (QStringList{" 元利", "1,000,000", "", "1", "1年", "1,005,424"}));
  EXPECT_EQ(row(2), (QStringList{" 元利", "4000000", "0", "1", "4", "4082199"}));
  EXPECT_EQ(row(3), (QStringList{" 元利", "5000000", "0", "1", "5", "5128124"}));
  EXPECT_EQ(row(4), (QStringList{"", "", "", "", "", ""}));
  EXPECT_EQ(row(5), (QStringList{"", "", "", "", "", ""}));
  EXPECT_EQ(loan::State.LoanList[2].Total, fourth.Total);
  EXPECT_EQ(loan::State.LoanList[2].FirstPayment, fourth.FirstPayment);
  EXPECT_EQ(loan::State.LoanList[3].Period, fifth.Period);
  EXPECT_EQ(loan::State.LoanList[5].Total, fifth.Total);  // slots behind the count keep their values
  EXPECT_EQ(grid()->row(), 1);
  EXPECT_EQ(grid()->rowSel(), 1);
  // A later result is written after the last remaining one.
  calculate(QStringLiteral("7000000"), QString(), QStringLiteral("1"), QStringLiteral("7"));
  EXPECT_EQ(cell(4, 2), QStringLiteral("7,000,000"));
}

TEST_F(LoanScreen, DeleteByF9TakesOnlyTheSelectedRecords) {
  struct Case {
    int records, from, to;
    std::vector<int> rows;  // millions shown in rows 1 to 6
    int count;
  };
  const Case cases[] = {
      {3, 3, 3, {1, 2, 0, 0, 0, 0}, 2},
      {4, 3, 1, {4, 0, 0, 0, 0, 0}, 1},  // selected upwards
      {3, 2, 8, {1, 0, 0, 0, 0, 0}, 1},  // reaching below the last record
      {2, 5, 6, {1, 2, 0, 0, 0, 0}, 2},  // wholly below the records
      {0, 2, 4, {0, 0, 0, 0, 0, 0}, 0},  // empty list: nothing, not even the selection, changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.records << " records, rows " << c.from << " to " << c.to);
    click(kForm, QStringLiteral("Command18"));
    record(c.records);
    selectRows(c.from, c.to);
    click(kForm, QStringLiteral("Command17"));  // the keyboard back to the screen
    play(QStringLiteral("F9"));
    click(kForm, QStringLiteral("Command17"));
    std::vector<int> shown;
    for (int r = 1; r <= 6; ++r) {
      QString t = cell(r, 2);
      t.remove(QLatin1Char(','));
      shown.push_back(static_cast<int>(t.toLongLong() / 1000000));
    }
    EXPECT_EQ(shown, c.rows);
    EXPECT_EQ(loan::State.LoanListCount(), c.count);
    EXPECT_EQ(grid()->row(), c.records ? 1 : c.from);
    EXPECT_EQ(cell(0, 2), QStringLiteral("借入金（円）"));
  }
  EXPECT_EQ(takeEvents(), QStringList());
}

// ---- the list's screens ----

TEST_F(LoanScreen, TableCommandsOpenTheirScreenForARecordedRow) {
  struct Case {
    const char* how;
    const char* screen;
  };
  const Case cases[] = {{"#Command21", "Form4"}, {"F2", "Form4"}, {"F7", "Form4"}, {"#Command22", "Form15"}, {"F3", "Form15"}};
  record(2);
  for (const Case& c : cases) {
    selectRows(1, 2);
    click(kForm, QStringLiteral("Command17"));  // keyboard back to the screen
    click(kForm, QStringLiteral("Command17"));
    play(QString::fromUtf8(c.how));
    EXPECT_EQ(loan::State.LoanSelectedRow, 2) << c.how;
    EXPECT_EQ(visibleWindows(), (QStringList{kForm, QString::fromUtf8(c.screen)})) << c.how;
    platform::Forms::unload(QString::fromUtf8(c.screen));
    settle();
    platform::Forms::show(kForm);
    settle();
  }
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_F(LoanScreen, TableCommandsRefuseAnEmptySlotOrAZeroPeriodWithoutABeep) {
  record(1);
  calculate(QStringLiteral("1000"), QString(), QStringLiteral("1"), QString());  // zero result, period 0
  struct Case {
    int from, to;
    const char* how;
    const char* text;
  };
  const Case cases[] = {
      {1, 3, "#Command21", "選択行にはデータがありません"},  // the end of the selection decides
      {3, 3, "#Command22", "選択行にはデータがありません"},
      {2, 2, "#Command21", "期間が０です"},
      {2, 2, "F7", "期間が０です"},
      {1, 2, "F3", "期間が０です"},
  };
  for (const Case& c : cases) {
    selectRows(c.from, c.to);
    click(kForm, QStringLiteral("Command17"));
    click(kForm, QStringLiteral("Command17"));
    play(QString::fromUtf8(c.how));
    EXPECT_EQ(takeEvents(), QStringList{errorMessageBox(c.text)}) << c.how;
    EXPECT_EQ(loan::State.LoanSelectedRow, c.to) << c.how;
    EXPECT_EQ(visibleWindows(), QStringList{kForm}) << c.how;
  }
  // The test looks at the slot, not at the grid: a slot emptied behind the grid is refused.
  loan::State.LoanList[1] = {};
  selectRows(1, 1);
  click(kForm, QStringLiteral("Command21"));
  EXPECT_EQ(takeEvents().size(), 1);
  EXPECT_EQ(visibleWindows(), QStringList{kForm});
}

// A table command acts only on a row that the list shows: a row emptied by a delete, or by a
// reload that leaves the kept loans undrawn, opens nothing even though its slot still holds a
// loan; after the list wrapped, the older rows still show their loans.
TEST_F(LoanScreen, TableCommandsActOnlyOnARowTheListShows) {
  const QString noData = errorMessageBox("選択行にはデータがありません");
  record(3);
  selectRows(2, 2);
  click(kForm, QStringLiteral("Command20"));  // 削除: row 3 is emptied, slot 3 keeps its loan
  ASSERT_EQ(loan::State.LoanListCount(), 2);
  ASSERT_FALSE(loan::State.LoanList[3].Kind.empty());
  selectRows(3, 3);
  click(kForm, QStringLiteral("Command21"));
  EXPECT_EQ(takeEvents(), QStringList{noData});
  EXPECT_EQ(form(QStringLiteral("Form4")), nullptr);

  reload();
  selectRows(1, 1);
  click(kForm, QStringLiteral("Command22"));
  EXPECT_EQ(takeEvents(), QStringList{noData});
  EXPECT_EQ(form(QStringLiteral("Form15")), nullptr);

  click(kForm, QStringLiteral("Command17"));  // keyboard back to the screen
  click(kForm, QStringLiteral("Command17"));
  record(11);
  ASSERT_EQ(loan::State.LoanListCount(), 1);
  selectRows(5, 5);
  click(kForm, QStringLiteral("Command21"));
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(visibleWindows(), (QStringList{kForm, QStringLiteral("Form4")}));
  EXPECT_EQ(loan::State.LoanSelectedRow, 5);
  EXPECT_EQ(loan::State.LoanList[5].Amount, 5000000);  // the fifth loan
}

TEST_F(LoanScreen, DetailShowsTheComparisonScreenAndKeepsTheCalculator) {
  play(QStringLiteral("F6"));
  EXPECT_EQ(visibleWindows(), (QStringList{kForm, QStringLiteral("Form5")}));
  platform::Forms::unload(QStringLiteral("Form5"));
  settle();
  platform::Forms::show(kForm);
  click(kForm, QStringLiteral("Command19"));
  EXPECT_EQ(visibleWindows(), (QStringList{kForm, QStringLiteral("Form5")}));
}

// ---- leaving and reloading ----

TEST_F(LoanScreen, F1KeepsTheCalculatorAndF10EndsTheProgram) {
  play(QStringLiteral("12 F1"));
  EXPECT_EQ(visibleWindows(), (QStringList{QStringLiteral("Form11"), kForm}));
  EXPECT_EQ(QApplication::activeWindow(), form(QStringLiteral("Form11")));
  platform::Forms::show(kForm);
  settle();
  play(QStringLiteral("3"));
  EXPECT_EQ(cap("Label13"), fullWidth("123"));
  key(QStringLiteral("F10"));
  EXPECT_TRUE(host.ended());
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("quit")});
}

TEST_F(LoanScreen, ReloadStartsAfreshKeepsTheListAndShowsTheModeInForce) {
  play(QStringLiteral("#xCmdBtn4 #xCmdBtn1 #xCmdBtn8"));
  calculate(QStringLiteral("1000000"), QStringLiteral("100000"), QStringLiteral("2"), QStringLiteral("24"));
  play(QStringLiteral("F4 F5 Enter"));
  const QStringList firstMode = results();
  ASSERT_EQ(loan::State.LoanRemainderMode, kinrido::RemainderInstalment::First);

  key(QStringLiteral("Ctrl+M"));  // main menu: the calculator is unloaded
  EXPECT_EQ(form(kForm), nullptr);
  key(QStringLiteral("2"));
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(loan::State.Form3State.Kind, 'A');
  EXPECT_EQ(colour("xCmdBtn2"), colors::kCyan);
  EXPECT_EQ(colour("xCmdBtn4"), colors::kLightGrey);
  EXPECT_EQ(cap("xCmdBtn1"), QStringLiteral("（年）"));
  EXPECT_EQ(colour("xCmdBtn11"), colors::kCyan);
  EXPECT_EQ(colour("xCmdBtn8"), colors::kButtonFace);
  EXPECT_EQ(cap("Label12"), QStringLiteral("す　る"));
  EXPECT_EQ(cap("Label19"), QStringLiteral("初　回"));  // the mode still in force
  EXPECT_EQ(loan::State.LoanRemainderMode, kinrido::RemainderInstalment::First);
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(entries(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(results(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(loan::State.LoanListCount(), 0);
  EXPECT_EQ(cell(1, 1), QString());
  EXPECT_EQ(loan::State.LoanList[1].Kind, "ｱﾄﾞｵﾝ");

  // "端数処理" recalculates the last request's inputs with the screen's fresh choices.
  play(QStringLiteral("F4"));
  EXPECT_EQ(cap("Label19"), QStringLiteral("最終回"));
  EXPECT_EQ(loan::State.LoanPeriod, 24);
  EXPECT_FALSE(cap("Label18").isEmpty());
  EXPECT_NE(results(), firstMode);
  EXPECT_EQ(loan::State.LoanListCount(), 0);
  // The first new result goes to row 1.
  calculate(QStringLiteral("2000000"), QString(), QStringLiteral("1"), QStringLiteral("2"));
  EXPECT_EQ(loan::State.LoanListCount(), 1);
  EXPECT_EQ(cell(1, 2), QStringLiteral("2,000,000"));
  EXPECT_EQ(takeEvents(), QStringList());
}

// The behaviours every calculator shares. The loan amount's digits do not stand under its ruler
// yet (the ruler's marks are unevenly spaced and the field has no fixed digit pitch), so the row
// names no ruler field.
INSTANTIATE_TEST_SUITE_P(Loan, SharedCalculator,
                         testing::Values(CalculatorRow{"Loan", "Form3", "2", "Home %1000000 Enter Enter 1 Enter %1 Enter", "F5",
                                                       "F9", true, "Label3(5)+Label13"}),
                         calculatorRowName);

}  // namespace
