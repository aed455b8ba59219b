// The stock detail screens: Form7's table with its derived amounts, comparisons, chart scale and
// base choice, its navigation; Form8's two tables, width presets and their whole copy.
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "platform/twips.h"
#include "stock/Details.h"
#include "stock/StockState.h"
#include "support/ui_fixture.h"

namespace {

using platform::Grid;

// A recorded trade with the given net profit (the rest as a 1,000 x 100 trade of a year).
kinrido::StockRecord trade(double netProfit, double dividend = 5) {
  kinrido::StockRecord r;
  r.PurchaseDateText = "H 16/ 3/ 5";
  r.SaleDateText = "H 17/ 3/ 5";
  r.HoldingDays = 1287;
  r.BuyUnitPrice = 1000;
  r.SellUnitPrice = 1001;
  r.ShareCount = 100;
  r.AnnualDividendPerShare = dividend;
  r.BuyCommission = 2500;
  r.BuyConsumptionTax = 125;
  r.SellCommission = 1151;
  r.SellConsumptionTax = 57;
  r.CapitalGainsTax = 1051;
  r.TransactionTax = 100;
  r.GrossDividend = 500;
  r.DividendTax = 100;
  r.NetProfit = netProfit;
  r.Yield = {false, -4.4};
  return r;
}

class StockDetails : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    stock::State.StockRecordTable.emptyAll();
    stock::State.Form7State = {};
    stock::State.Form8State = {};
    QGuiApplication::clipboard()->clear();
  }

  // The calculator (whose load empties its list), the trades, then F6 or F7.
  void open(const std::vector<kinrido::StockRecord>& trades, const char* key6or7) {
    start();
    key("3");
    for (const auto& t : trades) stock::State.StockRecordTable.append(t);
    key(key6or7);
  }

  Grid* grid(const char* form, const char* name = "MSFlexGrid1") {
    return control<Grid>(QString::fromUtf8(form), QString::fromUtf8(name));
  }
  QStringList row(const char* form, int r, const char* name = "MSFlexGrid1") {
    Grid* g = grid(form, name);
    return gridCells(g, r, 1, g->cols());
  }
};

TEST_F(StockDetails, Form7ShowsEachTradeWithItsDerivedAmountsAndComparisons) {
  open({trade(-1), trade(3)}, "F6");
  ASSERT_NE(form("Form7"), nullptr);
  EXPECT_EQ(form("Form7")->windowTitle(), QStringLiteral("Kinrido     株投資利益率（源泉分離課税）の計算結果の詳細１"));
  const QStringList first = {"H 16/ 3/ 5", "H 17/ 3/ 5", "1287", "100", "1,000", "1,001", "5", "100,000",
                             "2,500", "125", "102,625", "100,100", "1,151", "57", "1,051", "100", "97,741",
                             "400", "-1", "-4.4", "100", "", "１"};
  EXPECT_EQ(row("Form7", 1), first);
  EXPECT_EQ(grid("Form7")->textMatrix(0, 23), QStringLiteral("　"));
  EXPECT_EQ(grid("Form7")->colWidthTwips(8), 1400);
  EXPECT_EQ(grid("Form7")->cols(), 24);
  // Base 2 by key: -1 against 3 is -34 %, rounded down.
  key("2");
  EXPECT_EQ(row("Form7", 1)[20], QStringLiteral("-34"));
  EXPECT_EQ(row("Form7", 1)[21], QStringLiteral("-4"));
  EXPECT_EQ(row("Form7", 2)[20], QStringLiteral("100"));
  EXPECT_EQ(row("Form7", 3), QStringList(22, QString()) << QStringLiteral("３"));
  // Key "0" chooses 10 (above the count: nothing recomputed); a letter greys every option.
  key("0");
  EXPECT_EQ(stock::State.Form7State.BaseRecord, 10);
  EXPECT_EQ(row("Form7", 1)[20], QStringLiteral("-34"));
  key("a");
  EXPECT_EQ(stock::State.Form7State.BaseRecord, 10);
  // The chart scale of the net profits: 3 in yen.
  EXPECT_EQ(caption("Form7", "Label7"), QStringLiteral("［ 円 ］"));
  EXPECT_EQ(caption("Form7", "Label2"), QStringLiteral("1000"));
  EXPECT_EQ(caption("Form7", "Label1"), QStringLiteral("500"));
  // The legend is shown in every mode.
  EXPECT_FALSE(control("Form7", "Label8(2)")->isHidden());
  EXPECT_FALSE(control("Form7", "Label8(3)")->isHidden());
}

TEST_F(StockDetails, Form7ScaleBoundariesAndTheWrappedRing) {
  std::vector<kinrido::StockRecord> trades;
  for (int i = 1; i <= 11; ++i) trades.push_back(trade(i == 3 ? 9999 : i));
  open(trades, "F6");
  // After the eleventh trade the table lists row 1 only; the chart scales over all ten slots.
  EXPECT_EQ(stock::State.StockRecordIndex(), 1);
  EXPECT_EQ(row("Form7", 1)[18], QStringLiteral("11"));
  EXPECT_EQ(row("Form7", 2)[0], QString());
  EXPECT_EQ(caption("Form7", "Label7"), QStringLiteral("［ 円 ］"));
  EXPECT_EQ(caption("Form7", "Label2"), QStringLiteral("10000"));
  EXPECT_EQ(caption("Form7", "Label1"), QStringLiteral("5000"));
  stock::State.StockRecordTable[3].NetProfit = 10000;
  key("1");
  EXPECT_EQ(caption("Form7", "Label7"), QStringLiteral("［万円］"));
  EXPECT_EQ(caption("Form7", "Label2"), QStringLiteral("1"));
  EXPECT_EQ(caption("Form7", "Label1"), QStringLiteral("0.5"));
  auto* seven = qobject_cast<frames::ComparisonScreen*>(form("Form7"));
  EXPECT_FLOAT_EQ(seven->bars()[2].Height, 2500);
  EXPECT_FLOAT_EQ(seven->bars()[2].Top, 6015 - 2500);
}

TEST_F(StockDetails, Form7NavigationClosesWhatItsTablesSay) {
  open({trade(100)}, "F6");
  click("Form7", "Command1");  // 戻る
  settle();
  EXPECT_EQ(form("Form7"), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), form("Form6"));
  key("F6");
  auto* bar = form("Form7")->findChild<platform::Toolbar*>();
  ASSERT_NE(bar, nullptr);
  click(bar->itemWidget(6));  // 預金の計算
  settle();
  EXPECT_EQ(form("Form7"), nullptr);
  EXPECT_EQ(form("Form6"), nullptr);
  EXPECT_NE(form("Form1"), nullptr);
}

TEST_F(StockDetails, Form8TwoTablesWidthPresetsAndTheirCopy) {
  open({trade(-1), trade(3), trade(5, 1000000)}, "F7");
  ASSERT_NE(form("Form8"), nullptr);
  EXPECT_EQ(row("Form8", 1)[2], QStringLiteral("1,287"));  // holding days in the money format
  EXPECT_EQ(row("Form8", 2, "MSFlexGrid2"), (QStringList{"100,100", "1,151", "57", "1,051", "100", "97,741", "400",
                                                           "3", "-4.4", "-300", "4"}));
  EXPECT_EQ(grid("Form8")->colWidthTwips(2), 850);
  EXPECT_FALSE(control("Form8", "Command1")->isEnabled());
  key("F7");
  EXPECT_EQ(grid("Form8")->colWidthTwips(2), 1300);
  EXPECT_EQ(grid("Form8", "MSFlexGrid2")->colWidthTwips(1), 1400);
  EXPECT_TRUE(control("Form8", "Command1")->isEnabled());
  EXPECT_FALSE(control("Form8", "Command2")->isEnabled());
  key("F7");
  EXPECT_EQ(grid("Form8")->colWidthTwips(2), 1300);

  key("Ctrl+A");
  const QString copied = QGuiApplication::clipboard()->text();
  const QStringList lines = copied.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 23);  // 22 lines, each ending in CR LF
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\t  購 入 日")));
  EXPECT_TRUE(lines[11].endsWith(QStringLiteral("比較差")));
  const QStringList data = lines[1].split(QLatin1Char('\t'));
  EXPECT_EQ(data[1], QStringLiteral("    H 16/ 3/ 5"));
  EXPECT_EQ(data[3], QStringLiteral("   1,287"));
  // A dividend of 1,000,000 is longer than its pad: copied unpadded, the copy completes.
  EXPECT_EQ(lines[3].split(QLatin1Char('\t'))[7], QStringLiteral("1,000,000"));
  EXPECT_EQ(lines[4].split(QLatin1Char('\t'))[5], QStringLiteral("        "));
  EXPECT_EQ(takeEvents(), QStringList());

  click("Form8", "Command18");  // 戻る
  settle();
  EXPECT_EQ(form("Form8"), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), form("Form6"));
}

// A click anywhere on an option's coloured box chooses it, not only on its circle; Form8's circles
// stand at the right edge of their boxes.
TEST_F(StockDetails, AClickAnywhereOnAnOptionBoxChoosesIt) {
  struct Case { const char* key; const char* form; frames::ComparisonState* state; } cases[] = {
      {"F6", "Form7", &stock::State.Form7State}, {"F7", "Form8", &stock::State.Form8State}};
  for (const auto& c : cases) {
    open({trade(-1), trade(3), trade(5)}, c.key);
    auto* option = control<QRadioButton>(c.form, "Option3");
    ASSERT_NE(option, nullptr);
    // The circle: the pixels of the unchosen box that differ from its face colour.
    const QImage face = option->grab().toImage();
    const QRgb back = face.pixel(face.width() / 2, 1);
    int circleLeft = face.width(), circleRight = -1;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x)
        if (face.pixel(x, y) != back) circleLeft = std::min(circleLeft, x), circleRight = std::max(circleRight, x);
    ASSERT_GE(circleRight, 0) << c.form;
    const bool atRight = QLatin1String(c.form) == QLatin1String("Form8");
    if (atRight) EXPECT_GT(circleLeft, face.width() / 2) << c.form;
    else EXPECT_LT(circleRight, face.width() / 2) << c.form;
    // A click on the far side of the box from the circle.
    const QPoint far(atRight ? 2 : option->width() - 3, option->height() / 2);
    QWidget* top = option->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, option->mapTo(top, far));
    settle();
    EXPECT_EQ(c.state->BaseRecord, 3) << c.form;
    EXPECT_TRUE(option->isChecked()) << c.form;
    EXPECT_EQ(option->property("backColor").toUInt(), platform::colors::kGreen) << c.form;
    EXPECT_EQ(row(c.form, 1, atRight ? "MSFlexGrid2" : "MSFlexGrid1")[atRight ? 9 : 20], QStringLiteral("-20"));  // -1 against 5
    platform::Forms::closeAll();
    settle();
  }
}

// Form8 frames its option column with white lines at the left and top and a black line under each
// option, and opens with no focus frame on a table's current cell.
TEST_F(StockDetails, Form8OptionColumnLinesAndNoFocusFrameAtOpening) {
  open({trade(-1), trade(3)}, "F7");
  platform::Window* w = form("Form8");
  ASSERT_NE(w, nullptr);
  const QImage image = w->client()->grab().toImage();
  struct Point { int x, y; QRgb colour; } points[] = {
      {270, 1500, qRgb(255, 255, 255)},  // Line4
      {500, 720, qRgb(255, 255, 255)},   // Line3
      {500, 960, qRgb(0, 0, 0)},         // Line5(0)
      {260, 1845, qRgb(0, 0, 0)},        // Line5(4)
      {500, 2760, qRgb(0, 0, 0)},        // Line6
      {500, 3000, qRgb(0, 0, 0)},        // Line7
  };
  for (const Point& p : points)
    EXPECT_EQ(image.pixel(platform::twipsToPixels(p.x), platform::twipsToPixels(p.y)), p.colour) << p.x << "," << p.y;
  for (const char* name : {"MSFlexGrid1", "MSFlexGrid2"}) EXPECT_FALSE(grid("Form8", name)->hasFocus()) << name;
  EXPECT_EQ(QApplication::focusWidget(), w);
  // The keys still reach the screen.
  key("2");
  EXPECT_EQ(stock::State.Form8State.BaseRecord, 2);
  // The width buttons' captions (Command1 disabled, in grey) wrap onto two lines: ink in two bands
  // of rows with a blank between, inside the button's edges.
  for (const char* button : {"Command1", "Command2"}) {
    QWidget* b = control("Form8", button);
    const QImage face = b->grab().toImage();
    const QRect inside = face.rect().adjusted(3, 3, -3, -3);
    std::vector<int> inkRows;
    int left = face.width(), right = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        if (std::abs(qGray(face.pixel(x, y)) - qGray(b->palette().color(QPalette::Button).rgb())) > 30) {
          if (inkRows.empty() || inkRows.back() != y) inkRows.push_back(y);
          left = std::min(left, x), right = std::max(right, x);
        }
    int bands = inkRows.empty() ? 0 : 1;
    for (std::size_t i = 1; i < inkRows.size(); ++i) bands += inkRows[i] - inkRows[i - 1] > 1 ? 1 : 0;
    EXPECT_GE(bands, 2) << button;
    EXPECT_GT(left, 2) << button;
    EXPECT_LT(right, face.width() - 3) << button;
  }
  // A width button, disabled by its own click, hands the focus back to the window.
  for (const char* button : {"Command2", "Command1"}) {
    click("Form8", button);
    EXPECT_EQ(QApplication::focusWidget(), w) << button;
  }
}

}  // namespace

namespace {

// The detail screens under a seeded run of random keys and clicks, while the calculator records,
// clears and deletes trades in between: after every step the active detail screen lists exactly
// rows 1 to the record index, each from its own slot, and no copy or rebuild fails.
TEST_F(StockDetails, SurviveRandomUseWhileTradesChange) {
  start();
  key("3");
  // A valid trade in the fields: "=" records it while they stay as typed.
  type("160305");
  key("Return");
  type("1000");
  key("Return");
  type("170305");
  type("1200");
  key("Return");
  std::mt19937 random(1217);
  const QStringList detailKeys = {"1", "2", "3", "0", "9", "a", " ", "Return", "F6", "F7", "F8", "Ctrl+A", "Ctrl+B"};
  const QStringList calculatorKeys = {"=", "=", "=", "F8", "F9", "F9"};
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  int most = 0, checked = 0;
  for (int step = 0; step < 400; ++step) {
    QString action;
    switch (pick(6)) {
      case 0:
      case 1: {
        platform::Forms::show(QStringLiteral("Form6"));
        settle();
        action = calculatorKeys[pick(static_cast<int>(calculatorKeys.size()))];
        if (action == QLatin1String("=")) type(action);
        else key(action);
        break;
      }
      case 2: action = pick(2) ? "show Form7" : "show Form8";
        platform::Forms::show(action.mid(5));
        break;
      case 3: action = detailKeys[pick(static_cast<int>(detailKeys.size()))];
        key(action);
        break;
      default: {
        auto* detail = qobject_cast<frames::ComparisonScreen*>(QApplication::activeWindow());
        if (!detail) break;
        const QString name = pick(3) == 0 && detail->formName() == QLatin1String("Form8")
                                 ? QStringLiteral("Command%1").arg(1 + pick(2))
                                 : QStringLiteral("Option%1").arg(1 + pick(10));
        action = detail->formName() + "." + name;
        if (control(detail->formName(), name)->isEnabled()) click(detail->formName(), name);
      }
    }
    settle();
    const std::string where = "step " + std::to_string(step) + " " + action.toStdString();
    // Check messages of the calculator may come (random digits spoil its fields); no error box.
    for (const QString& line : takeEvents())
      ASSERT_FALSE(line.contains(QStringLiteral("エラー発生"))) << where << " " << line.toStdString();
    auto* detail = qobject_cast<frames::ComparisonScreen*>(QApplication::activeWindow());
    if (!detail) continue;
    const int n = stock::State.StockRecordIndex();
    ASSERT_TRUE(n >= 0 && n <= 10) << where;
    most = std::max(most, n);
    ++checked;
    for (std::size_t t = 0; t < detail->parameters().Tables.size(); ++t) {
      Grid* g = detail->grid(t);
      for (int r = 1; r <= 10; ++r) {
        const QString first = g->textMatrix(r, 1);
        if (r > n) {
          ASSERT_TRUE(first.isEmpty()) << where << " row " << r;
        } else if (t == 0) {
          ASSERT_EQ(first.toStdString(), stock::State.StockRecordTable[static_cast<std::size_t>(r)].PurchaseDateText)
              << where << " row " << r;
        }
      }
    }
  }
  // The run saw the detail screens over several recorded trades.
  EXPECT_GT(most, 2);
  EXPECT_GT(checked, 50);
}

}  // namespace
