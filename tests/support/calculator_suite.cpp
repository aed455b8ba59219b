#include "support/calculator_suite.h"

#include <QApplication>
#include <QTimer>

#include "frames/CalculatorScreen.h"
#include "platform/controls.h"
#include "platform/grid.h"

namespace {

frames::CalculatorScreen* screenOf(const UiTest* test, const char* form) {
  (void)test;
  return qobject_cast<frames::CalculatorScreen*>(platform::Forms::find(QString::fromUtf8(form)));
}

// The texts of a grid row's data columns.
QStringList rowText(platform::Grid* grid, int row) {
  QStringList cells;
  for (int c = 1; c < grid->cols(); ++c) cells << grid->textMatrix(row, c);
  return cells;
}

// The row as the list paints it: appended or rewritten forms of its slot's record.
QStringList expectedRow(frames::RecordList* list, int slot, bool appended) {
  QStringList cells;
  const auto& columns = list->params().Rings[list->ringIndex()].Columns;
  for (const frames::RecordColumn& c : columns) cells << (appended ? c.appended(slot) : c.rewritten(slot));
  while (cells.size() < list->grid()->cols() - 1) cells << QString();
  return cells;
}

}  // namespace

std::string calculatorRowName(const testing::TestParamInfo<CalculatorRow>& info) { return info.param.name; }

void SharedCalculator::SetUp() {
  CalculatorTest::SetUp();
  start();
  key(QString::fromUtf8(GetParam().menuKey));
  ASSERT_NE(screenOf(this, GetParam().form), nullptr);
  ASSERT_EQ(QApplication::activeWindow(), screenOf(this, GetParam().form));
}

// Each result n of a run, from 1 on.
#define RECORD(test, n) (test)->play(QString::fromUtf8(GetParam().form), QString::fromUtf8(GetParam().result).arg(n))

TEST_P(SharedCalculator, TheListIsARingOfTen) {
  if (!GetParam().recordList) GTEST_SKIP() << "no record list";
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  frames::RecordList* list = screen->records();
  for (int n = 1; n <= 10; ++n) RECORD(this, n);
  ASSERT_EQ(list->recordCount(), 10);
  const QStringList tenth = rowText(list->grid(), 10);
  RECORD(this, 11);
  EXPECT_EQ(list->recordCount(), 1);
  EXPECT_EQ(rowText(list->grid(), 1), expectedRow(list, 1, true));
  EXPECT_EQ(rowText(list->grid(), 10), tenth);  // the older rows keep showing their records
  for (int row = 1; row <= 10; ++row) EXPECT_TRUE(list->showsRecord(row)) << row;
  EXPECT_FALSE(list->showsRecord(0));
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_P(SharedCalculator, DeleteTakesTheSelectedRowsAndMovesTheRestUp) {
  if (!GetParam().recordList) GTEST_SKIP() << "no record list";
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  frames::RecordList* list = screen->records();
  for (int n = 1; n <= 5; ++n) RECORD(this, n);
  const QStringList fourth = expectedRow(list, 4, false);
  const QStringList fifth = expectedRow(list, 5, false);
  dragSelect(list->grid(), 3, 1, 2, 1);  // rows 2 and 3, selected upwards
  const QString form = QString::fromUtf8(GetParam().form);
  click(form, QString::fromUtf8(list->params().SwitchButton));  // the keyboard back to the screen
  click(form, QString::fromUtf8(list->params().SwitchButton));
  key(QString::fromUtf8(GetParam().deleteKey));
  EXPECT_EQ(list->recordCount(), 3);
  EXPECT_EQ(rowText(list->grid(), 2), fourth);
  EXPECT_EQ(rowText(list->grid(), 3), fifth);
  for (int row : {4, 5}) {
    EXPECT_EQ(rowText(list->grid(), row).join(QString()), QString()) << row;
    EXPECT_FALSE(list->showsRecord(row)) << row;
  }
  EXPECT_EQ(list->grid()->row(), 1);
  EXPECT_EQ(list->grid()->rowSel(), 1);
  RECORD(this, 6);  // the next result follows the last one kept
  EXPECT_EQ(list->recordCount(), 4);
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_P(SharedCalculator, TheSwitchStopsAndResumesRecording) {
  if (!GetParam().recordList) GTEST_SKIP() << "no record list";
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  frames::RecordList* list = screen->records();
  const frames::RecordListParams& p = list->params();
  auto* indicator = control<platform::Label>(QString::fromUtf8(GetParam().form), QString::fromUtf8(p.SwitchLabel));
  key(QString::fromUtf8(GetParam().switchKey));
  EXPECT_FALSE(list->recording());
  EXPECT_EQ(indicator->caption(), QString::fromUtf8(p.Off.caption));
  EXPECT_EQ(indicator->backColor(), p.Off.color);
  RECORD(this, 1);
  EXPECT_EQ(list->recordCount(), 0);
  EXPECT_EQ(rowText(list->grid(), 1).join(QString()), QString());
  click(QString::fromUtf8(GetParam().form), QString::fromUtf8(p.SwitchButton));
  EXPECT_TRUE(list->recording());
  EXPECT_EQ(indicator->caption(), QString::fromUtf8(p.On.caption));
  EXPECT_EQ(indicator->backColor(), p.On.color);
  EXPECT_TRUE(screen->focusHolder()->hasFocus());
  RECORD(this, 2);
  EXPECT_EQ(list->recordCount(), 1);
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_P(SharedCalculator, KeypadButtonsTypeIntoTheActiveFieldAndGiveTheKeyboardBack) {
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  const QString form = QString::fromUtf8(GetParam().form);
  const char first = screen->params().FieldTable.front().letter;
  const char* digits = "1234567890";
  for (int i = 0; i < 10; ++i) {
    play(form, QStringLiteral("Home"));
    click(form, QStringLiteral("Command%1").arg(i + 1));
    EXPECT_EQ(screen->entryText(first), QString(QChar(0xFF10 + (digits[i] - '0')))) << i;
    EXPECT_TRUE(screen->focusHolder()->hasFocus()) << i;
  }
  click(form, QStringLiteral("Command15"));  // BS
  EXPECT_EQ(screen->entryText(first), QString());
  click(form, QStringLiteral("Command1"));
  click(form, QStringLiteral("Command13"));  // AC
  EXPECT_EQ(screen->entryText(first), QString());
  EXPECT_EQ(screen->activeField(), first);
}

TEST_P(SharedCalculator, TheCursorBlinksUnderTheActiveFieldOnly) {
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  const auto& fields = screen->params().FieldTable;
  auto* timer = screen->findChild<QTimer*>(QString::fromUtf8(screen->params().Timer));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  timer->stop();
  const char second = fields[1].letter;
  screen->setActiveField(second);
  const auto bar = [this](const frames::EntryField& f) {
    return control(QString::fromUtf8(GetParam().form), QString::fromUtf8(f.cursorBar));
  };
  for (bool visible : {true, false}) {
    screen->blink();
    for (const frames::EntryField& f : fields)
      EXPECT_EQ(bar(f)->isVisible(), visible && f.letter == second) << f.letter << visible;
  }
}
