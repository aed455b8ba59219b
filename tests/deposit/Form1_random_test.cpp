// The deposit calculator under a long seeded run of random keys and clicks: no crash, no
// sanitizer report, and the frame's invariants after every step.
#include "deposit/Form1.h"
#include "deposit/records.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "support/calculator_monkey.h"

namespace {

// The fixture has no body, so all setup and the random driver come from CalculatorMonkey.
class DepositRandom : public CalculatorMonkey {};

TEST_F(DepositRandom, SurvivesLongRandomUse) {
  // ASSERT_NO_FATAL_FAILURE ends the test here if Form1 cannot be opened from the menu with "1",
  // because every later step needs that screen.
  ASSERT_NO_FATAL_FAILURE(openFromMenu("1", QStringLiteral("Form1")));

  MonkeyPlan plan;
  plan.form = QStringLiteral("Form1");
  // Entries listed twice (9, 0, the point and "=") are drawn more often.
  plan.characters = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("0"),
                                QStringLiteral("."), QStringLiteral("."), QStringLiteral("+"), QStringLiteral("="),
                                QStringLiteral("="), QStringLiteral("x")};
  // Return is listed three times and Backspace twice. F5 to F8 reach the recording switch, the
  // detail screen, the list clear and the delete, as the screen tests show. F1 and F10, which
  // unload the screen or end the program, are not in the list.
  plan.keys = QStringList{QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("Return"),
                          QStringLiteral("Escape"), QStringLiteral("Home"), QStringLiteral("Delete"),
                          QStringLiteral("Backspace"), QStringLiteral("Backspace"), QStringLiteral("Tab"),
                          QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8")};
  // Labels 13 to 15 pick a field, and Command buttons are keypad keys and list commands. xCmdBtn1,
  // 4, 7 and 8 choose kinds. Command20, the delete, is listed twice.
  plan.clicks = QStringList{QStringLiteral("Label13"), QStringLiteral("Label14"), QStringLiteral("Label15"),
                            QStringLiteral("Command12"), QStringLiteral("Command16"), QStringLiteral("Command11"),
                            QStringLiteral("Command5"), QStringLiteral("Command13"), QStringLiteral("Command14"),
                            QStringLiteral("Command15"), QStringLiteral("Command17"), QStringLiteral("Command18"),
                            QStringLiteral("Command19"), QStringLiteral("Command20"), QStringLiteral("Command20"),
                            QStringLiteral("xCmdBtn1"), QStringLiteral("xCmdBtn4"), QStringLiteral("xCmdBtn7"),
                            QStringLiteral("xCmdBtn8")};
  // Rows of this grid get selected, and a click from afterSelection follows, so the delete comes
  // up twice as often as the recording switch.
  plan.grid = QStringLiteral("MSFlexGrid1");
  plan.afterSelection = QStringList{QStringLiteral("Command20"), QStringLiteral("Command20"), QStringLiteral("Command17")};
  // A fixed seed and a fixed number of steps make a failing run repeatable.
  plan.seed = 20240601;
  plan.steps = 1500;
  // The deposit screen's own: the chosen kind's button alone is cyan, Label2 shows its unit,
  // and the switch label matches RecordSwitch.
  plan.extraInvariants = [this](frames::CalculatorScreen* screen) {
    // The kind letter runs from 'A' to 'H' in the order of xCmdBtn1 to xCmdBtn8, so kind - 'A' is
    // the button index: 'C' gives 2, which is xCmdBtn3.
    const char kind = deposit::State.Form1State.Kind;
    ASSERT_TRUE(kind >= 'A' && kind <= 'H');
    for (int i = 0; i < 8; ++i) {
      auto* b = control<platform::KitButton>(QStringLiteral("Form1"), QStringLiteral("xCmdBtn%1").arg(i + 1));
      ASSERT_EQ(b->backColor(), i == kind - 'A' ? platform::colors::kCyan : platform::colors::kLightGrey);
    }
    // KindCycle is indexed by the same offset, and its unitCaption is what Label2 must show for
    // the chosen kind.
    ASSERT_EQ(screen->label("Label2")->caption(),
              QString::fromUtf8(screen->params().KindCycle[static_cast<std::size_t>(kind - 'A')].unitCaption));
    ASSERT_EQ(screen->label("Label12")->caption(),
              deposit::State.Form1State.RecordSwitch == frames::RecordSwitch::On ? QStringLiteral("記 録") : QStringLiteral("無記録"));
  };
  runMonkey(plan);
}

}  // namespace
