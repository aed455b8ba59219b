// The pension calculator under a long seeded run of random keys and clicks, with its year table
// opened from random rows: no crash, no sanitizer report, the frame's invariants and the pension
// screens' own after every step.
#include <cmath>

#include "core/pension.h"
#include "frames/TableScreen.h"
#include "pension/Form10.h"
#include "pension/Form9.h"
#include "pension/PensionState.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "support/calculator_monkey.h"

namespace {

class PensionRandom : public CalculatorMonkey {
 protected:
  // A result caption: empty, mode C's texts, or a blank and full-width digits with at most one
  // point.
  static bool resultText(const QString& s) {
    if (s.isEmpty() || s == QStringLiteral("無期限") || s == QStringLiteral("＊＊＊＊＊＊＊＊＊＊") ||
        s == QStringLiteral("＊＊＊＊＊＊"))
      return true;
    if (!s.startsWith(QLatin1Char(' ')) || s.size() < 2) return false;
    for (QChar c : s.mid(1))
      if (!((c >= QChar(0xFF10) && c <= QChar(0xFF19)) || c == QChar(0xFF0E))) return false;
    return s.count(QChar(0xFF0E)) <= 1;
  }

  // The year table rebuilt now shows exactly the plan of its slot, or nothing.
  void checkYearTable() {
    auto* table = qobject_cast<frames::TableScreen*>(form(QStringLiteral("Form10")));
    if (!table) return;
    ++tableChecks;
    table->Recompute();
    ASSERT_EQ(takeEvents(), QStringList()) << "the rebuild reported an error";
    const kinrido::PensionReceiptRecord& plan = pension::selectedPlan();
    platform::Grid* g = table->grid();
    if (plan.PensionPrincipal == 0) {
      ASSERT_EQ(g->rows(), 1);
      ASSERT_TRUE(table->findChild<platform::Label*>(QStringLiteral("xLabel1(0)"))->caption().isEmpty());
      return;
    }
    const int n = plan.PensionYears;
    ASSERT_EQ(g->rows(), n + 1);
    ASSERT_TRUE(g->textMatrix(n, 5).isEmpty());
    const double i = plan.PensionRate / 100;
    const double gp = std::pow(1 + i, n);
    const double exact = plan.PensionRate == 0 ? plan.PensionPrincipal / n : plan.PensionPrincipal * i * gp / (gp - 1);
    ASSERT_EQ(g->textMatrix(n, 4), QString::fromStdString(kinrido::moneyFormat(std::floor(n * exact))));
    ++plansShown;
  }

  int tableChecks = 0;
  int plansShown = 0;
};

TEST_F(PensionRandom, SurvivesLongRandomUse) {
  ASSERT_NO_FATAL_FAILURE(openFromMenu("4", QStringLiteral("Form9")));

  auto* calculator = qobject_cast<frames::CalculatorScreen*>(form(QStringLiteral("Form9")));
  ASSERT_NE(calculator, nullptr);
  MonkeyPlan plan = planFor(*calculator);
  // Short entries often enough that calculations pass the checks; now and then a large amount or
  // an extreme rate.
  plan.characters << "1" << "2" << "5" << "10" << "20" << "=" << "1000000" << "99999" << "9999999999";
  plan.keys << "Return" << "Return" << "Return" << "F6";
  plan.clicks << QString::fromUtf8(calculator->params().RecordList->DeleteButton) << "xCmdBtn1";
  // The screen's own: the year table, its field and a result label.
  plan.clicks << "Command19" << "Command19" << "xLabel1(0)" << "Label7";
  plan.afterSelection << "Command19";
  plan.seed = 20261217;
  plan.steps = 1500;
  plan.extraInvariants = [this](frames::CalculatorScreen* screen) {
    auto* form9 = qobject_cast<pension::Form9*>(screen);
    ASSERT_NE(form9, nullptr);
    const char mode = form9->PensionMode();
    ASSERT_TRUE(mode >= 'A' && mode <= 'C');
    ASSERT_LE(screen->entryLength('C'), mode == 'C' ? 10 : 3);
    ASSERT_LE(screen->entryText('B').count(QChar(0xFF0E)), 1);
    for (const char* result : {"Label7", "Label8", "Label9"})
      ASSERT_TRUE(resultText(screen->label(result)->caption())) << result << " " << screen->label(result)->caption().toStdString();
    for (int k = 0; k < 3; ++k)
      ASSERT_EQ(screen->button(QStringLiteral("xCmdBtn%1").arg(k + 1).toUtf8().constData())->backColor(),
                k == mode - 'A' ? platform::colors::kCyan : platform::colors::kLightGrey);
    ASSERT_EQ(screen->button("Command19")->isEnabled(), mode == 'A');
    ASSERT_EQ(screen->records()->ringIndex(), static_cast<std::size_t>(mode - 'A'));
    ASSERT_TRUE(pension::State.SelectedPensionRow >= 0 && pension::State.SelectedPensionRow <= 10);
    for (int s = 1; s <= pension::State.PensionReceiptList.count(); ++s)
      ASSERT_NE(pension::State.PensionReceiptList[static_cast<std::size_t>(s)].PensionPrincipal, 0) << "slot " << s;
    checkYearTable();
  };
  runMonkey(plan);
  // The run reached the year table, with plans and with emptied slots.
  EXPECT_GT(plansShown, 20);
  EXPECT_GT(tableChecks, plansShown);
}

}  // namespace
