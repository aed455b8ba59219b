/*
 * Gives each test its own settings folder, a fresh set of the program's windows and state, and a
 * host whose output lines are collected as events. Teardown closes the windows, resets the
 * replacement and settings seams, and fails on any message-box event the test did not take. Steps
 * drive the real windows with synthetic key and mouse input, and each is followed by settle() so
 * queued work is done before the next check. Form and control lookups add a failure and return
 * null rather than abort. The Form19 helpers cancel a print from inside the event loop while it
 * runs.
 */
#include "support/ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "app/application.h"
#include "app/calculators.h"
#include "core/replacement.h"
#include "core/settings.h"
#include "drive/keyboard.h"
#include "frames/ProgramState.h"
#include "platform/DateField.h"

void UiTest::SetUp() {
  config_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(config_->isValid());
  // Settings go under this temporary folder; settingsFolder() adds "/kinrido" to it.
  qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
  platform::Forms::resetEnding();
  // The program's own windows and nothing a previous test defined.
  platform::Forms::undefineAll();
  app::defineForms();
  frames::resetProgramState();
  // Every line the host reports is kept until takeEvents() drains it.
  host.sink = [this](const QString& line) { events_ << line; };
  platform::setHost(&host);
}

void UiTest::TearDown() {
  platform::Forms::closeAll();
  settle();
  platform::setHost(nullptr);
  // Hooks a test installed, such as a flushed callback, must not reach the next test.
  kinrido::replacementSeam() = kinrido::ReplacementSeam{};
  kinrido::settingsSeam() = kinrido::SettingsSeam{};
  for (const QString& e : events_)
    EXPECT_FALSE(e.startsWith(QStringLiteral("msgbox"))) << "message box not taken: " << e.toStdString();
}

void UiTest::start() {
  app::start();
  settle();
}

void UiTest::openFromMenu(const char* menuKey, const QString& formName) {
  start();
  key(QString::fromUtf8(menuKey));
  ASSERT_NE(form(formName), nullptr);
}

void UiTest::startAt(const QString& table, const QString& date) {
  control<platform::DateField>(table, QStringLiteral("xDate1"))->setByUser(date);
  click(table, QStringLiteral("xCmdBtn2"));
}

void UiTest::settle() {
  // Three rounds let events posted while handling others be handled too, and objects released with
  // deleteLater are destroyed before the next check.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void UiTest::key(const QString& sequence) {
  // Only the first key of the sequence is pressed; a name that does not parse fails the test.
  const QKeySequence seq = QKeySequence::fromString(sequence, QKeySequence::PortableText);
  ASSERT_FALSE(seq.isEmpty()) << sequence.toStdString();
  QWindow* target = QGuiApplication::focusWindow();
  if (!target && QApplication::activeWindow()) target = QApplication::activeWindow()->windowHandle();
  ASSERT_NE(target, nullptr) << "no active window for " << sequence.toStdString();
  drive::keyClick(target, seq[0].key(), seq[0].keyboardModifiers());
  settle();
}

void UiTest::type(const QString& text) {
  for (QChar c : text) {
    QWindow* target = QGuiApplication::focusWindow();
    if (!target && QApplication::activeWindow()) target = QApplication::activeWindow()->windowHandle();
    ASSERT_NE(target, nullptr);
    drive::keyClick(target, static_cast<char>(c.unicode()));
    settle();
  }
}

void UiTest::click(QWidget* c) {
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
  QWidget* top = c->window();
  // The click goes to the top-level window at the control's centre, mapped into that window's
  // coordinates; a hidden control fails instead.
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, c->mapTo(top, c->rect().center()));
  settle();
}

void UiTest::click(const QString& f, const QString& name) { click(control(f, name)); }

// Row and column pairs are grid cells: press on the first, move and release on the second.
void UiTest::dragSelect(platform::Grid* grid, int row, int col, int rowSel, int colSel) {
  QWidget* target = grid->mouseTarget();
  const QPoint from = grid->cellCenter(row, col);
  QTest::mousePress(target, Qt::LeftButton, {}, from);
  const QPoint to = grid->cellCenter(rowSel, colSel);
  QTest::mouseMove(target, to);
  QTest::mouseRelease(target, Qt::LeftButton, {}, to);
  settle();
}

platform::Window* UiTest::form(const QString& name) const { return platform::Forms::find(name); }

QWidget* UiTest::control(const QString& f, const QString& name) const {
  platform::Window* w = form(f);
  if (!w) {
    ADD_FAILURE() << f.toStdString() << " is not loaded";
    return nullptr;
  }
  QWidget* c = w->findChild<QWidget*>(name);
  if (!c) ADD_FAILURE() << "no control " << f.toStdString() << "." << name.toStdString();
  return c;
}

QString UiTest::caption(const QString& f, const QString& name) const {
  QWidget* c = control(f, name);
  if (!c) return {};
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
  // Other controls answer through their "text" property, which is empty when they have none.
  return c->property("text").toString();
}

void UiTest::whenProgressShows(bool& shown, std::function<void(platform::Window*)> action) {
  // Runs at the event loop's next turn, for example inside a loop the print starts; `shown` is
  // held by reference, so the caller's flag must outlive the timer.
  QTimer::singleShot(0, [this, &shown, action] {
    platform::Window* f = form(QStringLiteral("Form19"));
    shown = f != nullptr && f->isVisible();
    if (f) action(f);
  });
}

void UiTest::cancelPrintAtNextTurn(bool& shown) {
  whenProgressShows(shown, [this](platform::Window*) { click(QStringLiteral("Form19"), QStringLiteral("Command1")); });
}

std::unique_ptr<QTimer> UiTest::cancelPrintOnceProgressLoads(bool& shown) {
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  // Fires on every turn until Form19 is loaded, then stops and clicks Command1; dropping the
  // returned timer ends the polling.
  QObject::connect(timer, &QTimer::timeout, [this, timer, &shown] {
    if (auto* f = form(QStringLiteral("Form19"))) {
      timer->stop();
      shown = f->isVisible();
      click(QStringLiteral("Form19"), QStringLiteral("Command1"));
    }
  });
  timer->start(0);
  return poll;
}

QStringList UiTest::takeEvents() {
  // Clearing keeps TearDown from failing on message boxes the test has already checked.
  QStringList e = events_;
  events_.clear();
  return e;
}

QStringList UiTest::visibleWindows() const {
  QStringList names;
  for (platform::Window* w : platform::Forms::loaded())
    if (w->isVisible()) names << w->formName();
  return names;
}

std::string UiTest::settingsFolder() const { return (config_->path() + QStringLiteral("/kinrido")).toStdString(); }

// Columns from `from` up to, not including, `to`.
QStringList gridCells(const platform::Grid* grid, int row, int from, int to) {
  QStringList cells;
  for (int c = from; c < to; ++c) cells << grid->textMatrix(row, c);
  return cells;
}
