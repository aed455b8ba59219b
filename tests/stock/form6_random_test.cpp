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

  MonkeyPlan plan;
  plan.form = QStringLiteral("Form6");
  // Small digits and zeros often enough that dates and amounts pass the checks now and then.
  plan.characters = QStringList{"0", "0", "1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", ".", "+", "=", "=", "=", "=", "x"};
  plan.keys = QStringList{"Return", "Return", "Return", "Return", "Return", "Escape", "Home", "Delete",
                          "Backspace", "F5", "F6", "F7", "F8", "F9", "F9"};
  plan.clicks = QStringList{"Label13",   "Label1",    "Label14",   "Label15",   "Label3",    "Label19",   "Label20",
                            "Label21",   "Label22",   "Label26",   "Command12", "Command16", "Command11", "Command1",
                            "Command10", "Command13", "Command14", "Command15", "Command17", "Command18", "Command19",
                            "Command20", "Command20", "Command21", "xCmdBtn1"};
  plan.grid = QStringLiteral("MSFlexGrid1");
  plan.afterSelection = QStringList{"Command20"};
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
