// The savings calculator window: the places the screen must keep, the dressing of each mode, the
// three switches, the entry of each field, the cursor bars, and the keys that clear.
#include <QApplication>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "savings/Form13.h"
#include "savings/SavingsState.h"
#include "support/calculator_suite.h"
#include "support/calculator_test.h"

namespace {

const QString kForm = QStringLiteral("Form13");

class SavingsScreen : public CalculatorScreenTest<savings::Form13> {
 protected:
  SavingsScreen() : CalculatorScreenTest(kForm, "5") {}

  bool visible(const char* name) const { return control(kForm, QString::fromUtf8(name))->isVisible(); }
  QRect place(const char* name) const {
    QWidget* w = control(kForm, QString::fromUtf8(name));
    return {w->mapTo(screen()->client(), QPoint(0, 0)), w->size()};
  }
  QStringList entries() const { return {cap("Label13"), cap("Label14"), cap("Label15")}; }
  // Which cursor bars show, over a blink's two ticks.
  QString barsSeen() {
    QString seen;
    for (int tick = 0; tick < 2; ++tick) {
      screen()->blink();
      for (const char* bar : {"Line13", "Line14", "Line15"})
        if (visible(bar)) seen += QString::fromUtf8(bar);
    }
    return seen;
  }
};

TEST_F(SavingsScreen, ShowsItsCaption) {
  EXPECT_EQ(screen()->windowTitle(), QStringLiteral("Kinrido   定期積立金（単利）の計算"));
}

// What each mode shows, after the load and after each "*".
TEST_F(SavingsScreen, DressesEachMode) {
  struct Dress {
    const char *title, *fieldA, *fieldC, *amount;
    QRect fieldCPlace;
  };
  const Dress a{"満期時の積立金計算", "積 立 金(円)", "積立期間", "満期時の積立金", platform::twipsRect(3390, 1680, 795, 255)};
  const Dress expected[] = {
      a,
      {"目標積立金の計算", "満 期 額(円)", "積立期間", "毎回の積立金", platform::twipsRect(3390, 1680, 795, 255)},
      {"目標積立期間の計算", "満 期 額(円)", "積 立 金(円)", nullptr, platform::twipsRect(1800, 1680, 2370, 255)},
      {"満期の積立金計算", "積 立 金(円)", "積立期間", "満期時の積立金", platform::twipsRect(3390, 1680, 795, 255)},
  };
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    if (k > 0) type(QStringLiteral("*"));
    const Dress& d = expected[k];
    const bool countMode = d.amount == nullptr;
    EXPECT_EQ(cap("Label1"), QString::fromUtf8(d.title));
    EXPECT_EQ(cap("xLabel1(0)"), QString::fromUtf8(d.fieldA));
    EXPECT_EQ(cap("xLabel1(1)"), QStringLiteral("年 利 率(％)"));
    EXPECT_EQ(cap("xLabel1(7)"), QString::fromUtf8(d.fieldC));
    EXPECT_EQ(place("Label15"), d.fieldCPlace);
    for (const char* line : {"Line7", "Line16", "Line17"}) EXPECT_EQ(visible(line), countMode) << line;
    EXPECT_EQ(visible("xCmdBtn4"), !countMode);
    EXPECT_EQ(control(kForm, QStringLiteral("Command19"))->isEnabled(), savings::State.SavingsMode == kinrido::SavingsMode::Maturity);
    for (const char* name : {"xLabel2", "Label4", "Label5"}) EXPECT_EQ(visible(name), !countMode) << name;
    for (const char* name : {"xLabel3", "Label6", "Label7", "xLabel4", "Label8", "Label9", "Label10", "Label11"})
      EXPECT_EQ(visible(name), countMode) << name;
    if (!countMode) {
      EXPECT_EQ(cap("xLabel2"), QString::fromUtf8(d.amount));
    }
  }
}

// "+" and its button, F2 and the unit button: the captions follow, the unit is never finer than
// the frequency, and only the key goes on to the active field.
TEST_F(SavingsScreen, SwitchesFrequencyAndUnit) {
  struct Step {
    const char* action;
    const char *frequency, *unitButton;
  } steps[] = {
      {"+", "毎　 期", "（年）"},         {"+", "毎　 年", "（年）"},        {"+", "毎　 月", "（年）"},
      {"F2", "毎　 月", "（月）"},        {"F2", "毎　 月", "（期）"},       {"F2", "毎　 月", "（年）"},
      {"F2", "毎　 月", "（月）"},        {"+", "毎　 期", "（期）"},        {"#xCmdBtn4", "毎　 期", "（年）"},
      {"#xCmdBtn4", "毎　 期", "（期）"}, {"#xCmdBtn3", "毎　 年", "（年）"}, {"F2", "毎　 年", "（年）"},
  };
  for (const Step& s : steps) {
    play(QString::fromUtf8(s.action));
    EXPECT_EQ(cap("Label2"), QString::fromUtf8(s.frequency)) << s.action;
    EXPECT_EQ(control<platform::KitButton>(kForm, QStringLiteral("xCmdBtn4"))->caption(), QString::fromUtf8(s.unitButton))
        << s.action;
  }
  // Ten characters in field A: "+" runs the advance-length test after switching, the button does not.
  play(QStringLiteral("Home 1234567890 #Label13 #xCmdBtn3"));
  EXPECT_EQ(screen()->activeField(), 'A');
  play(QStringLiteral("+"));
  EXPECT_EQ(screen()->activeField(), 'B');
}

TEST_F(SavingsScreen, FieldsTakeTheirLengths) {
  // Ten digits move on to field B; six characters of the rate to field C; a second point is
  // ignored; field C takes three digits of a period and never moves on.
  play(QStringLiteral("12345678901"));
  EXPECT_EQ(entries(), (QStringList{fullWidth("1234567890"), fullWidth("1"), ""}));
  play(QStringLiteral(". 2 . 345"));
  EXPECT_EQ(cap("Label14"), fullWidth("1.2345"));
  play(QStringLiteral("6 789 ."));
  EXPECT_EQ(cap("Label15"), fullWidth("678"));
  EXPECT_EQ(screen()->activeField(), 'C');
  // A click brings field A back: it grows past ten characters and stays active.
  play(QStringLiteral("#Label13 12"));
  EXPECT_EQ(cap("Label13"), fullWidth("123456789012"));
  EXPECT_EQ(screen()->activeField(), 'A');
  // Esc steps back one field, and Esc in field A reaches field C.
  play(QStringLiteral("Esc"));
  EXPECT_EQ(screen()->activeField(), 'C');
  // In mode "C" field C takes ten digits.
  play(QStringLiteral("Del ** #Label15 12345678901"));
  EXPECT_EQ(cap("Label15"), fullWidth("1234567890"));
}

// A mode "C" instalment of more than three digits is no period: back in mode "A" field C starts
// again; three digits or fewer stay and are read as a period.
TEST_F(SavingsScreen, InstalmentLongerThanAPeriodIsEmptiedOnReturnToModeA) {
  play(QStringLiteral("** #Label15 123456 *"));
  EXPECT_EQ(savings::State.SavingsMode, kinrido::SavingsMode::Maturity);
  EXPECT_EQ(cap("Label15"), QString());
  EXPECT_EQ(screen()->entryLength('C'), 0);
  play(QStringLiteral("** #Label15 12 *"));
  EXPECT_EQ(cap("Label15"), fullWidth("12"));
  EXPECT_EQ(screen()->entryLength('C'), 2);
  play(QStringLiteral("3 4"));
  EXPECT_EQ(cap("Label15"), fullWidth("123"));
}

TEST_F(SavingsScreen, CursorBarFollowsTheActiveField) {
  EXPECT_EQ(barsSeen(), QStringLiteral("Line13"));
  play(QStringLiteral("#Label14"));
  EXPECT_EQ(barsSeen(), QStringLiteral("Line14"));
  play(QStringLiteral("#Label15"));
  EXPECT_EQ(barsSeen(), QStringLiteral("Line15"));
  // "AC" with field C active: everything typed and shown goes, the bar moves to field A; mode,
  // frequency, unit and lists stay.
  play(QStringLiteral("Home 1000 Enter Enter 1 Enter + * #Label15 #Command13"));
  EXPECT_EQ(entries(), (QStringList{"", "", ""}));
  for (const char* result : {"Label4", "Label6", "Label8", "Label10"}) EXPECT_EQ(cap(result), QString()) << result;
  EXPECT_EQ(barsSeen(), QStringLiteral("Line13"));
  EXPECT_EQ(savings::State.SavingsMode, kinrido::SavingsMode::TargetInstalment);
  EXPECT_EQ(savings::State.FrequencyCode, kinrido::SavingsFrequency::HalfYearly);
  EXPECT_EQ(savings::State.PeriodUnitCode, kinrido::PeriodUnit::Years);
  EXPECT_EQ(savings::State.MaturityCount(), 1);
  // "C" empties the active field only.
  play(QStringLiteral("5 Enter 5 #Command14"));
  EXPECT_EQ(entries(), (QStringList{fullWidth("5"), "", ""}));
}

// A calculation leaves field A active and the period results of mode "C" survive "*" but not "+".
TEST_F(SavingsScreen, ResultsAcrossSwitches) {
  play(QStringLiteral("** 1000000 Enter 1.2 Enter 10000 Enter"));
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_FALSE(visible("Line15"));
  EXPECT_EQ(cap("Label6"), fullWidth(" 96"));
  play(QStringLiteral("***"));
  EXPECT_EQ(cap("Label6"), fullWidth(" 96"));
  EXPECT_EQ(cap("Label8"), fullWidth(" 8"));
  play(QStringLiteral("+"));
  for (const char* result : {"Label6", "Label8", "Label10"}) EXPECT_EQ(cap(result), QString()) << result;
}

// After eleven plans the ring starts again at row 1; F6 on row 5 opens the fifth plan.
TEST_F(SavingsScreen, InstalmentTableOfARowOfTheRing) {
  for (int i = 1; i <= 11; ++i) play(QStringLiteral("Home %1 Enter Enter 1 Enter").arg(i * 1000));
  EXPECT_EQ(savings::State.MaturityCount(), 1);
  auto* grid = control<platform::Grid>(kForm, QStringLiteral("MSFlexGrid1"));
  EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("11,000"));
  EXPECT_EQ(grid->textMatrix(2, 1), QStringLiteral("2,000"));
  dragSelect(grid, 5, 1, 5, 1);
  click(kForm, QStringLiteral("Command19"));
  EXPECT_EQ(savings::State.SelectedSavingsRow, 5);
  EXPECT_EQ(visibleWindows(), (QStringList{"Form13", "Form14"}));
  EXPECT_EQ(savings::selectedPlan().Instalment, 5000);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Savings, SharedCalculator,
                         testing::Values(CalculatorRow{"Savings", "Form13", "5", "Home %1000 Enter Enter 1 Enter", "F5", "F8"}),
                         calculatorRowName);
