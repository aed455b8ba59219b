// The comparison-screen frame on small screens of its own: two tables filled row for row without
// a chart, with width presets and one copy of both tables; and a chart on its own baseline and
// height beside a table whose last column repeats the row numbers.
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

#include "frames/ComparisonScreen.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "support/ui_fixture.h"

namespace {

using frames::CellFormat;

int count = 0;
kinrido::SlotValues values{};
frames::ComparisonState state;

frames::ComparisonParameters testParameters(bool withChart) {
  frames::ComparisonParameters p;
  p.FormName = QStringLiteral("TestCompare");
  p.Caption = QStringLiteral("test comparison");
  p.ClientWidth = 9000;
  p.ClientHeight = 6300;
  p.State = &state;
  p.RecordCount = [] { return count; };
  p.ComparedValue = [] { return values; };
  auto value = [](int i) { return frames::number(values[static_cast<std::size_t>(i)]); };

  frames::ComparisonTableParameters first;
  first.place = {800, 450, 6000, 2800};
  first.rowHeight = 225;
  first.columns = {{.heading = "", .width = 250, .format = CellFormat::RowNumber},
                   {.heading = "値", .width = 1200, .copyPad = 8, .format = CellFormat::Money, .value = value,
                    .secondWidth = 600},
                   {.heading = "　", .width = 250, .format = CellFormat::RowNumber}};
  p.Tables.push_back(first);
  p.Options = {300, {735, 960, 1185, 1410, 1650, 1860, 2085, 2325, 2535, 2775}, 439, 195, !withChart};
  p.BackButton = {7800, 5500, 800, 360};
  p.OwnerCalculator = QStringLiteral("Form11");
  p.Commands.owner = QStringLiteral("Form11");
  p.Commands.f1 = frames::F1Rule::Owner;

  if (withChart) {
    frames::ChartParameters& c = p.Chart.emplace();
    c.modeCaptions = {"値", "対比（円）", "対比（％）"};
    c.baseline = 6015;
    c.height = 2500;
    frames::ChartLayout& l = c.layout;
    l.panel = {375, 3255, 7050, 3015};
    l.barLefts = {1500, 2085, 2685, 3270, 3855, 4455, 5055, 5640, 6240, 6825};
    l.barWidth = 390;
    l.barNumberLefts = l.barLefts;
    l.barNumberTop = 6030, l.barNumberWidth = 390, l.barNumberHeight = 210;
    l.barNumberPoints = 9;
    l.scalePoints = 9;
    l.modeLeft = 7785;
    l.modeTops = {3360, 3795, 4230};
    l.modeWidth = 1065, l.modeHeight = 375;
  } else {
    frames::ComparisonTableParameters second;
    second.name = QStringLiteral("MSFlexGrid2");
    second.place = {200, 3300, 6000, 2800};
    second.columns = {{.heading = "", .width = 250, .format = CellFormat::RowNumber},
                      {.heading = "比較 %", .width = 800, .copyPad = 7, .format = CellFormat::Plain, .value = frames::percentOfBase(state),
                       .secondWidth = 650},
                      {.heading = "比較差", .width = 1300, .copyPad = 10, .format = CellFormat::Money, .value = frames::yenAgainstBase(state)}};
    p.Tables.push_back(second);
    p.WidthPresets = {{{"Command1", "ｾﾙ巾縮小", {8600, 3400, 525, 495}}, {"Command2", "ｾﾙ巾拡大", {8600, 4100, 555, 450}}}};
  }
  return p;
}

class ComparisonScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    count = 0;
    values = {};
    state = {};
    start();
  }
  frames::ComparisonScreen* open(bool withChart) {
    platform::Forms::define(QStringLiteral("TestCompare"),
                            [withChart] { return new frames::ComparisonScreen(testParameters(withChart)); });
    auto* w = qobject_cast<frames::ComparisonScreen*>(platform::Forms::show(QStringLiteral("TestCompare")));
    settle();
    return w;
  }
};

TEST_F(ComparisonScreenTest, TwoTablesWithoutAChartAreFilledRowForRowAndCopiedOneAfterTheOther) {
  count = 3;
  values = {0, 1000, 2000, 500};
  auto* w = open(false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->chart(), nullptr);
  platform::Grid* top = w->grid(0);
  platform::Grid* bottom = w->grid(1);
  EXPECT_EQ(top->textMatrix(2, 1), QStringLiteral("2,000"));
  EXPECT_EQ(top->textMatrix(2, 2), QStringLiteral("２"));
  EXPECT_EQ(bottom->textMatrix(2, 1), QStringLiteral("200"));
  EXPECT_EQ(bottom->textMatrix(2, 2), QStringLiteral("1,000"));
  EXPECT_EQ(bottom->textMatrix(4, 1), QString());
  EXPECT_EQ(w->option(10)->layoutDirection(), Qt::RightToLeft);

  // A digit key chooses the base: both tables follow.
  key(QStringLiteral("2"));
  EXPECT_EQ(state.BaseRecord, 2);
  EXPECT_EQ(bottom->textMatrix(1, 1), QStringLiteral("50"));
  EXPECT_EQ(bottom->textMatrix(2, 1), QStringLiteral("100"));

  frames::runCommand(*w, frames::Command::CopyAll);
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 23);  // 11 lines of each table, then the empty rest
  EXPECT_EQ(lines[0], QStringLiteral("\t値\t"));
  EXPECT_EQ(lines[1], QStringLiteral("１\t   1,000\t１"));
  EXPECT_EQ(lines[11], QStringLiteral("\t比較 %\t比較差"));
  // The last cell's pad stays in front of it; only the cell's own blanks are trimmed.
  EXPECT_EQ(lines[12], QStringLiteral("１\t     50\t    -1,000"));
  EXPECT_EQ(lines[21], QStringLiteral("10\t       \t          "));
}

TEST_F(ComparisonScreenTest, WidthPresetsByButtonAndKey) {
  auto* w = open(false);
  auto* narrow = control<platform::KitButton>(QStringLiteral("TestCompare"), QStringLiteral("Command1"));
  auto* wide = control<platform::KitButton>(QStringLiteral("TestCompare"), QStringLiteral("Command2"));
  EXPECT_FALSE(narrow->isEnabled());
  EXPECT_TRUE(wide->isEnabled());
  EXPECT_EQ(w->grid(1)->colWidthTwips(1), 800);

  key(QStringLiteral("F7"));
  EXPECT_TRUE(narrow->isEnabled());
  EXPECT_FALSE(wide->isEnabled());
  EXPECT_EQ(w->grid(0)->colWidthTwips(1), 600);
  EXPECT_EQ(w->grid(1)->colWidthTwips(1), 650);
  EXPECT_EQ(w->grid(1)->colWidthTwips(2), 1300);  // no second width: the same in both

  click(narrow);
  EXPECT_EQ(w->grid(0)->colWidthTwips(1), 1200);
  EXPECT_FALSE(narrow->isEnabled());
  // Without a chart there are no chart modes.
  key(QStringLiteral("F8"));
  EXPECT_EQ(state.ChartMode, kinrido::ChartMode::ComparedValue);
}

TEST_F(ComparisonScreenTest, TheChartStandsOnItsOwnBaselineAndHeight) {
  count = 2;
  values = {0, 4000, -2000};
  auto* w = open(true);
  ASSERT_NE(w->chart(), nullptr);
  // Full scale 4000: the first bar is the whole height above the baseline, the second half of it.
  EXPECT_FLOAT_EQ(w->bars()[0].Top, 6015 - 2500);
  EXPECT_FLOAT_EQ(w->bars()[0].Height, 2500);
  EXPECT_FLOAT_EQ(w->bars()[1].Height, 1250);
  EXPECT_TRUE(w->bars()[1].Minus);
  EXPECT_FLOAT_EQ(w->bars()[2].Top, 6015);
  EXPECT_EQ(caption(QStringLiteral("TestCompare"), QStringLiteral("Label2")), QStringLiteral("4000"));

  // The repeated row numbers stay through every rebuild, with or without records.
  count = 0;
  key(QStringLiteral("F7"));
  EXPECT_EQ(state.ChartMode, kinrido::ChartMode::Yen);
  EXPECT_EQ(w->grid()->textMatrix(1, 1), QString());
  EXPECT_EQ(w->grid()->textMatrix(10, 2), QStringLiteral("10"));
  EXPECT_EQ(w->grid()->textMatrix(9, 0), QStringLiteral("９"));
}

}  // namespace
