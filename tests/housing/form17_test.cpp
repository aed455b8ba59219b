// The rent versus own-home calculator window: layout and load, entry with its checks and the
// guard, the comparison and its failures, all clear and clear, the prompt line and cursor bars,
// and the way the window hides and comes back with everything it held.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "frames/pdf_words.h"
#include "housing/Form17.h"
#include "housing/HousingState.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "support/calculator_suite.h"
#include "support/calculator_test.h"

namespace {

using platform::Label;

const QString kForm = QStringLiteral("Form17");
const QString kTitle = QStringLiteral("       メ　ッ　セ　ー　ジ");
const char* const kFields[] = {"Label4", "Label19", "Label5", "Label6", "Label1", "Label2", "Label13", "Label14", "Label15"};

QString refusal(const QString& text) {
  return QStringLiteral("msgbox \"%1\" \"%2\" exclamation -> OK").arg(kTitle, text);
}
QString errorBox(int number, const QString& title) {
  return QStringLiteral("msgbox \"%1\" \"エラー発生　番号＝%2\" exclamation -> OK").arg(title).arg(number);
}

kinrido::HousingInputs exampleInputs() {
  kinrido::HousingInputs in;
  in.AnnualIncome = kinrido::Currency::fromDouble(5000000);
  in.IncomeGrowthPct = 2;
  in.AllotmentPct = 30;
  in.SavingsRatePct = 1;
  in.AnnualRent = kinrido::Currency::fromDouble(1200000);
  in.RentGrowthPct = 1;
  in.PurchasePrice = kinrido::Currency::fromDouble(30000000);
  in.LoanRatePct = 3;
  in.LoanYears = 30;
  return in;
}

class HousingScreen : public CalculatorScreenTest<housing::Form17> {
 protected:
  HousingScreen() : CalculatorScreenTest(kForm) {}
  void SetUp() override {
    CalculatorScreenTest::SetUp();
    housing::State.HousingInputs = {};
    openFromMenu("6");
  }

  QStringList results() const { return {cap("Label11"), cap("Label16"), cap("Label18")}; }
  QStringList entries() const {
    QStringList e;
    for (const char* f : kFields) e << cap(f);
    return e;
  }
  QColor ownerColour() const {
    return control<Label>(kForm, QStringLiteral("Label16"))->palette().color(QPalette::WindowText);
  }
  void tick() { screen()->blink(); }

  // Types the fields from A on into an empty screen, each confirmed with Enter (I calculates);
  // none of the values fills its field.
  void enterAll(const QStringList& values) {
    play(QStringLiteral("Home"));
    for (const QString& v : values) play(v + QStringLiteral(" Enter"));
  }
  void enterExample() {
    enterAll({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3", "30"});
  }
  // Retypes the nine fields, each chosen by its label and cleared, then "=".
  void calculateWith(const QStringList& values) {
    for (std::size_t i = 0; i < 9; ++i)
      play(QStringLiteral("#%1 Del %2").arg(QString::fromUtf8(kFields[i]), values[static_cast<qsizetype>(i)]));
    play(QStringLiteral("="));
  }
};

// ---- layout and load ----

TEST_F(HousingScreen, ShowsItsCaption) {
  EXPECT_EQ(screen()->windowTitle(), QStringLiteral("住宅の賃貸・持家損得計算"));
}

TEST_F(HousingScreen, MenusAndToolbarAreTheScreensOwn) {
  const QStringList items = {"m11", "m12", "m14", "m21", "m22", "m23", "m24", "m25", "m26", "m31", "m33"};
  QStringList captions;
  for (const QString& name : items) {
    auto* action = screen()->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    captions << action->text();
  }
  EXPECT_EQ(captions, (QStringList{"画面印刷", "環境設定", "終　　了", "預金計算", "ローン計算", "株投資計算", "年金計算",
                                   "定額積立計算", "メインメニュー", "ヘルプの表示", "バージョン情報"}));
  auto* bar = control<platform::Toolbar>(kForm, QStringLiteral("Toolbar1"));
  QStringList tips;
  for (int i = 1; i <= 14; ++i) tips << bar->itemWidget(i)->toolTip();
  EXPECT_EQ(tips, (QStringList{"", "終　了", "", "画面印刷", "", "貯蓄計算", "ローン計算", "株投資計算", "年金計算",
                               "定期積立計算", "メインメニュー", "", "ヘルプの表示", "環境設定"}));
}

TEST_F(HousingScreen, LoadsEmptyWithFieldAsPrompt) {
  EXPECT_EQ(screen()->windowTitle(), QStringLiteral("住宅の賃貸・持家損得計算"));
  EXPECT_EQ(entries(), QStringList(9, QString()));
  EXPECT_EQ(results(), QStringList(3, QString()));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("  あなたの年収をインプットして下さい。"));
  EXPECT_EQ(screen()->activeField(), 'A');
}

// ---- the comparison ----

TEST_F(HousingScreen, ExampleComparison) {
  enterExample();
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));
  EXPECT_EQ(ownerColour(), QColor(0, 0, 0));
  EXPECT_EQ(housing::State.HousingInputs, exampleInputs());
  // Field A is active again and every caption is kept.
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(cap("Label15"), fullWidth(QStringLiteral("30")));
  EXPECT_EQ(cap("Label4"), fullWidth(QStringLiteral("5000000")));
}

// One value reads the same digits wherever it shows. 1,000,000 a year all saved at 50 % for 100
// years leaves amounts of 24 digits, more than a number's text holds: the result's caption (which
// a box too narrow for it gives as its hover text), the year table's last row, its copy and its
// print all read 15 significant digits, then zeros.
TEST_F(HousingScreen, AResultReadsTheSameDigitsInTheTableItsCopyAndItsPrint) {
  enterAll({"1000000", "0", "100", "50", "0", "0", "0", "0", "100"});
  const QString renter = cap("Label11");
  const QString owner = cap("Label16");
  EXPECT_EQ(renter, QStringLiteral("813122343027230000000000"));
  click(kForm, QStringLiteral("Command17"));
  settle();
  const QString table = QStringLiteral("Form18");
  auto* grid = control<platform::Grid>(table, QStringLiteral("MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->rows(), 101);
  // Year 100: the renter's assets, the owner's balance and assets (the loan is 0).
  const QString renterCell = grid->textMatrix(100, 5);
  EXPECT_EQ(QString(renterCell).remove(QLatin1Char(',')), renter);
  EXPECT_EQ(QString(grid->textMatrix(100, 8)).remove(QLatin1Char(',')), owner);
  EXPECT_EQ(QString(grid->textMatrix(100, 10)).remove(QLatin1Char(',')), owner);

  form(table)->findChild<QAction*>(QStringLiteral("m31"))->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QLatin1Char('\t') + renterCell + QLatin1Char('\t')));

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("years.pdf"));
  host.queuePrinter(file);
  form(table)->findChild<QAction*>(QStringLiteral("m12"))->trigger();
  settle();
  takeEvents();
  const auto pages = testpdf::readPdf(file);
  ASSERT_EQ(pages.size(), 2u);
  QStringList year100;
  for (const auto& w : testpdf::printedLine(pages[1], 27 + 4 * 40)) year100 << w.text;
  EXPECT_TRUE(year100.contains(renterCell)) << year100.join(QLatin1Char(' ')).toStdString();
}

// The three results are the year table's last row: its renter's assets, owner's balance and
// asset gap, digit for digit (a cell left blank for 0 reads "0"), also where the amounts pass 2^53.
TEST_F(HousingScreen, TheResultsAreTheYearTablesLastRow) {
  struct Case {
    QStringList values;
    QStringList results;
  } cases[] = {
      {{"100000000", "0", "50", "30", "97738299", "3", "6790140910", "10", "60"},
       {"-1340796424506490", "-1340821363032680", "24938526184"}},
      {{"5000000", "2", "30", "1", "1200000", "1", "30000000", "3", "30"}, {"21484879", "17309256", "4175623"}},
      {{"5000000", "", "30", "", "1200000", "", "15000000", "", "10"}, {"3000000", "0", "3000000"}},
  };
  const QString table = QStringLiteral("Form18");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.join(QLatin1Char(' ')).toStdString());
    calculateWith(c.values);
    EXPECT_EQ(results(), c.results);
    click(kForm, QStringLiteral("Command17"));
    settle();
    auto* grid = control<platform::Grid>(table, QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(grid, nullptr);
    const int last = grid->rows() - 1;
    QStringList row;
    for (int column : {5, 8, 11}) {
      const QString cell = QString(grid->textMatrix(last, column)).remove(QLatin1Char(','));
      row << (cell.isEmpty() ? QStringLiteral("0") : cell);
    }
    EXPECT_EQ(row, c.results);
    click(table, QStringLiteral("xCmdBtn1"));  // back to the calculator
  }
}

TEST_F(HousingScreen, OwnerBehindShowsRed) {
  enterAll({"5000000", "", "30", "", "1200000", "", "30000000", "", "10"});
  EXPECT_EQ(results(), (QStringList{"3000000", "-15000000", "18000000"}));
  EXPECT_EQ(ownerColour(), QColor(255, 0, 0));
  enterAll({"5000000", "", "30", "", "1200000", "", "15000000", "", "10"});
  EXPECT_EQ(cap("Label16"), QStringLiteral("0"));
  EXPECT_EQ(ownerColour(), QColor(0, 0, 0));
}

// The red flag colours the caption of Label16 only: its border stays black, and once AC empties
// the box no red is left in it.
TEST_F(HousingScreen, TheRedFlagColoursTheOwnersTextOnly) {
  auto redPixels = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, y)) == QColor(255, 0, 0)) ++n;
    return n;
  };
  auto* owner = control<Label>(kForm, QStringLiteral("Label16"));
  ASSERT_NE(owner, nullptr);
  auto borderIsBlack = [](const QImage& image) {
    const int w = image.width(), h = image.height();
    for (const QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 4, 0), QPoint(w / 4, h - 1)})
      if (QColor(image.pixel(p)) != QColor(0, 0, 0)) return false;
    return true;
  };
  enterAll({"5000000", "", "30", "", "1200000", "", "30000000", "", "10"});
  ASSERT_EQ(cap("Label16"), QStringLiteral("-15000000"));
  QImage image = owner->grab().toImage();
  EXPECT_GT(redPixels(image), 20);
  EXPECT_TRUE(borderIsBlack(image));
  click(kForm, QStringLiteral("Command13"));  // AC
  ASSERT_EQ(cap("Label16"), QString());
  image = owner->grab().toImage();
  EXPECT_EQ(redPixels(image), 0);
  EXPECT_TRUE(borderIsBlack(image));
}

TEST_F(HousingScreen, NoYears) {
  enterAll({"5000000", "2", "30", "1", "1200000", "1", "0", "3", "0"});
  EXPECT_EQ(results(), (QStringList{"0", "0", "0"}));
  EXPECT_EQ(housing::State.HousingInputs.LoanYears, 0);

  // With a price the instalment would divide by zero: the box, and nothing changes.
  enterExample();
  const kinrido::HousingInputs before = housing::State.HousingInputs;
  play(QStringLiteral("#Label15 Del 0 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorBox(11, QStringLiteral("エラーメッセージ 5"))}));
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));
  EXPECT_EQ(housing::State.HousingInputs, before);
  EXPECT_EQ(screen()->activeField(), 'A');
}

TEST_F(HousingScreen, Guard) {
  enterExample();
  takeEvents();
  // 500,000,000 × 20 = 10,000,000,000 in year 1: refused, the inputs stay the last comparison's.
  calculateWith({"500000000", "", "20", "1", "1200000", "1", "30000000", "3", "1"});
  EXPECT_EQ(takeEvents(), (QStringList{"beep", refusal(QStringLiteral("計算結果が１０桁超過です。"))}));
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(housing::State.HousingInputs, exampleInputs());
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));

  calculateWith({"499999999", "", "20", "1", "1200000", "1", "30000000", "3", "1"});
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(housing::State.HousingInputs.AnnualIncome.toDouble(), 499999999.0);

  // With 10 % growth the last year decides: six years pass, seven are refused.
  calculateWith({"300000000", "10", "20", "1", "1200000", "1", "30000000", "3", "6"});
  EXPECT_EQ(takeEvents(), QStringList());
  play(QStringLiteral("#Label15 Del 7 Enter"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", refusal(QStringLiteral("計算結果が１０桁超過です。"))}));
  EXPECT_EQ(housing::State.HousingInputs.LoanYears, 6);
}

TEST_F(HousingScreen, DecimalsAreReadAsTyped) {
  enterAll({"5000000", "12.5", "30", "1", "1200000", "1", "30000000", ".5", "30"});
  EXPECT_EQ(takeEvents(), QStringList());
  EXPECT_EQ(housing::State.HousingInputs.IncomeGrowthPct, 12.5);
  EXPECT_EQ(housing::State.HousingInputs.LoanRatePct, 0.5);
  EXPECT_EQ(housing::State.HousingInputs.PurchasePrice.toDouble(), 30000000);
}

TEST_F(HousingScreen, MoneyBeyondTheCurrencyRangeIsAnError) {
  enterExample();
  // A label click lets field G grow past its length, here to 922,337,203,685,478 yen.
  play(QStringLiteral("#Label13 Del 9223372036 #Label13 85478 ="));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", errorBox(6, QStringLiteral("エラーメッセージ"))}));
  EXPECT_EQ(housing::State.HousingInputs, exampleInputs());
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));
}

// ---- entry ----

TEST_F(HousingScreen, EntrySteps) {
  struct Case {
    const char* steps;
    char active;
    const char* message;  // refusal text; nullptr: none
  } cases[] = {
      {"123456789", 'B', nullptr},
      {"12345678 Enter", 'B', nullptr},
      {"Enter", 'A', "年収をインプットしてください。"},
      {"12345678 .", 'A', nullptr},
      {"123456789 #Label4 .", 'B', nullptr},
      {"#Label19 50 Enter", 'C', nullptr},
      {"#Label19 50.1 Enter", 'B', "上昇率が５０％を超過しています。"},
      {"#Label19 12.345", 'C', nullptr},
      {"#Label19 1.. 2", 'B', nullptr},
      {"#Label5 100.1 Enter", 'C', "貯蓄率が１００％を超過しています。"},
      {"#Label1 Enter", 'E', "年家賃をインプットしてください。"},
      {"#Label13 Enter", 'G', "持家購入額をインプットしてください。"},
      {"#Label14 50.5 Enter", 'H', "金利が５０％を超過しています。"},
      {"#Label14 =", 'A', "年収をインプットしてください。"},
      {"123456789 #Label19 Esc", 'B', nullptr},
      {"#Label19 12.345 Esc", 'C', nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    play(QStringLiteral("Home"));
    takeEvents();
    play(QString::fromUtf8(c.steps));
    EXPECT_EQ(screen()->activeField(), c.active);
    EXPECT_EQ(takeEvents(), c.message ? (QStringList{"beep", refusal(QString::fromUtf8(c.message))}) : QStringList());
  }
  // A refusal clears nothing.
  play(QStringLiteral("Home #Label19 50.1 Enter"));
  EXPECT_EQ(cap("Label19"), fullWidth(QStringLiteral("50.1")));
  takeEvents();
}

TEST_F(HousingScreen, PeriodCalculatesFromItsThirdCharacter) {
  enterAll({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3"});
  takeEvents();
  play(QStringLiteral("101"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", refusal(QStringLiteral("期間が１００年を超過しています。"))}));
  EXPECT_EQ(screen()->activeField(), 'I');
  play(QStringLiteral("BS BS BS 30 Enter"));
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));
  // A third character calculates at once; later, Esc in A steps to I and calculates again.
  play(QStringLiteral("Home"));
  enterAll({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3"});
  play(QStringLiteral("030"));
  EXPECT_EQ(housing::State.HousingInputs.LoanYears, 30);
  EXPECT_EQ(screen()->activeField(), 'A');
  housing::State.HousingInputs = {};
  play(QStringLiteral("Esc"));
  EXPECT_EQ(housing::State.HousingInputs.LoanYears, 30);
  EXPECT_EQ(takeEvents(), QStringList());
}

// ---- clearing, prompt and cursor ----

TEST_F(HousingScreen, AllClearAndClear) {
  enterExample();
  play(QStringLiteral("#Label13"));
  tick();
  play(QStringLiteral("Del"));
  EXPECT_EQ(cap("Label13"), QString());
  EXPECT_EQ(cap("Label4"), fullWidth(QStringLiteral("5000000")));
  EXPECT_EQ(housing::State.HousingInputs, exampleInputs());
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("  持家の購入金額をインプットして下さい。"));

  click(kForm, QStringLiteral("Command13"));  // AC
  EXPECT_EQ(entries(), QStringList(9, QString()));
  EXPECT_EQ(results(), QStringList(3, QString()));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("  あなたの年収をインプットして下さい。"));
  EXPECT_EQ(housing::State.HousingInputs, kinrido::HousingInputs{});
  EXPECT_EQ(screen()->activeField(), 'A');
  EXPECT_EQ(screen()->entryLength('G'), 0);
}

TEST_F(HousingScreen, PromptAndBarFollowTheActiveFieldAtEachTick) {
  play(QStringLiteral("#Label1"));
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("  あなたの年収をインプットして下さい。"));
  tick();
  EXPECT_EQ(cap("xLabel2"), QStringLiteral("  借りようとする家の年間家賃をインプットして下さい。"));
  const char* bars[] = {"Line11", "Line12", "Line13", "Line14", "Line15", "Line18", "Line19", "Line20", "Line30"};
  for (const char* bar : bars) EXPECT_EQ(control(kForm, QString::fromUtf8(bar))->isVisible(), QString::fromUtf8(bar) == "Line15") << bar;
  tick();
  EXPECT_FALSE(control(kForm, QStringLiteral("Line15"))->isVisible());
}

// ---- leaving and coming back ----

TEST_F(HousingScreen, NavigationHidesAndTheHiddenWindowKeepsEverything) {
  enterExample();
  play(QStringLiteral("#Label14 5"));
  auto* m22 = screen()->findChild<QAction*>(QStringLiteral("m22"));
  m22->trigger();
  settle();
  EXPECT_EQ(visibleWindows(), QStringList{"Form3"});
  ASSERT_NE(screen(), nullptr);  // hidden, not unloaded
  // The hidden window's timer still moves the prompt.
  QTRY_COMPARE_WITH_TIMEOUT(cap("xLabel2"), QStringLiteral("  持家購入のﾛｰﾝ返済年利率をインプットして下さい。"), 2000);

  platform::Forms::show(kForm);
  settle();
  EXPECT_EQ(QApplication::activeWindow(), screen());
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));
  EXPECT_EQ(cap("Label14"), fullWidth(QStringLiteral("35")));
  EXPECT_EQ(screen()->activeField(), 'H');
  EXPECT_EQ(screen()->entryLength('H'), 2);
  takeEvents();
}

TEST_F(HousingScreen, F1AndTheYearTableLeaveItShownTheToolbarHidesIt) {
  key(QStringLiteral("F1"));
  EXPECT_EQ(visibleWindows(), (QStringList{"Form11", "Form17"}));
  platform::Forms::show(kForm);
  settle();
  click(kForm, QStringLiteral("Command17"));
  EXPECT_EQ(visibleWindows(), (QStringList{"Form11", "Form17", "Form18"}));
  platform::Forms::show(kForm);
  settle();
  click(control<platform::Toolbar>(kForm, QStringLiteral("Toolbar1"))->itemWidget(6));
  EXPECT_TRUE(visibleWindows().contains(QStringLiteral("Form1")));
  EXPECT_FALSE(visibleWindows().contains(kForm));
  EXPECT_NE(screen(), nullptr);
  takeEvents();
}

TEST_F(HousingScreen, ClosingFromTheTitleBarHides) {
  enterExample();
  platform::Forms::show(QStringLiteral("Form11"));
  settle();
  screen()->close();
  settle();
  ASSERT_NE(screen(), nullptr);
  EXPECT_FALSE(screen()->isVisible());
  platform::Forms::show(kForm);
  settle();
  EXPECT_EQ(results(), (QStringList{"21484879", "17309256", "4175623"}));
  takeEvents();
}

// The frame's shared checks: keypad, cursor, and the places of the controls (no record list).
INSTANTIATE_TEST_SUITE_P(Housing, SharedCalculator,
                         testing::Values(CalculatorRow{"Housing", "Form17", "6",
                                                       "Home #Label4 %1000 #Label1 1 #Label13 1 #Label15 1 =", "F5",
                                                       "F8", false, "Shape4+Label1", nullptr}),
                         calculatorRowName);

}  // namespace
