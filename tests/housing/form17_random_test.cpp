// The rent versus own-home calculator under a long seeded run of random keys and clicks, with
// visits to other screens and the year table: no crash, no sanitizer report, the frame's
// invariants, and the screen's own after every step.
#include <QRegularExpression>

#include "core/housing.h"
#include "housing/Form17.h"
#include "housing/HousingState.h"
#include "platform/controls.h"
#include "support/calculator_monkey.h"

namespace {

class HousingRandom : public CalculatorMonkey {};

TEST_F(HousingRandom, SurvivesLongRandomUse) {
  housing::State.HousingInputs = {};
  ASSERT_NO_FATAL_FAILURE(openFromMenu("6", QStringLiteral("Form17")));

  auto* form17 = qobject_cast<frames::CalculatorScreen*>(form(QStringLiteral("Form17")));
  ASSERT_NE(form17, nullptr);
  MonkeyPlan plan = planFor(*form17);
  for (const char* c : {"9", "0", "0", "1", "."}) plan.characters << QString::fromUtf8(c);
  for (const char* k : {"Return", "Return", "Return", "Escape", "Backspace", "F5", "Ctrl+L", "Ctrl+Y"})
    plan.keys << QString::fromUtf8(k);
  // The screen's own: the year table.
  plan.clicks << QStringLiteral("Command17");
  plan.seed = 20261217;
  plan.steps = 1500;
  const QRegularExpression plainWhole(QStringLiteral("^-?\\d+(\\.\\d+E\\+\\d+)?$"));
  plan.extraInvariants = [&plainWhole](frames::CalculatorScreen* screen) {
    const QStringList results = {screen->label("Label11")->caption(), screen->label("Label16")->caption(),
                                 screen->label("Label18")->caption()};
    for (const QString& r : results) ASSERT_TRUE(r.isEmpty() || plainWhole.match(r).hasMatch()) << r.toStdString();
    // The inputs kept are those of the results shown, or none after all clear.
    if (results == QStringList(3, QString())) {
      ASSERT_EQ(housing::State.HousingInputs, kinrido::HousingInputs{});
    } else {
      const kinrido::HousingResults expected = kinrido::SONTOKU(housing::State.HousingInputs);
      ASSERT_EQ(results, (QStringList{QString::fromStdString(expected.RenterBalance),
                                      QString::fromStdString(expected.OwnerBalance),
                                      QString::fromStdString(expected.Difference)}));
    }
    // After a tick the prompt is the active field's.
    screen->blink();
    const char active = screen->activeField();
    ASSERT_TRUE(active >= 'A' && active <= 'I');
    ASSERT_EQ(screen->label("xLabel2")->caption(),
              QString::fromUtf8(kinrido::kHousingFields[static_cast<std::size_t>(active - 'A')].prompt.data()));
  };
  runMonkey(plan);
}

}  // namespace
