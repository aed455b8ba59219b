// kinrido-drive: runs the real program offscreen from a script on standard input and writes a
// transcript to standard output. Input goes through Qt's event system as a user's would.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QWindow>
#include <cstdio>
#include <iostream>
#include <functional>
#include <string>
#include <utility>

#include "app/application.h"
#include "core/numbers.h"
#include "drive/keyboard.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/scripted_host.h"
#include "platform/toolbar.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace {

using platform::ScriptedHost;

ScriptedHost* theHost = nullptr;
ScriptedHost& host() { return *theHost; }

void out(const QString& line) {
  std::fputs(line.toUtf8().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A command that cannot be carried out: reported as "error: MESSAGE", and the driver ends with
// status 2.
struct DriverError {
  QString message;
};

[[noreturn]] void fail(const QString& message) { throw DriverError{message}; }

// A whole number argument.
int number(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  if (!ok) fail(QStringLiteral("%1 is not a number").arg(text));
  return n;
}

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

platform::Window* formNamed(const QString& name) {
  platform::Window* w = platform::Forms::find(name);
  if (!w) fail(QStringLiteral("window %1 is not loaded").arg(name));
  return w;
}

// FORM.CONTROL: the control, or the window itself when CONTROL is the form's own name.
QWidget* controlNamed(const QString& path) {
  const int dot = path.indexOf(QLatin1Char('.'));
  if (dot < 0) return formNamed(path);
  platform::Window* w = formNamed(path.left(dot));
  const QString name = path.mid(dot + 1);
  if (name == w->formName()) return w;
  QWidget* c = w->findChild<QWidget*>(name);
  if (!c) fail(QStringLiteral("no control %1").arg(path));
  return c;
}

QWindow* keyboardWindow() {
  if (QWindow* w = QGuiApplication::focusWindow()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w->windowHandle();
  fail(QStringLiteral("no active window"));
}

void sendKey(const QString& name) {
  const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
  if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown) fail(QStringLiteral("unknown key %1").arg(name));
  const QKeyCombination combo = seq[0];
  drive::keyClick(keyboardWindow(), combo.key(), combo.keyboardModifiers());
}

void typeText(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() > 126 || c.unicode() < 32) fail(QStringLiteral("cannot type %1").arg(c));
    drive::keyClick(keyboardWindow(), static_cast<char>(c.unicode()));
    settle();
  }
}

void clickWidget(QWidget* w) {
  if (!w->isVisible()) fail(QStringLiteral("%1 is not visible").arg(w->objectName()));
  QWidget* top = w->window();
  const QPoint inWindow = w->mapTo(top, w->rect().center());
  if (QWindow* handle = top->windowHandle()) QTest::mouseClick(handle, Qt::LeftButton, {}, inWindow);
  else QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString hexColor(std::uint32_t bgr) {
  return QStringLiteral("&H%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper().replace(QStringLiteral("&h"), QStringLiteral("&H"));
}

// The text a control shows, empty for one without text.
QString shownText(QWidget* c) {
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
  return QString();
}

QString property(QWidget* c, const QString& prop) {
  if (prop == QLatin1String("visible")) {
    const bool on = qobject_cast<platform::Window*>(c) ? c->isVisible() : !c->isHidden();
    return on ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (prop == QLatin1String("enabled")) return c->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
  if (prop == QLatin1String("backcolor")) {
    if (auto* b = qobject_cast<platform::KitButton*>(c)) return hexColor(b->backColor());
    if (auto* l = qobject_cast<platform::Label*>(c)) return hexColor(l->backColor());
    QVariant v = c->property("backColor");
    if (v.isValid()) return hexColor(v.toUInt());
    fail(QStringLiteral("%1 has no back colour").arg(c->objectName()));
  }
  if (prop == QLatin1String("caption") || prop == QLatin1String("text")) {
    if (auto* w = qobject_cast<platform::Window*>(c)) return w->windowTitle();
    if (prop == QLatin1String("text")) {
      if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
      if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentText();
      QVariant v = c->property("displayText");
      if (v.isValid()) return v.toString();
    }
    QVariant v = c->property("caption");
    if (!v.isValid()) v = c->property("text");
    if (!v.isValid()) v = c->property("currentText");
    if (v.isValid()) return v.toString();
    fail(QStringLiteral("%1 has no %2").arg(c->objectName(), prop));
  }
  fail(QStringLiteral("unknown property %1").arg(prop));
}

platform::Grid* gridNamed(const QString& path) {
  auto* g = qobject_cast<platform::Grid*>(controlNamed(path));
  if (!g) fail(QStringLiteral("%1 is not a grid").arg(path));
  return g;
}

// The cell ROW COL of a grid, which must lie inside it.
QPoint cellOf(platform::Grid* g, const QString& row, const QString& col) {
  const int r = number(row), c = number(col);
  if (r < 0 || r >= g->rows() || c < 0 || c >= g->cols())
    fail(QStringLiteral("cell %1,%2 is outside %3 (%4 rows, %5 columns)")
             .arg(r).arg(c).arg(g->objectName()).arg(g->rows()).arg(g->cols()));
  return QPoint(c, r);
}

// Carries out one script command. Throws DriverError when it cannot.
void execute(const QString& line) {
  const int space = line.indexOf(QLatin1Char(' '));
  const QString cmd = space < 0 ? line : line.left(space);
  const QString rest = space < 0 ? QString() : line.mid(space + 1);
  const QStringList args = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);

  if (cmd == QLatin1String("start")) {
    app::start();
  } else if (cmd == QLatin1String("key")) {
    sendKey(rest.trimmed());
  } else if (cmd == QLatin1String("type")) {
    typeText(rest);
  } else if (cmd == QLatin1String("click")) {
    clickWidget(controlNamed(rest.trimmed()));
  } else if (cmd == QLatin1String("menu")) {
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0) fail(QStringLiteral("menu FORM.ITEM"));
    platform::Window* w = formNamed(rest.left(dot));
    auto* action = w->findChild<QAction*>(rest.mid(dot + 1).trimmed());
    if (!action) fail(QStringLiteral("no menu item %1").arg(rest));
    if (!action->isEnabled()) fail(QStringLiteral("menu item %1 is disabled").arg(rest));
    action->trigger();
  } else if (cmd == QLatin1String("toolbar")) {
    if (args.size() != 2) fail(QStringLiteral("toolbar FORM N"));
    auto* bar = formNamed(args[0])->findChild<platform::Toolbar*>();
    if (!bar) fail(QStringLiteral("%1 has no toolbar").arg(args[0]));
    QWidget* item = bar->itemWidget(number(args[1]));
    if (!item) fail(QStringLiteral("no toolbar button %1").arg(args[1]));
    clickWidget(item);
  } else if (cmd == QLatin1String("select")) {
    if (args.size() != 5) fail(QStringLiteral("select FORM.GRID ROW COL ROWSEL COLSEL"));
    platform::Grid* g = gridNamed(args[0]);
    QWidget* target = g->mouseTarget();
    const QPoint first = cellOf(g, args[1], args[2]);
    const QPoint last = cellOf(g, args[3], args[4]);
    // Each cell's place is taken just before the mouse goes there: bringing the last cell into
    // view scrolls the grid, as a drag past its edge does, while the button is held.
    QTest::mousePress(target, Qt::LeftButton, {}, g->cellCenter(first.y(), first.x()));
    const QPoint to = g->cellCenter(last.y(), last.x());
    QTest::mouseMove(target, to);
    QTest::mouseRelease(target, Qt::LeftButton, {}, to);
  } else if (cmd == QLatin1String("wait")) {
    QTest::qWait(number(args.value(0)));
  } else if (cmd == QLatin1String("answer")) {
    platform::MsgResult r;
    if (!ScriptedHost::parseAnswer(rest.trimmed(), r)) fail(QStringLiteral("unknown answer %1").arg(rest));
    host().queueAnswer(r);
  } else if (cmd == QLatin1String("printer")) {
    host().queuePrinter(rest.trimmed() == QLatin1String("cancel") ? QString() : rest.trimmed());
  } else if (cmd == QLatin1String("set")) {
    const int sp = rest.indexOf(QLatin1Char(' '));
    QWidget* c = controlNamed(sp < 0 ? rest : rest.left(sp));
    const QString text = sp < 0 ? QString() : rest.mid(sp + 1);
    if (!QMetaObject::invokeMethod(c, "setByUser", Q_ARG(QString, text))) {
      if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
      } else if (auto* b = qobject_cast<QComboBox*>(c)) {
        const int i = b->findText(text);
        if (i < 0) fail(QStringLiteral("%1 has no item %2").arg(c->objectName(), text));
        b->setCurrentIndex(i);
        emit b->activated(i);
      } else {
        fail(QStringLiteral("%1 is not editable").arg(c->objectName()));
      }
    }
  } else if (cmd == QLatin1String("windows")) {
    settle();
    for (platform::Window* w : platform::Forms::loaded()) {
      QString l = QStringLiteral("window %1 %2").arg(w->formName(), w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
      if (QApplication::activeWindow() == w) l += QStringLiteral(" active");
      out(l);
    }
  } else if (cmd == QLatin1String("get")) {
    if (args.isEmpty()) fail(QStringLiteral("get FORM.CONTROL [PROPERTY]"));
    const QString prop = args.value(1, QStringLiteral("caption")).toLower();
    out(QStringLiteral("%1.%2 = %3").arg(args[0], prop, ScriptedHost::quoted(property(controlNamed(args[0]), prop))));
  } else if (cmd == QLatin1String("grid")) {
    platform::Grid* g = gridNamed(rest.trimmed());
    for (int r = 0; r < g->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < g->cols(); ++c) cells << ScriptedHost::quoted(g->textMatrix(r, c));
      out(QStringLiteral("row %1: %2").arg(r).arg(cells.join(QLatin1Char('\t'))));
    }
  } else if (cmd == QLatin1String("controls")) {
    // controls FORM: every named control of the window's client area in creation order, with
    // its class, its place in twips in the client area, whether it shows, and its caption; a
    // grid adds its column widths and headings.
    settle();
    platform::Window* w = formNamed(rest.trimmed());
    QWidget* client = w->client();
    for (QWidget* c : client->findChildren<QWidget*>()) {
      if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
      const QRect r(c->mapTo(client, QPoint(0, 0)), c->size());
      QString l = QStringLiteral("control %1 %2 %3 %4 %5 %6 %7 %8")
                      .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()))
                      .arg(platform::pixelsToTwips(r.left()))
                      .arg(platform::pixelsToTwips(r.top()))
                      .arg(platform::pixelsToTwips(r.width()))
                      .arg(platform::pixelsToTwips(r.height()))
                      .arg(c->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), ScriptedHost::quoted(shownText(c)));
      out(l);
      if (auto* g = qobject_cast<platform::Grid*>(c)) {
        QStringList columns;
        for (int col = 0; col < g->cols(); ++col)
          columns << QStringLiteral("%1 %2").arg(g->colWidthTwips(col)).arg(ScriptedHost::quoted(g->textMatrix(0, col)));
        out(QStringLiteral("  columns %1").arg(columns.join(QStringLiteral(" | "))));
      }
    }
  } else if (cmd == QLatin1String("show")) {
    // show FORM: shows a window as the program does (the print progress window, for a picture).
    if (args.size() != 1 || !platform::Forms::show(args[0])) fail(QStringLiteral("cannot show %1").arg(rest));
  } else if (cmd == QLatin1String("screenshot")) {
    // screenshot FORM PATH: the window's image as a PNG (or any format the name's suffix says).
    if (args.size() != 2) fail(QStringLiteral("screenshot FORM PATH"));
    settle();
    if (!formNamed(args[0])->grab().save(args[1])) fail(QStringLiteral("cannot write %1").arg(args[1]));
  } else if (cmd == QLatin1String("close")) {
    // close FORM: the close button of the window's title bar.
    platform::Window* w = formNamed(rest.trimmed());
    if (!w->isVisible()) fail(QStringLiteral("%1 is not visible").arg(rest.trimmed()));
    w->close();
  } else if (cmd == QLatin1String("exists")) {
    // exists PATH: whether a file (a print, say) is there, relative to the working folder.
    if (rest.trimmed().isEmpty()) fail(QStringLiteral("exists PATH"));
    out(QStringLiteral("exists %1 = %2").arg(ScriptedHost::quoted(rest.trimmed()),
                                              QFileInfo::exists(rest.trimmed()) ? QStringLiteral("1") : QStringLiteral("0")));
  } else if (cmd == QLatin1String("clipboard")) {
    out(QStringLiteral("clipboard = %1").arg(ScriptedHost::quoted(QGuiApplication::clipboard()->text())));
  } else {
    fail(QStringLiteral("unknown command %1").arg(cmd));
  }
}

// Carries out one command and reports what stopped it: false after an "error: ..." line. No
// exception leaves it.
bool attempt(const QString& line, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const DriverError& e) {
    out(QStringLiteral("error: ") + e.message);
  } catch (const kinrido::RuntimeError& e) {
    out(QStringLiteral("error: run-time error %1 in %2").arg(e.number()).arg(line));
  } catch (const std::exception& e) {
    out(QStringLiteral("error: %1 in %2").arg(QString::fromLocal8Bit(e.what()), line));
  } catch (...) {
    out(QStringLiteral("error: unexpected failure in %1").arg(line));
  }
  return false;
}

// Commands given with "later": each is posted when the next command starts and carried out by
// the next event processing, wherever that happens (inside a print, a copy or a message box, or
// after the command).
QStringList waiting;
bool laterFailed = false;

void postWaiting() {
  for (const QString& command : std::exchange(waiting, {})) {
    QMetaObject::invokeMethod(
        qApp,
        [command] {
          if (laterFailed || host().ended()) return;
          out(QStringLiteral("later ") + command);
          if (!attempt(command, [&] { execute(command); })) laterFailed = true;
        },
        Qt::QueuedConnection);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  app::setUpApplication(application);

  ScriptedHost scripted;
  scripted.sink = out;
  platform::setHost(&scripted);
  theHost = &scripted;

  std::string raw;
  while (!scripted.ended() && std::getline(std::cin, raw)) {
    const QString line = QString::fromUtf8(raw.c_str()).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1String("later ")) || line == QLatin1String("later")) {
      const QString command = line.mid(5).trimmed();
      if (command.isEmpty()) {
        out(QStringLiteral("error: later COMMAND"));
        return 2;
      }
      waiting << command;
      continue;
    }
    postWaiting();
    if (!attempt(line, [&] {
          execute(line);
          settle();
        }) ||
        laterFailed)
      return 2;
  }
  // Commands still waiting get the last event processing.
  postWaiting();
  if (!attempt(QStringLiteral("the end of the script"), settle) || laterFailed) return 2;
  return 0;
}
