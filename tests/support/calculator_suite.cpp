/*
 * Holds the tests every calculator screen shares, run once per CalculatorRow. SetUp starts the
 * application and opens the row's form with its menu key. Each test then looks the screen up by
 * name and drives it through CalculatorTest's play, key, click and dragSelect. The tests cover the
 * ten-slot record ring, deletion, the recording switch, the keypad, the cursor timer, control
 * layout, the digit ruler and column headings. Expected grid rows come from the record list's own
 * column functions, padded to the grid's width.
 */
#include "support/calculator_suite.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>

#include "frames/CalculatorScreen.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"

namespace {

frames::CalculatorScreen* screenOf(const UiTest* test, const char* form) {
  (void)test;
  // Gives null when no form has that name or it is not a CalculatorScreen.
  return qobject_cast<frames::CalculatorScreen*>(platform::Forms::find(QString::fromUtf8(form)));
}

// The texts of a grid row's data columns.
QStringList rowText(platform::Grid* grid, int row) { return gridCells(grid, row, 1, grid->cols()); }

// The row as the list paints it: appended or rewritten forms of its slot's record.
QStringList expectedRow(frames::RecordList* list, int slot, bool appended) {
  QStringList cells;
  const auto& columns = list->params().Rings[list->ringIndex()].Columns;
  // A ring with fewer columns than the grid is padded with empty cells: a 6-column grid and a
  // 3-column ring add two, so the result compares equal to rowText.
  for (const frames::RecordColumn& c : columns) cells << (appended ? c.appended(slot) : c.rewritten(slot));
  while (cells.size() < list->grid()->cols() - 1) cells << QString();
  return cells;
}

}  // namespace

// Names each instance after its row's name field.
std::string calculatorRowName(const testing::TestParamInfo<CalculatorRow>& info) { return info.param.name; }

void SharedCalculator::SetUp() {
  // The base SetUp runs first, then the application is started and the calculator is opened from
  // the menu, so every test begins with this form active.
  CalculatorTest::SetUp();
  start();
  key(QString::fromUtf8(GetParam().menuKey));
  ASSERT_NE(screenOf(this, GetParam().form), nullptr);
  ASSERT_EQ(QApplication::activeWindow(), screenOf(this, GetParam().form));
}

// Each result n of a run, from 1 on.
#define RECORD(test, n) (test)->play(QString::fromUtf8(GetParam().form), QString::fromUtf8(GetParam().result).arg(n))

// The eleventh result wraps to slot 1. The count restarts at 1, but rows 2 to 10 still show their
// old records, and the heading row 0 never counts as one.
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
  // Rows that move up are expected in their rewritten form.
  const QStringList fourth = expectedRow(list, 4, false);
  const QStringList fifth = expectedRow(list, 5, false);
  // Dragging from row 3 to row 2 checks that an upward selection deletes the same rows.
  dragSelect(list->grid(), 3, 1, 2, 1);  // rows 2 and 3, selected upwards
  const QString form = QString::fromUtf8(GetParam().form);
  // The switch test shows a click toggles recording and gives focus back, so two clicks leave
  // recording as it was.
  click(form, QString::fromUtf8(list->params().SwitchButton));  // the keyboard back to the screen
  click(form, QString::fromUtf8(list->params().SwitchButton));
  key(QString::fromUtf8(GetParam().deleteKey));
  // Five records minus two leaves 3; slots 4 and 5 become blank and no longer count.
  EXPECT_EQ(list->recordCount(), 3);
  EXPECT_EQ(rowText(list->grid(), 2), fourth);
  EXPECT_EQ(rowText(list->grid(), 3), fifth);
  for (int row : {4, 5}) {
    EXPECT_EQ(rowText(list->grid(), row).join(QString()), QString()) << row;
    EXPECT_FALSE(list->showsRecord(row)) << row;
  }
  EXPECT_EQ(list->grid()->row(), 1);
  EXPECT_EQ(list->grid()->rowSel(), 1);
  // The sixth result lands in slot 4, right after the last record kept.
  RECORD(this, 6);  // the next result follows the last one kept
  EXPECT_EQ(list->recordCount(), 4);
  EXPECT_EQ(takeEvents(), QStringList());
}

TEST_P(SharedCalculator, TheSwitchStopsAndResumesRecording) {
  if (!GetParam().recordList) GTEST_SKIP() << "no record list";
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  frames::RecordList* list = screen->records();
  const frames::RecordListParameters& p = list->params();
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
  // Clicking the switch gives the keyboard back to the screen's focus holder.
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
    // Home is played before each click so the field holds only the digit clicked.
    play(form, QStringLiteral("Home"));
    click(form, QStringLiteral("Command%1").arg(i + 1));
    // Command(i+1) types digit i+1, wrapping to 0 for Command10. The text is the code 0xFF10 plus
    // the digit: Command1 gives 0xFF11 and Command10 gives 0xFF10.
    EXPECT_EQ(screen->entryText(first), QString(QChar(0xFF10 + (digits[i] - '0')))) << i;
    EXPECT_TRUE(screen->focusHolder()->hasFocus()) << i;
  }
  click(form, QStringLiteral("Command15"));  // BS
  EXPECT_EQ(screen->entryText(first), QString());
  click(form, QStringLiteral("Command1"));
  // One digit typed and then AC leaves the field empty and still active.
  click(form, QStringLiteral("Command13"));  // AC
  EXPECT_EQ(screen->entryText(first), QString());
  EXPECT_EQ(screen->activeField(), first);
}

TEST_P(SharedCalculator, TheCursorBlinksUnderTheActiveFieldOnly) {
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  const auto& fields = screen->params().FieldTable;
  auto* timer = screen->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  // The timer is stopped so that blink can be called by hand without interference.
  timer->stop();
  const char second = fields[1].letter;
  // The second field is made active so that a bar shown under the first field would fail the
  // check.
  screen->setActiveField(second);
  const auto bar = [this](const frames::EntryField& f) {
    return control(QString::fromUtf8(GetParam().form), QString::fromUtf8(f.cursorBar));
  };
  // Two blinks in a row show and then hide the bar, and no other field's bar appears in either
  // state.
  for (bool visible : {true, false}) {
    screen->blink();
    for (const frames::EntryField& f : fields)
      EXPECT_EQ(bar(f)->isVisible(), visible && f.letter == second) << f.letter << visible;
  }
}

namespace {

// The named controls of the client area that show, with their places in the client area.
struct Placed {
  QWidget* widget;
  QRect rect;
};

std::vector<Placed> placedControls(QWidget* client) {
  std::vector<Placed> list;
  for (QWidget* c : client->findChildren<QWidget*>()) {
    // Unnamed controls, Qt-internal "qt_" children and explicitly hidden ones are left out.
    // isHidden stays false for a child of a hidden parent, so such a child is kept.
    if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || c->isHidden()) continue;
    // Positions are mapped into client coordinates so controls under different parents can be
    // compared.
    list.push_back({c, QRect(c->mapTo(client, QPoint(0, 0)), c->size())});
  }
  return list;
}

}  // namespace

TEST_P(SharedCalculator, EveryControlLiesInsideItsWindowAndOverlapsOnlyWhereDrawnSo) {
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  QWidget* client = screen->client();
  EXPECT_EQ(client->size(), QSize(platform::twipsToPixels(frames::kCalculatorClientWidth),
                                  platform::twipsToPixels(frames::kCalculatorClientHeight)));
  const std::vector<Placed> controls = placedControls(client);
  // More than 40 controls must be found, so an empty or mislaid layout cannot pass trivially.
  ASSERT_GT(controls.size(), 40u);
  for (const Placed& p : controls) {
    EXPECT_TRUE(client->rect().contains(p.rect)) << p.widget->objectName().toStdString();
    // A control must also fit inside its direct parent, not just inside the client area.
    EXPECT_TRUE(QRect(QPoint(0, 0), p.widget->parentWidget()->size()).contains(p.widget->geometry()))
        << p.widget->objectName().toStdString() << " outside " << p.widget->parentWidget()->objectName().toStdString();
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const QRect a = controls[i].rect, b = controls[j].rect;
      // Controls that stand apart or nest fully pass; any partial overlap must appear in
      // drawnOverlaps in either order.
      if (!a.intersects(b) || a.contains(b) || b.contains(a)) continue;
      const QString pair = controls[i].widget->objectName() + QLatin1Char('+') + controls[j].widget->objectName();
      const QString reversed = controls[j].widget->objectName() + QLatin1Char('+') + controls[i].widget->objectName();
      const QStringList drawn = QString::fromUtf8(GetParam().drawnOverlaps).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (drawn.contains(pair) || drawn.contains(reversed)) continue;
      ADD_FAILURE() << "overlap " << controls[i].widget->objectName().toStdString() << " "
                    << controls[j].widget->objectName().toStdString();
    }
  }
}

TEST_P(SharedCalculator, EveryDigitOfAFullMoneyFieldStandsUnderItsRulerMark) {
  if (!GetParam().rulerField) GTEST_SKIP() << "no digit ruler";
  frames::CalculatorScreen* screen = screenOf(this, GetParam().form);
  QWidget* client = screen->client();
  auto* field = control<platform::Label>(QString::fromUtf8(GetParam().form), QString::fromUtf8(GetParam().rulerField));
  ASSERT_NE(field, nullptr);
  // Ten identical characters give one advance per digit, total width divided by 10.
  const QString digits(10, QChar(0xFF10 + 8));
  field->setCaption(digits);
  // The digits are right-aligned: digit k from the right ends k advances left of the text's end.
  const QFontMetricsF metrics(field->font());
  const double advance = metrics.horizontalAdvance(digits) / digits.size();
  const QRect area = field->contentsRect();
  // The right edge of the text in client coordinates is the contents area's right edge less the
  // label's indent.
  const double end = field->mapTo(client, QPoint(0, 0)).x() + area.right() + 1 - field->indent();
  // From the right: 一 Label3(1) ... 千万 Label3(8), then 億 Label3(0) and 十億 Label3(9).
  const int marks[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9};
  for (int k = 1; k <= 10; ++k) {
    auto* mark = control(QString::fromUtf8(GetParam().form), QStringLiteral("Label3(%1)").arg(marks[k - 1]));
    const double markCentre = mark->mapTo(client, QPoint(0, 0)).x() + mark->width() / 2.0;
    // Digit k is centred (k - 0.5) advances left of the end, so digit 1 sits half an advance in.
    // The tolerance of half an advance requires the mark's centre to fall within that digit's own
    // cell.
    const double digitCentre = end - (k - 0.5) * advance;
    EXPECT_NEAR(markCentre, digitCentre, advance / 2) << "digit " << k << " from the right";
  }
  // The caption is cleared again so the field is left empty.
  field->setCaption(QString());
}

TEST_P(SharedCalculator, EveryListHeadingFitsItsColumn) {
  if (!GetParam().recordList) GTEST_SKIP() << "no record list";
  frames::RecordList* list = screenOf(this, GetParam().form)->records();
  const QFontMetrics metrics(list->grid()->font());
  for (std::size_t ring = 0; ring < list->params().Rings.size(); ++ring) {
    // Each ring is shown in turn because the headings in row 0 change with the ring.
    list->showRing(ring);
    for (int c = 1; c < list->grid()->cols(); ++c) {
      const QString heading = list->grid()->textMatrix(0, c);
      // The heading's advance must not exceed the column width in twips divided by 15.
      EXPECT_LE(metrics.horizontalAdvance(heading), list->grid()->colWidthTwips(c) / 15) << heading.toStdString();
    }
  }
  // Ring 0 is shown again afterwards.
  list->showRing(0);
}
