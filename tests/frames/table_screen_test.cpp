// The table-screen frame on a small screen of its own: when it recomputes, what it reads from the
// start date, its error trap and its back action.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

#include "core/numbers.h"

#include "frames/TableScreen.h"
#include "platform/DateField.h"
#include "platform/grid.h"
#include "support/ui_fixture.h"

namespace {

struct Probe {
  int recomputes = 0;
  int year = 0;
  int month = 0;
  int rows = 3;
  bool fail = false;
};
Probe probe;
std::int16_t keptRows = 0;

frames::TableScreenParameters testParameters(frames::StartDateUse use, frames::BackAction back) {
  frames::TableScreenParameters p;
  p.formName = QStringLiteral("TestTable");
  p.caption = QStringLiteral("test table");
  p.clientWidth = 6000;
  p.clientHeight = 4000;
  p.grid = {100, 600, 5000, 2500};
  p.startDate = {100, 3300, 1000, 360};
  p.recompute = {1200, 3300, 1000, 345};
  p.recomputeCaption = QStringLiteral("決定");
  p.back = {4800, 3300, 885, 405};
  p.ownerCalculator = QStringLiteral("Form11");
  p.startDateUse = use;
  p.computation = [](int year, int month) {
    ++probe.recomputes;
    probe.year = year;
    probe.month = month;
    if (probe.fail) throw kinrido::RuntimeError(kinrido::kDivisionByZero);
    return probe.rows;
  };
  p.maxRows = 10;
  p.columns = {{.heading = "No", .width = 500, .copyPad = 4, .format = frames::CellFormat::Plain,
                .value = [](int r) { return frames::number(r); }},
               {.heading = "Value", .width = 1000, .format = frames::CellFormat::Plain,
                .value = [](int r) { return frames::number(r * 100); }}};
  p.keptRowCount = &keptRows;
  frames::CommandSet commands;
  commands.owner = QStringLiteral("Form11");
  commands.f1 = frames::F1Rule::Owner;
  p.commands = commands;
  p.backAction = back;
  return p;
}

class TableScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    probe = Probe{};
    keptRows = 0;
    start();
  }
  frames::TableScreen* open(frames::StartDateUse use = frames::StartDateUse::YearAndMonth,
                            frames::BackAction back = frames::BackAction::Unload) {
    platform::Forms::define(QStringLiteral("TestTable"),
                            [use, back] { return new frames::TableScreen(testParameters(use, back)); });
    auto* w = qobject_cast<frames::TableScreen*>(platform::Forms::show(QStringLiteral("TestTable")));
    settle();
    return w;
  }
};

TEST_F(TableScreenTest, ActivationRecomputesButTheReturnFromADialogDoesNot) {
  auto* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(probe.recomputes, 1);
  EXPECT_EQ(w->grid()->rows(), 4);
  EXPECT_EQ(w->grid()->textMatrix(3, 1), QStringLiteral("300"));
  EXPECT_EQ(keptRows, 3);

  // A message box closes and the screen becomes active again: no visit.
  QDialog box;
  QEvent deactivate(QEvent::WindowDeactivate);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&box, &deactivate);
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(probe.recomputes, 1);

  // Coming back from another window of the program is one.
  QCoreApplication::sendEvent(form(QStringLiteral("Form11")), &deactivate);
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(probe.recomputes, 2);
}

TEST_F(TableScreenTest, ReadsYearAndMonthOrTheYearAlone) {
  auto* w = open();
  w->startDate()->setByUser(QStringLiteral("1998/05/20"));
  EXPECT_EQ(w->startDate()->displayString(), QStringLiteral("1998/ 5"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(probe.year, 1998);
  EXPECT_EQ(probe.month, 5);
  platform::Forms::unload(QStringLiteral("TestTable"));
  settle();

  w = open(frames::StartDateUse::Year);
  w->startDate()->setByUser(QStringLiteral("2031/12/01"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(probe.year, 2031);
  EXPECT_EQ(probe.month, 0);
}

TEST_F(TableScreenTest, TooManyRowsAndComputationErrorsEndInTheErrorBox) {
  auto* w = open();
  probe.rows = 11;
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  probe.rows = 2;
  probe.fail = true;
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝9\" exclamation -> OK",
                                       "beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝11\" exclamation -> OK"}));
  EXPECT_EQ(w->grid()->rows(), 4);
  EXPECT_EQ(keptRows, 3);
}

TEST_F(TableScreenTest, NoRowsLeavesTheHeadingRowAlone) {
  probe.rows = 0;
  auto* w = open();
  EXPECT_EQ(w->grid()->rows(), 1);
  EXPECT_EQ(w->grid()->textMatrix(0, 1), QStringLiteral("Value"));
  EXPECT_EQ(keptRows, 0);
}

TEST_F(TableScreenTest, BackHidesOrUnloadsThenShowsTheCalculator) {
  open(frames::StartDateUse::YearAndMonth, frames::BackAction::Hide);
  auto* first = form(QStringLiteral("TestTable"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn1"));
  EXPECT_EQ(form(QStringLiteral("TestTable")), first);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  platform::Forms::unload(QStringLiteral("TestTable"));
  settle();

  open();
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn1"));
  EXPECT_EQ(form(QStringLiteral("TestTable")), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
}

}  // namespace
