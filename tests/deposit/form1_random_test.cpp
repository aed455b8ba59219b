// The deposit calculator under a long seeded run of random keys and clicks: no crash, no
// sanitizer report, and the frame's invariants after every step.
#include "deposit/Form1.h"
#include "deposit/records.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "support/calculator_monkey.h"

namespace {

class DepositRandom : public CalculatorMonkey {};

TEST_F(DepositRandom, SurvivesLongRandomUse) {
  ASSERT_NO_FATAL_FAILURE(openFromMenu("1", QStringLiteral("Form1")));

  auto* form1 = qobject_cast<frames::CalculatorScreen*>(form(QStringLiteral("Form1")));
  ASSERT_NE(form1, nullptr);
  MonkeyPlan plan = planFor(*form1);
  // Nines, zeros, points and "=" more often; Enter and Backspace more often; delete after a
  // selection more often, and now and then the recording switch.
  plan.characters << QStringLiteral("9") << QStringLiteral("0") << QStringLiteral(".") << QStringLiteral("=");
  plan.keys << QStringLiteral("Return") << QStringLiteral("Return") << QStringLiteral("Backspace");
  const frames::RecordListParameters& list = *form1->params().RecordList;
  plan.clicks << QString::fromUtf8(list.DeleteButton);
  plan.afterSelection << QString::fromUtf8(list.DeleteButton) << QString::fromUtf8(list.SwitchButton);
  plan.seed = 20240601;
  plan.steps = 1500;
  // The deposit screen's own: the chosen kind's button alone is cyan, Label2 shows its unit,
  // and the switch label matches RecordSwitch.
  plan.extraInvariants = [this](frames::CalculatorScreen* screen) {
    const char kind = deposit::State.Form1State.Kind;
    ASSERT_TRUE(kind >= 'A' && kind <= 'H');
    for (int i = 0; i < 8; ++i) {
      auto* b = control<platform::KitButton>(QStringLiteral("Form1"), QStringLiteral("xCmdBtn%1").arg(i + 1));
      ASSERT_EQ(b->backColor(), i == kind - 'A' ? platform::colors::kCyan : platform::colors::kLightGrey);
    }
    ASSERT_EQ(screen->label("Label2")->caption(),
              QString::fromUtf8(screen->params().KindCycle[static_cast<std::size_t>(kind - 'A')].unitCaption));
    ASSERT_EQ(screen->label("Label12")->caption(),
              deposit::State.Form1State.RecordSwitch == frames::RecordSwitch::On ? QStringLiteral("記 録") : QStringLiteral("無記録"));
  };
  runMonkey(plan);
}

}  // namespace
