// The deposit comparison screen: table, comparisons, chart scale and bars in each mode, base
// choice, rebuild on activation, and the two clipboard copies.
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "deposit/Form2.h"
#include "deposit/records.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"

namespace {

struct Record {
  const char* kind;
  double principal, rate;
  int periods;
  double interest;
};

class Form2Test : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    QGuiApplication::clipboard()->clear();
  }

  // Records the results as the calculator does.
  static void record(const std::vector<Record>& records) {
    for (const Record& r : records)
      deposit::State.DepositRecords.append({r.kind, r.principal, r.rate, r.periods, r.interest});
  }

  // The main menu, the deposit calculator (whose load empties its list), the records, then the
  // comparison screen.
  deposit::Form2* open(const std::vector<Record>& records = {}) {
    start();
    key("1");
    record(records);
    key("F6");
    return qobject_cast<deposit::Form2*>(form("Form2"));
  }

  QStringList row(int r) {
    auto* g = control<platform::Grid>("Form2", "MSFlexGrid1");
    return gridCells(g, r, 0, g->cols());
  }

  QStringList scale() { return {caption("Form2", "Label7"), caption("Form2", "Label2"), caption("Form2", "Label1")}; }

  bool shown(const char* name) { return !control("Form2", name)->isHidden(); }

  std::uint32_t backColor(const QString& name) {
    QWidget* c = control("Form2", name);
    if (auto* b = qobject_cast<platform::KitButton*>(c)) return b->backColor();
    if (auto* l = qobject_cast<platform::Label*>(c)) return l->backColor();
    return c->property("backColor").toUInt();
  }

  QStringList greenOptions() {
    QStringList names;
    for (int k = 1; k <= 10; ++k)
      if (backColor(QStringLiteral("Option%1").arg(k)) == platform::colors::kGreen) names << QStringLiteral("Option%1").arg(k);
    return names;
  }

  const std::vector<Record> three = {
      {"年複", 1000000, 2.5, 10, 280084},
      {"年単", 500000, 1.5, 5, 37500},
      {"月複", 3000000, 0.5, 20, 314941},
  };
};

// Heights in Form2's unit: h = a * (2487.64 / S), the quotient first, kept in single precision.
float height(double a, double fullScale) { return static_cast<float>(a * (2487.64 / fullScale)); }

TEST_F(Form2Test, ThreeRecordsInEachChartMode) {
  deposit::Form2* f = open(three);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(row(0), (QStringList{"", "種別 ", "  元 金（円）", "年利（％）", " 期 間", "  利 息（円）", "元利合計（円）",
                                 "比較（％）", "　 比 較（円）"}));
  EXPECT_EQ(row(1), (QStringList{"１", "年複", "1,000,000", "2.5", "10", "280,084", "1,280,084", "100", ""}));
  EXPECT_EQ(row(2), (QStringList{"２", "年単", "500,000", "1.5", "5", "37,500", "537,500", "13", "-242,584"}));
  EXPECT_EQ(row(3), (QStringList{"３", "月複", "3,000,000", "0.5", "20", "314,941", "3,314,941", "112", "34,857"}));
  EXPECT_EQ(row(4), (QStringList{"４", "", "", "", "", "", "", "", ""}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(QStringLiteral("Label3(%1)").arg(i).toLatin1()), i < 3) << i;
  EXPECT_EQ(backColor("Label3(0)"), platform::colors::kGreen);

  // Mode "A": interests, peak 314,941 in the ten-thousand tier.
  EXPECT_EQ(scale(), (QStringList{"［万円］", "32", "16"}));
  EXPECT_FALSE(shown("Label8(2)"));
  EXPECT_FLOAT_EQ(f->bars()[0].Height, height(280084, 320000));
  EXPECT_FLOAT_EQ(f->bars()[2].Top, static_cast<float>(5874.426 - 314941 * (2487.64 / 320000)));
  EXPECT_EQ(f->bars()[3].Height, 0.0f);
  EXPECT_EQ(backColor("xCmdBtn1"), platform::colors::kYellow);

  // Mode "B" (F7): differences by magnitude, the negative one light blue, legend shown.
  key("F7");
  EXPECT_EQ(scale(), (QStringList{"［万円］", "25", "12.5"}));
  EXPECT_TRUE(shown("Label8(2)"));
  EXPECT_EQ(f->bars()[0].Height, 0.0f);
  EXPECT_FLOAT_EQ(f->bars()[1].Height, height(242584, 250000));
  EXPECT_TRUE(f->bars()[1].Minus);
  EXPECT_EQ(control<platform::Shape>("Form2", "Shape1(1)")->fill(), 0x00FF8080u);
  EXPECT_EQ(control<platform::Shape>("Form2", "Shape1(2)")->fill(), platform::colors::kRed);
  EXPECT_FLOAT_EQ(f->bars()[2].Height, height(34857, 250000));
  EXPECT_EQ(backColor("xCmdBtn2"), platform::colors::kYellow);
  EXPECT_EQ(backColor("xCmdBtn1"), platform::colors::kButtonFace);

  // Mode "C" (its button): percentages in the percent tiers.
  click("Form2", "xCmdBtn3");
  EXPECT_EQ(scale(), (QStringList{"［ ％ ］", "200", "100"}));
  EXPECT_FALSE(shown("Label8(2)"));
  EXPECT_FLOAT_EQ(f->bars()[2].Height, height(112, 200));
  EXPECT_EQ(deposit::State.Form2State.ChartMode, kinrido::ChartMode::Percent);
}

TEST_F(Form2Test, TheTableShowsAllTenRowsEachBesideItsOption) {
  deposit::Form2* w = open(three);
  auto* g = control<platform::Grid>("Form2", "MSFlexGrid1");
  // The columns fill the table's width and the rows its height: no scroll bar.
  EXPECT_FALSE(g->verticalScrollBar()->isVisible());
  EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
  for (int k = 1; k <= 10; ++k) {
    QWidget* option = control("Form2", QStringLiteral("Option%1").arg(k));
    const int centre = option->mapTo(w, option->rect().center()).y();
    const QRect row = g->cellRect(k, 1).translated(g->mouseTarget()->mapTo(w, QPoint(0, 0)));
    EXPECT_TRUE(!row.isEmpty() && row.top() <= centre && centre <= row.bottom()) << "row " << k;
  }
}

TEST_F(Form2Test, FullScaleBarReachesTheTopLine) {
  // Base interest 10,000 and a record of 4,000: -6,000 is the full scale of mode "B".
  deposit::Form2* f = open({{"年複", 100000, 1, 1, 10000}, {"年複", 100000, 1, 1, 4000}});
  key("F7");
  EXPECT_EQ(scale(), (QStringList{"［ 円 ］", "6000", "3000"}));
  EXPECT_FLOAT_EQ(f->bars()[1].Height, 2487.64f);
  auto* bar = control<platform::Shape>("Form2", "Shape1(1)");
  EXPECT_EQ(bar->geometry().top(), 3390 / 15);
  EXPECT_EQ(bar->geometry().bottom() + 1, 5880 / 15);
  EXPECT_EQ(control<platform::Shape>("Form2", "Shape1(0)")->height(), 0);
}

TEST_F(Form2Test, BaseChoiceByClickAndByDigitKey) {
  open(three);
  click("Form2", "Option2");
  EXPECT_EQ(deposit::State.Form2State.BaseRecord, 2);
  EXPECT_EQ(greenOptions(), QStringList{"Option2"});
  EXPECT_EQ(row(1)[7], "746");  // 280,084 against 37,500
  EXPECT_EQ(backColor("Label3(1)"), platform::colors::kGreen);

  key("3");
  EXPECT_EQ(deposit::State.Form2State.BaseRecord, 3);
  EXPECT_EQ(greenOptions(), QStringList{"Option3"});
  EXPECT_TRUE(control<QRadioButton>("Form2", "Option3")->isChecked());
  EXPECT_EQ(row(2)[8], "-277,441");

  // Not a digit: the base stays, but no option is green any more.
  for (const char* k : {"a", "Return"}) {
    key(k);
    EXPECT_EQ(deposit::State.Form2State.BaseRecord, 3) << k;
    EXPECT_TRUE(greenOptions().isEmpty()) << k;
  }

  // "0" is record 10, beyond the records: the comparisons of the last valid base stay.
  key("0");
  EXPECT_EQ(deposit::State.Form2State.BaseRecord, 10);
  EXPECT_EQ(greenOptions(), QStringList{"Option10"});
  EXPECT_EQ(row(2)[8], "-277,441");
  EXPECT_FALSE(shown("Label3(9)"));
  EXPECT_EQ(backColor("Label3(9)"), platform::colors::kGreen);
}

TEST_F(Form2Test, RebuildsWhenActivatedAndLoadResetsModeAndBase) {
  open(three);
  key("F8");
  key("2");
  // A fourth result recorded while the calculator is active shows when Form2 is active again.
  form("Form1")->activateWindow();
  settle();
  record({{"日単", 0, 0, 0, 100}});
  EXPECT_EQ(row(4)[1], "");
  form("Form2")->activateWindow();
  settle();
  EXPECT_EQ(row(4)[1], "日単");

  // Unloaded and shown again: mode "A", base 1, and the comparisons survive the window.
  click("Form2", "Command1");
  EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
  const double kept = deposit::State.Form2State.Comparison.CompareYen[1];
  EXPECT_EQ(kept, 280084 - 37500);
  key("F6");
  EXPECT_EQ(deposit::State.Form2State.ChartMode, kinrido::ChartMode::ComparedValue);
  EXPECT_EQ(deposit::State.Form2State.BaseRecord, 1);
  EXPECT_EQ(greenOptions(), QStringList{"Option1"});
  EXPECT_EQ(backColor("xCmdBtn1"), platform::colors::kYellow);
}

TEST_F(Form2Test, NoRecordsLeavesTheCaptionsAndGivesElevenCopiedLines) {
  open();
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(row(r).mid(1).join(""), "") << r;
  EXPECT_EQ(scale(), (QStringList{"", "", ""}));
  EXPECT_TRUE(shown("Label8(2)"));
  EXPECT_FALSE(shown("Label3(0)"));

  key("Ctrl+A");
  QByteArray expected = "\t種別 \t  元 金（円）\t年利（％）\t 期 間\t  利 息（円）\t元利合計（円）\t比較（％）\t比 較（円）\r\n";
  const char* labels[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "10"};
  for (const char* label : labels) {
    expected += QByteArray(label) + "\t\t";
    for (int width : {14, 10, 6, 14, 14, 10}) expected += QByteArray(width, ' ') + "\t";
    expected += QByteArray(14, ' ') + "\r\n";
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), expected);
  EXPECT_EQ(QGuiApplication::clipboard()->text().count("\r\n"), 11);
  auto* g = control<platform::Grid>("Form2", "MSFlexGrid1");
  EXPECT_EQ(std::pair(g->row(), g->col()), std::pair(10, 8));
}

TEST_F(Form2Test, CopyAllOfAFullWidthCellCompletesUnpadded) {
  // 1,000,000 yen against a base of 1 yen: 100,000,000 % is eleven characters in a column of ten.
  open({{"年複", 1000, 0.1, 1, 1}, {"年複", 1000000000, 1, 1, 1000000}});
  control("Form2", "MSFlexGrid1")->setFocus();
  key("Ctrl+A");  // the program's copy, not the grid's own select-all
  const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n");
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[2].split('\t')[7], "100,000,000");
  EXPECT_EQ(lines[1].split('\t')[7], QString(7, ' ') + "100");
  EXPECT_EQ(lines[2].split('\t')[8], "       999,999");
  EXPECT_TRUE(takeEvents().isEmpty());
}

TEST_F(Form2Test, CopySelectionGivesTheBlockWithCrLf) {
  open(three);
  // Right after a rebuild nothing is selected: the last cell written alone.
  key("Ctrl+B");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "34,857");

  auto* g = control<platform::Grid>("Form2", "MSFlexGrid1");
  dragSelect(g, 1, 3, 2, 4);
  key("Ctrl+B");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.5\t10\r\n1.5\t5");
}

TEST_F(Form2Test, RingWrapDrawsAllTenSlots) {
  std::vector<Record> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back({"年複", 1000000, 1, i, 1000.0 * i});
  start();
  key("1");
  record(ten);
  record({ten.front()});  // the eleventh result goes to slot 1
  key("F6");
  auto* f = qobject_cast<deposit::Form2*>(form("Form2"));
  EXPECT_EQ(row(1)[5], "1,000");
  EXPECT_EQ(row(2)[5], "");
  EXPECT_EQ(scale(), (QStringList{"［万円］", "1", "0.5"}));
  EXPECT_FLOAT_EQ(f->bars()[9].Height, height(10000, 10000));
  EXPECT_FALSE(shown("Label3(9)"));
}

}  // namespace
