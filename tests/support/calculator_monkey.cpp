/*
 * Drives a calculator screen as a seeded random user and checks the screen after every action.
 * planFor fills a MonkeyPlan's lists of characters, key names, click targets and selection buttons
 * from the screen's parameters, and a test may add its own action and checks. runMonkey picks from
 * those lists on each step and drives the form through UiTest's type, key, click and dragSelect
 * helpers. It then requires every host event raised to be a message box, a beep or one of the
 * plan's other events, and calls checkFrameInvariants. The last twelve actions are kept as a
 * trail, which failure messages quote, and the run stops at the first fatal failure.
 */
#include "support/calculator_monkey.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <random>

#include "frames/CalculatorScreen.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/keys.h"

namespace {

// Labels of grid rows 1 to 10 in column 0; row r is compared with entry r - 1.
const char* const kRowLabels[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "10"};

// A key code as UiTest::key names the key.
QString keyName(int keyCode) {
  namespace key = platform::key;
  // The function keys are taken as one contiguous range of codes, so kF1 + 4 gives "F5".
  if (keyCode >= key::kF1 && keyCode <= key::kF12) return QStringLiteral("F%1").arg(keyCode - key::kF1 + 1);
  switch (keyCode) {
    case key::kBackspace: return QStringLiteral("Backspace");
    case key::kTab: return QStringLiteral("Tab");
    case key::kEnter: return QStringLiteral("Return");
    case key::kEscape: return QStringLiteral("Escape");
    case key::kHome: return QStringLiteral("Home");
    case key::kDelete: return QStringLiteral("Delete");
    // An empty name marks a code with no name; addKey turns it into a failure.
    default: return {};
  }
}

void addKey(QStringList& keys, int keyCode) {
  const QString name = keyName(keyCode);
  // The failure is non-fatal, so planFor goes on and the plan simply lacks this key.
  if (name.isEmpty()) ADD_FAILURE() << "no key name for code " << keyCode;
  else keys << name;
}

}  // namespace

MonkeyPlan planFor(const frames::CalculatorScreen& screen) {
  const frames::CalculatorParameters& p = screen.params();
  MonkeyPlan plan;
  plan.form = p.FormName;
  // A keypad key that types a printable character is typed; the others (Enter, Backspace, Home,
  // Delete) are pressed.
  for (const frames::KeypadKey& k : frames::kKeypad) {
    // Only printable ASCII above the space that is not flagged keyDown is typed (for example '5');
    // the others are pressed by name and need an entry in keyName. Every keypad key is also
    // clickable through its button.
    if (!k.keyDown && k.code > ' ' && k.code < 0x7F) plan.characters << QString(QChar(k.code));
    else addKey(plan.keys, k.code);
    plan.clicks << QString::fromUtf8(k.button);
  }
  plan.characters << QStringLiteral("+") << QStringLiteral("x");
  plan.keys << QStringLiteral("Escape") << QStringLiteral("Tab");
  // Lists may hold duplicates, and because pick is uniform over entries, a repeated name is chosen
  // more often.
  for (const frames::KeyBinding& b : screen.keyBindings()) addKey(plan.keys, b.keyCode);
  for (const frames::EntryField& f : p.FieldTable) plan.clicks << QString::fromUtf8(f.entryLabel);
  for (const frames::KindChoice& k : p.KindCycle) plan.clicks << QString::fromUtf8(k.button);
  if (p.RecordList) {
    const frames::RecordListParameters& list = *p.RecordList;
    const frames::RecordListKeys& keys = list.Keys;
    // A zero code means the list has no such key.
    for (int code : {keys.Switch, keys.Detail, keys.ListClear, keys.RecordClear, keys.Delete})
      if (code) addKey(plan.keys, code);
    for (const char* button : {list.SwitchButton, list.DetailButton, list.ClearButton, list.DeleteButton})
      if (button) plan.clicks << QString::fromUtf8(button);
    // Without a record list, grid stays empty and runMonkey never selects cells.
    plan.grid = QString::fromUtf8(list.Grid);
    for (const char* button : {list.DeleteButton, list.DetailButton})
      if (button) plan.afterSelection << QString::fromUtf8(button);
  }
  return plan;
}

// An ASSERT failure returns only from this function, so callers must check HasFatalFailure
// afterwards.
void CalculatorMonkey::checkFrameInvariants(frames::CalculatorScreen* screen, const QString& where) {
  const std::string at = where.toStdString();
  for (const frames::EntryField& f : screen->params().FieldTable) {
    ASSERT_EQ(screen->entryLength(f.letter), screen->entryText(f.letter).size())
        << "field " << f.letter << " after " << at;
  }
  frames::RecordList* list = screen->records();
  if (!list) return;
  ASSERT_GE(list->recordCount(), 0) << at;
  ASSERT_LE(list->recordCount(), frames::RecordList::kSlots) << at;
  platform::Grid* g = list->grid();
  // Only the shown ring's columns are compared cell by cell, but the grid is sized for the widest
  // ring: rings of 3 and 5 columns give 6 grid columns, counting the label column.
  const auto& columns = list->params().Rings[list->ringIndex()].Columns;
  std::size_t widest = 0;
  for (const frames::RecordRingView& view : list->params().Rings) widest = std::max(widest, view.Columns.size());
  ASSERT_EQ(g->rows(), frames::RecordList::kSlots + 1) << at;
  ASSERT_EQ(g->cols(), static_cast<int>(widest) + 1) << at;
  ASSERT_TRUE(g->textMatrix(0, 0).isEmpty()) << at;
  for (std::size_t c = 0; c < columns.size(); ++c)
    ASSERT_EQ(g->textMatrix(0, static_cast<int>(c) + 1), QString::fromUtf8(columns[c].heading)) << at;
  for (int r = 1; r <= frames::RecordList::kSlots; ++r) {
    ASSERT_EQ(g->textMatrix(r, 0), QString::fromUtf8(kRowLabels[r - 1])) << at;
    // Each flag stays true only while every data cell of the row matches that form, so a row must
    // match one form as a whole and cannot mix forms column by column.
    bool empty = true, appended = true, rewritten = true, redrawn = true;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const QString cell = g->textMatrix(r, static_cast<int>(c) + 1);
      empty = empty && cell.isEmpty();
      appended = appended && cell == columns[c].appended(r);
      rewritten = rewritten && cell == columns[c].rewritten(r);
      // A column without a redrawn function is expected to be redrawn in its appended form.
      redrawn = redrawn && cell == (columns[c].redrawn ? columns[c].redrawn(r) : columns[c].appended(r));
    }
    ASSERT_TRUE(empty || appended || rewritten || redrawn) << "row " << r << " does not show its slot after " << at;
    // A row that the list counts as showing a record is not empty.
    if (list->showsRecord(r)) {
      ASSERT_FALSE(empty) << "row " << r << " counted as a record after " << at;
    }
  }
}

void CalculatorMonkey::runMonkey(const MonkeyPlan& plan) {
  std::mt19937 random(plan.seed);
  // Draws a uniform index, so the list must not be empty.
  auto pick = [&random](const QStringList& list) {
    return list[static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random))];
  };
  QStringList trail;  // the last actions, for the failure message
  for (int step = 0; step < plan.steps; ++step) {
    // The form is looked up again on every step because an action may close it.
    auto* screen = qobject_cast<frames::CalculatorScreen*>(form(plan.form));
    ASSERT_NE(screen, nullptr) << plan.form.toStdString() << " was closed";
    // The user comes back to the calculator from a detail screen by clicking on it.
    if (QApplication::activeWindow() != screen) platform::Forms::show(plan.form);

    QString action;
    // When ownAction is set it takes one step in four, and a fatal failure inside it ends the run
    // with the trail.
    if (plan.ownAction && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
      action = plan.ownAction(random);
      if (HasFatalFailure()) {
        ADD_FAILURE() << "at step " << step << ": " << trail.join(QStringLiteral("; ")).toStdString() << "; "
                      << action.toStdString();
        return;
      }
    } else if (const int kind = std::uniform_int_distribution<int>(0, 9)(random); kind < 5) {
      action = QStringLiteral("type ") + pick(plan.characters);
      type(action.mid(5));
    } else if (kind < 7) {
      action = QStringLiteral("key ") + pick(plan.keys);
      key(action.mid(4));
    } else if (kind < 9 || plan.grid.isEmpty()) {
      action = QStringLiteral("click ") + pick(plan.clicks);
      // A control the screen hides in its current state cannot be clicked.
      if (control(plan.form, action.mid(6))->isVisible()) click(plan.form, action.mid(6));
    } else {
      auto* g = control<platform::Grid>(plan.form, plan.grid);
      ASSERT_NE(g, nullptr);
      // Rows start at 1 so that the heading row is never selected, and c2 is forced to a data
      // column.
      std::uniform_int_distribution<int> row(1, g->rows() - 1), col(0, g->cols() - 1);
      // The init-declarators are sequenced in order, so one seed always yields the same r1, c1,
      // r2, c2.
      const int r1 = row(random), c1 = col(random), r2 = row(random), c2 = std::max(1, col(random));
      action = QStringLiteral("select %1,%2 to %3,%4").arg(r1).arg(c1).arg(r2).arg(c2);
      dragSelect(g, r1, c1, r2, c2);
      if (!plan.afterSelection.isEmpty() && std::uniform_int_distribution<int>(0, 1)(random)) {
        const QString button = pick(plan.afterSelection);
        action += QStringLiteral(", click ") + button;
        click(plan.form, button);
      }
    }
    trail << action;
    // The trail is capped at the last 12 actions.
    if (trail.size() > 12) trail.removeFirst();
    for (const QString& e : takeEvents())
      ASSERT_TRUE(e.startsWith(QStringLiteral("msgbox")) || e == QLatin1String("beep") ||
                  std::any_of(plan.otherEvents.begin(), plan.otherEvents.end(),
                              [&e](const QString& other) { return e.startsWith(other); }))
          << "unexpected " << e.toStdString() << " after " << trail.join(QStringLiteral("; ")).toStdString();

    screen = qobject_cast<frames::CalculatorScreen*>(form(plan.form));
    ASSERT_NE(screen, nullptr) << plan.form.toStdString() << " was closed by " << action.toStdString();
    const QString where = QStringLiteral("step %1: %2").arg(step).arg(trail.join(QStringLiteral("; ")));
    checkFrameInvariants(screen, where);
    // Checks inside helpers return only from the helper, so the run stops here on any fatal
    // failure.
    if (HasFatalFailure()) return;
    if (plan.extraInvariants) plan.extraInvariants(screen);
    if (HasFatalFailure()) return;
  }
}
