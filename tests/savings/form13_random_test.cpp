// The savings calculator under a long seeded run of random keys and clicks: no crash, no
// sanitizer report, the frame's invariants and the savings screen's own after every step.
#include <algorithm>

#include "core/savings.h"
#include "frames/TableScreen.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "savings/Form13.h"
#include "savings/Form14.h"
#include "savings/SavingsState.h"
#include "support/calculator_monkey.h"

namespace {

class SavingsRandom : public CalculatorMonkey {};

TEST_F(SavingsRandom, SurvivesLongRandomUse) {
  start();
  key(QStringLiteral("5"));
  ASSERT_NE(form(QStringLiteral("Form13")), nullptr);

  MonkeyPlan plan;
  plan.form = QStringLiteral("Form13");
  // Short amounts and periods often enough that calculations pass the checks.
  plan.characters = QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2",
                                "3", ".", "+", "*", "=", "=", "x"};
  plan.keys = QStringList{"Return", "Return", "Return", "Return", "Escape", "Home", "Delete", "Backspace",
                          "Tab",    "F1",     "F2",     "F5",     "F6",     "F6",   "F7",     "F8",
                          "Shift+F6"};
  plan.clicks = QStringList{"Label13",   "Label14",   "Label15",   "Command12", "Command16", "Command11",
                            "Command5",  "Command13", "Command14", "Command15", "Command17", "Command18",
                            "Command19", "Command19", "Command20", "Command20", "xCmdBtn1",  "xCmdBtn1",
                            "xCmdBtn3",  "xCmdBtn4"};
  plan.grid = QStringLiteral("MSFlexGrid1");
  plan.afterSelection = QStringList{"Command19", "Command20"};
  plan.seed = 20241217;
  plan.steps = 1500;
  // The savings screen's own: field C within its mode's limit, the captions of the switches and
  // of the mode, the unit no finer than the frequency, the bars, and every recorded row a result.
  int most[3] = {0, 0, 0};
  plan.extraInvariants = [this, &most](frames::CalculatorScreen* screen) {
    most[0] = std::max(most[0], savings::MaturityCount);
    most[1] = std::max(most[1], savings::TargetInstalmentCount);
    most[2] = std::max(most[2], savings::TargetPeriodCount);
    const char mode = savings::SavingsMode;
    ASSERT_TRUE(mode >= 'A' && mode <= 'C');
    ASSERT_LE(screen->entryLength('C'), kinrido::fieldCLimit(mode));
    ASSERT_TRUE(kinrido::isSavingsPlan(savings::FrequencyCode, savings::PeriodUnitCode));
    ASSERT_EQ(screen->label("Label2")->caption(),
              QString::fromUtf8(kinrido::frequencyCaption(savings::FrequencyCode).data()));
    ASSERT_EQ(screen->records()->ringIndex(), static_cast<std::size_t>(mode - 'A'));
    ASSERT_EQ(screen->button("Command19")->isEnabled(), mode == 'A');
    ASSERT_EQ(screen->label("Label12")->caption(),
              savings::Form13State.RecordSwitch == 'A' ? QStringLiteral("記 録") : QStringLiteral("無記録"));
    int barsShown = 0;
    for (const char* bar : {"Line13", "Line14", "Line15"})
      if (screen->client()->findChild<QWidget*>(QString::fromUtf8(bar))->isVisible()) ++barsShown;
    ASSERT_LE(barsShown, 1);
    for (int i = 1; i <= savings::MaturityCount; ++i) {
      const kinrido::MaturityRecord& r = savings::MaturityList[static_cast<std::size_t>(i)];
      ASSERT_TRUE(kinrido::holdsPlan(r)) << "slot " << i;
      ASSERT_LE(r.MaturityAmount, kinrido::kSavingsMaturityLimit) << "slot " << i;
    }
    ASSERT_TRUE(savings::SelectedSavingsRow >= 0 && savings::SelectedSavingsRow <= 10);
    // The instalment table, when open, shows its last build whole: N + 1 rows, the last balance
    // the plan's maturity amount; the heading row alone for a slot without a plan.
    if (auto* table = qobject_cast<frames::TableScreen*>(platform::Forms::find(QStringLiteral("Form14")))) {
      const auto& built = savings::Form14Table;
      ASSERT_EQ(table->grid()->rows(), static_cast<int>(built.rows.size()) + 1);
      if (!built.rows.empty()) {
        ASSERT_EQ(table->grid()->textMatrix(table->grid()->rows() - 1, 5), QString::fromStdString(built.MaturityText));
      }
    }
    ASSERT_EQ(platform::Forms::find(QStringLiteral("Form19")), nullptr);
    for (auto* count : {&savings::MaturityCount, &savings::TargetInstalmentCount, &savings::TargetPeriodCount})
      ASSERT_TRUE(*count >= 0 && *count <= 10);
  };
  runMonkey(plan);
  // The run recorded in every list.
  for (int list = 0; list < 3; ++list) EXPECT_GT(most[list], 0) << list;
}

}  // namespace
