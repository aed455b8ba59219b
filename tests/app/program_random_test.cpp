// The whole program under a long seeded run of random user actions on whatever window is active:
// keys, clicks on buttons and labels, menu items, toolbar buttons, grid selections, settings
// fields, date fields, message boxes answered with any of their buttons and printer dialogs
// mostly cancelled (sometimes printing to a PDF file). Some actions arrive while a command is
// still running: they are queued and carried out by the next event processing, between the rows
// of a table print, after a copy, or once a message box is closed (a message box runs the event
// loop as a modal box does, and holds the queued input back until it closes). The program may end
// on the way; it is then started again. After every step: no crash, no sanitizer report, and the
// program-wide invariants hold.
//
// KINRIDO_RANDOM_SEED and KINRIDO_RANDOM_EVENTS (input events to send) run other sequences; the
// test command runs several seeds side by side. KINRIDO_RANDOM_TRACE=1 prints every action.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <random>

#include "app/placeholder.h"
#include "frames/ProgramState.h"
#include "frames/module1.h"
#include "deposit/records.h"
#include "frames/TablePrint.h"
#include "loan/LoanState.h"
#include "platform/DateField.h"
#include "platform/NumField.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "support/ui_fixture.h"

namespace {

using platform::Forms;

// Answers each message box with one of its own buttons and each printer dialog with a cancel
// (mostly) or a PDF file in `pdfFolder`, chosen by the run's random numbers.
class RandomHost : public platform::ScriptedHost {
 public:
  std::mt19937* random = nullptr;
  QString pdfFolder;
  int pdfs = 0;
  // Runs when a message box closes: the input held back while it was open.
  std::function<void()> afterBox;

  bool boxOpen() const { return boxes_ > 0; }

  platform::MsgResult messageBox(const QString& title, const QString& text, platform::MsgIcon icon,
                                 platform::MsgButtons buttons) override {
    using platform::MsgButtons;
    using platform::MsgResult;
    std::vector<MsgResult> choices{MsgResult::Ok};
    switch (buttons) {
      case MsgButtons::Ok: break;
      case MsgButtons::OkCancel: choices = {MsgResult::Ok, MsgResult::Cancel}; break;
      case MsgButtons::YesNo: choices = {MsgResult::Yes, MsgResult::No}; break;
      case MsgButtons::YesNoCancel: choices = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}; break;
      case MsgButtons::RetryCancel: choices = {MsgResult::Retry, MsgResult::Cancel}; break;
    }
    queueAnswer(choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(*random)]);
    // While the box is open the event loop runs, as under a modal box: timers and posted events
    // come through, the user's input waits.
    ++boxes_;
    QEventLoop modal;
    QTimer::singleShot(0, &modal, &QEventLoop::quit);
    modal.exec();
    --boxes_;
    const platform::MsgResult answer = ScriptedHost::messageBox(title, text, icon, buttons);
    if (!boxOpen() && afterBox) afterBox();
    return answer;
  }

  bool printerDialog(QPrinter& printer) override {
    // Table prints (long, with the progress window) get a file more often than screen prints.
    const QWidget* active = QApplication::activeWindow();
    const bool table = active && (active->objectName() == QLatin1String("Form4") ||
                                  active->objectName() == QLatin1String("Form15"));
    if (std::uniform_int_distribution<int>(0, table ? 1 : 7)(*random) == 0) {
      // Now and then a file that cannot be written: the folder itself, or one in a missing folder.
      switch (std::uniform_int_distribution<int>(0, 7)(*random)) {
        case 0: queuePrinter(pdfFolder); break;
        case 1: queuePrinter(pdfFolder + QStringLiteral("/missing/print.pdf")); break;
        default:
          lastPdf = pdfFolder + QStringLiteral("/print%1.pdf").arg(++pdfs);
          queuePrinter(lastPdf);
      }
    } else {
      queuePrinter(QString());
    }
    return ScriptedHost::printerDialog(printer);
  }

  QString lastPdf;

 private:
  int boxes_ = 0;
};

// A caption or tooltip of a control that ends the program ("終　了", " 　０　 終　　了 ").
bool endsProgram(const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char(' ')).remove(QChar(0x3000));
  return plain.contains(QStringLiteral("終了"));
}

QString textOf(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text() + b->toolTip();
  return {};
}

class ProgramRandom : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(pdfFolder_.isValid());
    randomHost_.sink = host.sink;
    randomHost_.random = &random_;
    randomHost_.pdfFolder = pdfFolder_.path();
    randomHost_.afterBox = [this] {
      for (; heldBack_ > 0; --heldBack_)
        QMetaObject::invokeMethod(&laterContext_, [this] { deliverLater(); }, Qt::QueuedConnection);
    };
    platform::setHost(&randomHost_);
  }

  // Runs until `events` input events have been sent.
  void run(unsigned seed, int events);

 private:
  template <class T>
  T pick(const std::vector<T>& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
  }
  bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }
  // What ends the program is offered instead of the rest about once in 150 picks, or when there is
  // nothing else.
  template <class T>
  void offerTheEndingRarely(std::vector<T>& candidates, const std::vector<T>& ending) {
    if (!ending.empty() && (candidates.empty() || chance(150))) candidates = ending;
  }

  // One random action on `window`; returns what it did.
  QString act(platform::Window* window);
  QString clickSomething(platform::Window* window);
  QString menuItem(platform::Window* window);
  QString toolbarButton(platform::Window* window);
  QString selectCells(platform::Window* window);
  QString editField(platform::Window* window);
  QString printWithInputWaiting(platform::Window* window);

  // Keys as the keyboard sends them; with no active window (input arriving while windows come
  // and go) they go nowhere, as on a desktop.
  void press(const QString& sequence) {
    ++inputs_;
    if (keyTarget()) key(sequence);
  }
  void typeKeys(const QString& text) {
    for (QChar c : text) {
      ++inputs_;
      if (keyTarget()) type(QString(c));
    }
  }
  static bool keyTarget() { return QGuiApplication::focusWindow() || QApplication::activeWindow(); }

  // Input that arrives while a command still runs: posted now, carried out by the next event
  // processing, on one of the visible windows.
  void queueLater();
  void deliverLater();

  void checkInvariants(const QString& where);

  std::mt19937 random_;
  RandomHost randomHost_;
  QTemporaryDir pdfFolder_;
  QObject laterContext_;  // posted input dies with the test
  int heldBack_ = 0;      // queued input waiting for a message box to close
  QStringList trail_;     // the last actions, for the failure message
  int inputs_ = 0;        // input events sent: keys, clicks, drags, menu items, field entries
  bool trace_ = false;
};

const std::vector<QString> kCharacters{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "0", "5",
                                       ".", ".", "+", "=", "=", "x"};
const std::vector<QString> kKeys{"Return", "Return", "Return", "Escape", "Escape", "Home", "Delete",
                                 "Backspace", "Backspace", "Tab", "Up", "Down", "Left", "Right", "Space", "PgUp", "PgDown",
                                 "Alt+Down", "Ctrl+C",
                                 "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
                                 "Ctrl+A", "Ctrl+B", "Ctrl+H", "Ctrl+P", "Ctrl+W", "Ctrl+Y", "Ctrl+L",
                                 "Ctrl+K", "Ctrl+M", "Ctrl+N", "Ctrl+T", "Ctrl+J"};
const std::vector<QString> kEndingKeys{"F10", "Ctrl+E"};
const std::vector<QString> kDates{"2024/05", "1950/01", "2059/12", "1999/12/31", "2000/02/29",
                                  "2026/11/15", "1949/12", "2060/01", "abc", ""};
const std::vector<QString> kNumbers{"0", "1", "12.5", "99", "100", "0.001", "999999", "", "-1", "1e3", "abc",
                                    "123456789"};

QString ProgramRandom::clickSomething(platform::Window* window) {
  std::vector<QWidget*> candidates, ending;
  for (QWidget* w : window->client()->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
    if (qobject_cast<QToolButton*>(w)) continue;  // the toolbar's own action
    if (w->objectName().isEmpty()) continue;      // parts of composite widgets
    // The main menu's exit entry is a button and a picture.
    const bool exitEntry = window->formName() == QLatin1String("Form11") &&
                           (w->objectName() == QLatin1String("Picture5") || w->objectName() == QLatin1String("xCmdBtn5"));
    (exitEntry || endsProgram(textOf(w)) ? ending : candidates).push_back(w);
  }
  offerTheEndingRarely(candidates, ending);
  if (candidates.empty()) return QStringLiteral("no control to click");
  QWidget* w = pick(candidates);
  const QString action = QStringLiteral("click ") + w->objectName();
  ++inputs_;
  click(w);
  return action;
}

QString ProgramRandom::menuItem(platform::Window* window) {
  if (!window->menuWidget()) return QStringLiteral("no menu");
  std::vector<QAction*> candidates, ending;
  for (QMenu* menu : window->menuWidget()->findChildren<QMenu*>())
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isEnabled() || a->menu()) continue;
      (endsProgram(a->text()) ? ending : candidates).push_back(a);
    }
  offerTheEndingRarely(candidates, ending);
  if (candidates.empty()) return QStringLiteral("no menu item");
  QAction* a = pick(candidates);
  const QString action = QStringLiteral("menu ") + a->objectName();
  ++inputs_;
  a->trigger();
  settle();
  return action;
}

QString ProgramRandom::toolbarButton(platform::Window* window) {
  auto* bar = window->client()->findChild<platform::Toolbar*>(QStringLiteral("Toolbar1"));
  if (!bar || !bar->isVisible()) return QStringLiteral("no toolbar");
  std::vector<QWidget*> candidates, ending;
  for (int n = 1; n <= bar->count(); ++n) {
    auto* b = qobject_cast<QToolButton*>(bar->itemWidget(n));
    if (!b || !b->isVisible()) continue;
    (endsProgram(b->toolTip()) ? ending : candidates).push_back(b);
  }
  offerTheEndingRarely(candidates, ending);
  if (candidates.empty()) return QStringLiteral("no toolbar button");
  QWidget* b = pick(candidates);
  const QString action = QStringLiteral("toolbar ") + b->objectName();
  ++inputs_;
  click(b);
  return action;
}

QString ProgramRandom::selectCells(platform::Window* window) {
  std::vector<platform::Grid*> grids;
  for (auto* g : window->findChildren<platform::Grid*>())
    if (g->isVisible() && g->rows() > 0 && g->cols() > 0) grids.push_back(g);
  if (grids.empty()) return QStringLiteral("no grid");
  platform::Grid* g = pick(grids);
  std::uniform_int_distribution<int> row(0, g->rows() - 1), col(0, g->cols() - 1);
  const int r1 = row(random_), c1 = col(random_), r2 = row(random_), c2 = col(random_);
  const QString action = QStringLiteral("select %1 %2,%3 to %4,%5").arg(g->objectName()).arg(r1).arg(c1).arg(r2).arg(c2);
  ++inputs_;
  dragSelect(g, r1, c1, r2, c2);
  return action;
}

QString ProgramRandom::editField(platform::Window* window) {
  std::vector<QWidget*> fields;
  for (QWidget* w : window->client()->findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() &&
        (qobject_cast<platform::DateField*>(w) || qobject_cast<platform::NumField*>(w) || qobject_cast<QComboBox*>(w)))
      fields.push_back(w);
  if (fields.empty()) return QStringLiteral("no field");
  QWidget* w = pick(fields);
  QString action = QStringLiteral("set ") + w->objectName() + QLatin1Char(' ');
  ++inputs_;
  if (auto* d = qobject_cast<platform::DateField*>(w)) {
    const QString text = pick(kDates);
    action += text;
    d->setByUser(text);
  } else if (auto* n = qobject_cast<platform::NumField*>(w)) {
    const QString text = pick(kNumbers);
    action += text;
    n->setByUser(text);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->count() == 0) return QStringLiteral("empty combo");
    const int index = std::uniform_int_distribution<int>(0, c->count() - 1)(random_);
    action += QString::number(index);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  settle();
  return action;
}

QString ProgramRandom::printWithInputWaiting(platform::Window* window) {
  const int waiting = std::uniform_int_distribution<int>(1, 2)(random_);
  for (int i = 0; i < waiting; ++i) queueLater();
  auto* bar = window->client()->findChild<platform::Toolbar*>(QStringLiteral("Toolbar1"));
  if (bar && bar->itemWidget(5) && chance(2)) {
    ++inputs_;
    click(bar->itemWidget(5));
    return QStringLiteral("toolbar print, %1 waiting").arg(waiting);
  }
  press(QStringLiteral("Ctrl+P"));
  return QStringLiteral("key Ctrl+P print, %1 waiting").arg(waiting);
}

void ProgramRandom::queueLater() {
  QMetaObject::invokeMethod(&laterContext_, [this] { deliverLater(); }, Qt::QueuedConnection);
}

void ProgramRandom::deliverLater() {
  if (HasFatalFailure() || Forms::ending()) return;
  if (randomHost_.boxOpen()) {
    ++heldBack_;
    return;
  }
  // Mostly a window other than the print's progress window: the one printed from, its calculator.
  std::vector<platform::Window*> visible, progress;
  for (platform::Window* w : Forms::loaded())
    if (w->isVisible()) (w->formName() == QLatin1String("Form19") ? progress : visible).push_back(w);
  if (visible.empty() || (!progress.empty() && chance(4))) visible = progress;
  if (visible.empty()) return;
  platform::Window* window = pick(visible);
  const QString name = window->formName();
  const QString action = QStringLiteral("later %1: ").arg(name) + act(window);
  if (trace_) std::fprintf(stderr, "  %s\n", action.toUtf8().constData());
  trail_ << action;
}

QString ProgramRandom::act(platform::Window* window) {
  // A calculator not built yet has nothing but its keys: the user soon goes back.
  if (qobject_cast<app::PlaceholderCalculator*>(window) && chance(3)) {
    press(QStringLiteral("F1"));
    return QStringLiteral("key F1");
  }
  // The settings screen is left by its close button before long.
  if (window->formName() == QLatin1String("Form16") && chance(10)) {
    ++inputs_;
    click(window->findChild<QWidget*>(QStringLiteral("Command3")));
    return QStringLiteral("click Command3");
  }
  // A table print with input on its way: it arrives between the printed rows.
  if ((window->formName() == QLatin1String("Form4") || window->formName() == QLatin1String("Form15")) &&
      !frames::tablePrintRunning() && chance(6))
    return printWithInputWaiting(window);
  // A recorded loan's schedule or yearly summary, so that the table screens get their share.
  if (window->formName() == QLatin1String("Form3") && loan::State.LoanListCount() > 0 && chance(6)) {
    auto* grid = window->findChild<platform::Grid*>(QStringLiteral("MSFlexGrid1"));
    const int row = std::uniform_int_distribution<int>(1, loan::State.LoanListCount())(random_);
    const QString button = chance(2) ? QStringLiteral("Command21") : QStringLiteral("Command22");
    if (grid && grid->isVisible() && row < grid->rows()) {
      const QPointer<platform::Window> alive = window;  // input on its way may close it
      inputs_ += 2;
      dragSelect(grid, row, 1, row, 1);
      if (QWidget* b = alive ? alive->findChild<QWidget*>(button) : nullptr; b && b->isVisible()) click(b);
      return QStringLiteral("table of row %1 by %2").arg(row).arg(button);
    }
  }
  // A whole loan calculation now and then, so that the schedule screens have rows to show.
  if (window->formName() == QLatin1String("Form3") && chance(8)) {
    press(QStringLiteral("Home"));
    for (const char* v : {"10000000", "", "3", "35"}) {
      typeKeys(QString::fromLatin1(v));
      press(QStringLiteral("Return"));
    }
    return QStringLiteral("loan calculation");
  }
  const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
  if (kind < 12) {
    // A whole value and Enter, the way calculations get done and recorded.
    static const std::vector<QString> values{"10000000", "3", "35", "1000", "2.5", "12", "1", "500000", "0"};
    QString v = pick(values);
    if (v == QLatin1String("0") && window->formName() == QLatin1String("Form11")) v = QStringLiteral("2");
    typeKeys(v);
    press(QStringLiteral("Return"));
    return QStringLiteral("enter ") + v;
  }
  if (kind < 30) {
    QString c = pick(kCharacters);
    // "0" is the main menu's exit entry: seldom.
    if (c == QLatin1String("0") && window->formName() == QLatin1String("Form11") && !chance(40))
      c = QStringLiteral("1");
    typeKeys(c);
    return QStringLiteral("type ") + c;
  }
  if (kind < 47) {
    const QString k = chance(200) ? pick(kEndingKeys) : pick(kKeys);
    press(k);
    return QStringLiteral("key ") + k;
  }
  if (kind < 70) return clickSomething(window);
  if (kind < 78) return menuItem(window);
  if (kind < 85) return toolbarButton(window);
  if (kind < 93) return selectCells(window);
  if (kind < 96) return editField(window);
  if (kind < 98) {
    // The title bar's close button; on the last visible window it ends the program: seldom.
    const QString name = window->formName();
    if (visibleWindows().size() == 1 && !chance(15)) return QStringLiteral("no close");
    ++inputs_;
    window->close();
    settle();
    return QStringLiteral("close ") + name;
  }
  // The user clicks on another visible window.
  std::vector<QString> visible;
  for (platform::Window* w : Forms::loaded())
    if (w->isVisible()) visible.push_back(w->formName());
  const QString name = pick(visible);
  ++inputs_;
  Forms::show(name);
  settle();
  return QStringLiteral("activate ") + name;
}

void ProgramRandom::checkInvariants(const QString& where) {
  const std::string at = where.toStdString();
  QSet<QString> names;
  for (platform::Window* w : Forms::loaded()) {
    ASSERT_FALSE(names.contains(w->formName())) << w->formName().toStdString() << " loaded twice after " << at;
    names.insert(w->formName());
  }
  ASSERT_TRUE(names.contains(QStringLiteral("Form11"))) << "main menu unloaded after " << at;
  ASSERT_TRUE(Forms::anyVisible()) << "no window visible after " << at;
  // A print runs to its end within the step: its progress window does not stay behind.
  ASSERT_FALSE(names.contains(QStringLiteral("Form19")) && Forms::find(QStringLiteral("Form19"))->isVisible())
      << "print progress window left after " << at;
  ASSERT_GE(deposit::State.DepositRecordCount(), 0) << at;
  ASSERT_LE(deposit::State.DepositRecordCount(), 10) << at;
  ASSERT_GE(loan::State.LoanListCount(), 0) << at;
  ASSERT_LE(loan::State.LoanListCount(), 10) << at;
  ASSERT_GE(loan::State.LoanSelectedRow, 0) << at;
  ASSERT_LE(loan::State.LoanSelectedRow, 10) << at;
  ASSERT_FALSE(frames::tablePrintRunning()) << at;
  // A print leaves a whole file or none.
  if (QFile pdf(randomHost_.lastPdf); !randomHost_.lastPdf.isEmpty() && pdf.open(QIODevice::ReadOnly)) {
    ASSERT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF")) << "partial print " << randomHost_.lastPdf.toStdString() << " after " << at;
    pdf.close();
    pdf.remove();
  }
  // A failed or given up print leaves no temporary file, and nothing in a folder that is not there.
  const QStringList left = QDir(randomHost_.pdfFolder).entryList(QDir::Hidden | QDir::Files | QDir::System);
  for (const QString& name : left) ASSERT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString() << " left after " << at;
  ASSERT_FALSE(QFileInfo::exists(randomHost_.pdfFolder + QStringLiteral("/missing"))) << at;
}

void ProgramRandom::run(unsigned seed, int events) {
  if (const QByteArray s = qgetenv("KINRIDO_RANDOM_SEED"); !s.isEmpty()) seed = s.toUInt();
  if (const QByteArray s = qgetenv("KINRIDO_RANDOM_EVENTS"); !s.isEmpty()) events = s.toInt();
  trace_ = !qgetenv("KINRIDO_RANDOM_TRACE").isEmpty();
  const bool trace = trace_;
  random_.seed(seed);
  // The program-wide variables as a fresh process has them.
  auto freshStart = [this] {
    frames::resetProgramState();
    start();
  };
  freshStart();

  QStringList& trail = trail_;
  int starts = 1;
  int step = 0;
  for (; inputs_ < events; ++step) {
    QString action;
    if (QWidget* popup = QApplication::activePopupWidget()) {
      // A popup (the date field's calendar) takes the keys until it closes.
      static const std::vector<QString> popupKeys{"Escape", "Return", "Right", "Down", "PgUp"};
      const QString k = pick(popupKeys);
      action = QStringLiteral("popup %1 key %2").arg(popup->objectName(), k);
      press(k);  // may close and delete the popup
    } else {
      auto* window = qobject_cast<platform::Window*>(QApplication::activeWindow());
      if (!window || !window->isVisible() || !Forms::find(window->formName())) {
        // Nothing active: the user clicks on one of the visible windows.
        QString name;
        for (platform::Window* w : Forms::loaded())
          if (w->isVisible()) name = w->formName();
        window = Forms::show(name);
        settle();
        ASSERT_NE(window, nullptr) << "no window to activate after " << trail.join(QStringLiteral("; ")).toStdString();
      }
      // Now and then input is on its way while the action runs (a copy, a message box...).
      if (chance(12)) queueLater();
      // An action the window has no place for (a grid, a menu...) gives way to another.
      // The action (or input arriving during it) may close the window.
      const QString name = window->formName();
      const QPointer<platform::Window> alive = window;
      QString did = act(window);
      for (int again = 0; again < 4 && did.startsWith(QStringLiteral("no ")) && alive && !HasFatalFailure(); ++again)
        did = act(window);
      action = name + QStringLiteral(": ") + did;
    }
    if (trace) std::fprintf(stderr, "%d %s\n", step, action.toUtf8().constData());
    trail << action;
    while (trail.size() > 16) trail.removeFirst();
    const QString where = QStringLiteral("step %1 (start %2): %3").arg(step).arg(starts).arg(trail.join(QStringLiteral("; ")));
    ASSERT_FALSE(HasFatalFailure()) << where.toStdString();

    bool quit = false;
    for (const QString& e : takeEvents()) {
      if (trace) std::fprintf(stderr, "  %s\n", e.toUtf8().constData());
      quit = quit || e == QLatin1String("quit");
      ASSERT_TRUE(e.startsWith(QStringLiteral("msgbox")) || e == QLatin1String("beep") || e.startsWith(QStringLiteral("help")) ||
                  e.startsWith(QStringLiteral("printer")) || e == QLatin1String("quit"))
          << "unexpected " << e.toStdString() << " after " << where.toStdString();
    }
    ASSERT_EQ(quit, Forms::ending()) << where.toStdString();
    if (Forms::ending()) {
      // The program ended: start it again, as the user would.
      Forms::closeAll();
      settle();
      Forms::resetEnding();
      freshStart();
      ++starts;
      trail << QStringLiteral("restart");
    }
    checkInvariants(where);
    if (HasFatalFailure()) return;
  }
  std::printf("seed %u: %d input events in %d steps, %d starts\n", seed, inputs_, step, starts);
}

TEST_F(ProgramRandom, SurvivesLongRandomUse) { run(20261217, 5000); }

// Found by the run above: the settings screen or the version window, opened from a calculator
// that the user then closed from its title bar, was the last window; closing it left the
// program running with no window at all. Closing the last window ends the program.
class LastWindowClosed : public UiTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LastWindowClosed, EndsTheProgram) {
  const QString opened = QString::fromLatin1(GetParam().first);
  const QString closeButton = QString::fromLatin1(GetParam().second);
  start();
  key(QStringLiteral("1"));
  platform::Window* calculator = form(QStringLiteral("Form1"));
  ASSERT_NE(calculator, nullptr);
  auto* action = calculator->findChild<QAction*>(opened == QLatin1String("Form16") ? QStringLiteral("m14")
                                                                                   : QStringLiteral("m32"));
  ASSERT_NE(action, nullptr);
  action->trigger();
  settle();
  ASSERT_EQ(visibleWindows(), (QStringList{QStringLiteral("Form1"), opened}));

  calculator->close();
  settle();
  EXPECT_EQ(visibleWindows(), QStringList{opened});
  EXPECT_TRUE(takeEvents().isEmpty());
  EXPECT_FALSE(Forms::ending());

  click(opened, closeButton);
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("quit")});
  EXPECT_TRUE(Forms::ending());
}

INSTANTIATE_TEST_SUITE_P(SettingsAndVersion, LastWindowClosed,
                         ::testing::Values(std::pair{"Form16", "Command3"}, std::pair{"frmAbout", "cmdOK"}),
                         [](const auto& info) { return std::string(info.param.first); });

// While another window stays visible, the two close buttons do not end anything.
TEST_F(LastWindowClosed, OtherWindowVisibleKeepsTheProgram) {
  start();
  key(QStringLiteral("1"));
  platform::Window* calculator = form(QStringLiteral("Form1"));
  ASSERT_NE(calculator, nullptr);
  calculator->findChild<QAction*>(QStringLiteral("m14"))->trigger();
  settle();
  click(QStringLiteral("Form16"), QStringLiteral("Command3"));
  calculator->findChild<QAction*>(QStringLiteral("m32"))->trigger();
  settle();
  click(QStringLiteral("frmAbout"), QStringLiteral("cmdOK"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("Form1")});
  EXPECT_TRUE(takeEvents().isEmpty());
  EXPECT_FALSE(Forms::ending());
}

}  // namespace
