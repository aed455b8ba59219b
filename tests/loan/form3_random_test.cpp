// The loan calculator under a long seeded run of random keys and clicks: no crash, no sanitizer
// report, the frame's invariants and the loan screen's own after every step.
#include "loan/Form3.h"
#include "loan/LoanState.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "support/calculator_monkey.h"

namespace {

class LoanRandom : public CalculatorMonkey {};

TEST_F(LoanRandom, SurvivesLongRandomUse) {
  ASSERT_NO_FATAL_FAILURE(openFromMenu("2", QStringLiteral("Form3")));

  auto* form3 = qobject_cast<frames::CalculatorScreen*>(form(QStringLiteral("Form3")));
  ASSERT_NE(form3, nullptr);
  MonkeyPlan plan = planFor(*form3);
  // Short amounts and periods often enough that calculations pass the checks.
  plan.characters << "1" << "2" << "3" << "=";
  plan.keys << "Return" << "Return" << "Return" << "F4";
  plan.clicks << QString::fromUtf8(form3->params().RecordList->DeleteButton);
  // The screen's own: the table and remainder commands, the period unit, some of the first bonus
  // months, and the remainder label.
  plan.clicks << "Command21" << "Command22" << "Command23" << "xCmdBtn1" << "xCmdBtn1" << "xCmdBtn6" << "xCmdBtn8"
              << "xCmdBtn11" << "Label19";
  plan.seed = 20240603;
  plan.steps = 1500;
  // The loan screen's own: the chosen kind's and month's buttons alone are cyan, and the unit
  // button, the switch label and the remainder label show their variables; a recalculation
  // never outlives its command; every record that the grid shows is a calculated one.
  plan.extraInvariants = [this](frames::CalculatorScreen* screen) {
    const char kind = loan::State.Form3State.Kind;
    ASSERT_TRUE(kind >= 'A' && kind <= 'C');
    for (int k = 0; k < 3; ++k) {
      auto* b = control<platform::KitButton>(QStringLiteral("Form3"), QStringLiteral("xCmdBtn%1").arg(k + 2));
      ASSERT_EQ(b->backColor(), k == kind - 'A' ? platform::colors::kCyan : platform::colors::kLightGrey);
    }
    ASSERT_TRUE(loan::State.LoanFirstBonusMonth >= 1 && loan::State.LoanFirstBonusMonth <= 6);
    for (int m = 1; m <= 6; ++m) {
      auto* b = control<platform::KitButton>(QStringLiteral("Form3"), QStringLiteral("xCmdBtn%1").arg(m + 5));
      ASSERT_EQ(b->backColor() == platform::colors::kCyan, m == loan::State.LoanFirstBonusMonth) << m;
    }
    ASSERT_EQ(screen->button("xCmdBtn1")->caption(),
              loan::State.LoanPeriodUnit == kinrido::LoanTermUnit::Years ? QStringLiteral("（年）") : QStringLiteral("（月）"));
    ASSERT_EQ(screen->label("Label12")->caption(),
              loan::State.Form3State.RecordSwitch == frames::RecordSwitch::On ? QStringLiteral("す　る") : QStringLiteral("しない"));
    ASSERT_EQ(screen->label("Label19")->caption(),
              loan::State.LoanRemainderMode == kinrido::RemainderInstalment::First ? QStringLiteral("初　回") : QStringLiteral("最終回"));
    ASSERT_FALSE(loan::State.RecalcOnly);
    ASSERT_TRUE(loan::State.LoanSelectedRow >= 0 && loan::State.LoanSelectedRow <= loan::kLoanListSlots);
    for (int i = 1; i <= loan::State.LoanListCount(); ++i) {
      const kinrido::LoanListRow& r = loan::State.LoanList[static_cast<std::size_t>(i)];
      ASSERT_FALSE(r.Kind.empty()) << "slot " << i;
      ASSERT_LE(r.BonusPart, r.Amount) << "slot " << i;
      ASSERT_LE(r.Total, kinrido::kLoanTotalLimit) << "slot " << i;
    }
  };
  runMonkey(plan);
}

}  // namespace
