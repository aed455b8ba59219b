// The stock calculator under a long seeded run of random keys and clicks: no crash, no sanitizer
// report, the frame's invariants and the stock screen's own after every step.
#include <QRegularExpression>

#include "frames/module1.h"
#include "platform/controls.h"
#include "stock/Form6.h"
#include "stock/StockState.h"
#include "support/calculator_monkey.h"

namespace {

class StockRandom : public CalculatorMonkey {};

TEST_F(StockRandom, SurvivesLongRandomUse) {
  stock::State.StockRecordTable.emptyAll();
  stock::State.StockInputs = {};
  ASSERT_NO_FATAL_FAILURE(openFromMenu("3", QStringLiteral("Form6")));
  // A valid trade to start from, so that "=" records until the random keys spoil it.
  type(QStringLiteral("160305"));
  key(QStringLiteral("Return"));
  type(QStringLiteral("1000"));
  key(QStringLiteral("Return"));
  type(QStringLiteral("170305"));

  auto* form6 = qobject_cast<frames::CalculatorScreen*>(form(QStringLiteral("Form6")));
  ASSERT_NE(form6, nullptr);
  MonkeyPlan plan = planFor(*form6);
  // Small digits and zeros often enough that dates and amounts pass the checks now and then.
  plan.characters << "0" << "0" << "1" << "1" << "=" << "=" << "=";
  plan.keys << "Return" << "Return" << "Return" << "Return" << "F9";
  plan.clicks << QString::fromUtf8(form6->params().RecordList->DeleteButton);
  // The screen's own: the detail chart and the era.
  plan.clicks << "Command21" << "xCmdBtn1";
  plan.seed = 20261217;
  plan.steps = 1500;
  // Entry captions hold full-width digits only; a result is empty, a number in full-width digits
  // or the asterisks; the era captions and the switch label show their variables.
  const QRegularExpression digits(QStringLiteral("^[０-９]*$"));
  const QRegularExpression result(QStringLiteral("^$|^[ -][０-９．]+$|^＊＊＊＊＊＊$"));
  int recorded = 0;
  plan.extraInvariants = [&](frames::CalculatorScreen* screen) {
    for (const frames::EntryField& f : screen->params().FieldTable)
      ASSERT_TRUE(digits.match(screen->entryText(f.letter)).hasMatch()) << f.letter;
    for (const char* name : screen->params().ResultFields)
      ASSERT_TRUE(result.match(screen->label(name)->caption()).hasMatch())
          << name << " " << screen->label(name)->caption().toStdString();
    const std::string_view era = kinrido::stockEraName(Module1::ActiveSettings.StockEra);
    ASSERT_EQ(screen->label("xLabel2")->caption().toStdString(), era);
    ASSERT_EQ(screen->label("xLabel3")->caption().toStdString(), era);
    ASSERT_EQ(screen->label("Label12")->caption(),
              stock::State.Form6State.RecordSwitch == frames::RecordSwitch::On ? QStringLiteral("記 録") : QStringLiteral("無記録"));
    ASSERT_TRUE(stock::State.StockRecordIndex() >= 0 && stock::State.StockRecordIndex() <= 10);
    recorded = std::max(recorded, stock::State.StockRecordIndex());
  };
  runMonkey(plan);
  // The run reached calculations that passed every check.
  EXPECT_GT(recorded, 1);
}

}  // namespace
