// A calculator unloaded while the box of a refused calculation is open (a command already on its
// way, let through by the box's event loop) and deleted there: the key's handler ends without
// touching the screen, on each way a screen refuses a calculation. A use of the deleted screen is
// caught by the sanitizers of the test build.
#include "support/calculator_test.h"
#include "support/unloading_host.h"

namespace {

struct Refusal {
  const char* name;
  const char* form;
  const char* menuKey;
  const char* steps;  // as CalculatorTest::play takes them; the last one opens the box
  const char* title;
  const char* text;
};

class ScreenGoneDuringItsBox : public CalculatorTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ScreenGoneDuringItsBox, TheKeysHandlerEndsWithoutTouchingIt) {
  const Refusal& r = GetParam();
  const QString form = QString::fromUtf8(r.form);
  ASSERT_NO_FATAL_FAILURE(openFromMenu(r.menuKey, form));
  QStringList steps = QString::fromUtf8(r.steps).split(QLatin1Char(' '));
  const QString last = steps.takeLast();
  play(form, steps.join(QLatin1Char(' ')));
  ASSERT_EQ(takeEvents(), QStringList());
  {
    UnloadingHost unloading(host, form);
    play(form, last);
    EXPECT_TRUE(unloading.deletedDuringBox());
  }
  EXPECT_EQ(platform::Forms::find(form), nullptr);
  EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"), QStringLiteral("msgbox \"%1\" \"%2\" exclamation -> OK")
                                                                   .arg(QString::fromUtf8(r.title), QString::fromUtf8(r.text))}));
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, ScreenGoneDuringItsBox,
    testing::Values(
        // Refused inside the calculation: the crash of the random run (seed 3069).
        Refusal{"Loan", "Form3", "2", "Home 9999999999 Enter 3 Enter 50 Enter", "エラーメッセージ", "計算値が超過しました"},
        // Refused inside the calculation, whose own work goes on after the box: the period results.
        Refusal{"Savings", "Form13", "5", "** Home 601 Enter Enter 1 Enter", "エラーメッセージ",
                "積立期間が５０年超過しています"},
        // A calculation refused by the guard, then the trigger's own work.
        Refusal{"Pension", "Form9", "4", "#xCmdBtn2 #Label13 100000000 #Label15 100 Enter", "エラーメッセージ",
                "年金総受領額が設定値超過"},
        // An entry refused by the guard, by "=".
        Refusal{"Housing", "Form17", "6",
                "#Label4 500000000 #Label5 20 #Label6 1 #Label1 1200000 #Label2 1 #Label13 30000000 #Label14 3 "
                "#Label15 1 =",
                "       メ　ッ　セ　ー　ジ", "計算結果が１０桁超過です。"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
