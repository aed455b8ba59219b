/*
 * Keeps a registry of named window factories, a list of loaded windows in creation order, and one
 * ending flag, all held in this file's statics. load builds a window from its factory, lists it,
 * runs its formLoad and then looks it up again; show loads and then shows, unless the program is
 * ending. unload and closeAll take windows off the list, mark them unloaded and leave deletion to
 * deleteLater, which is what WindowWatch checks. closedByUser ends the program once no listed
 * window is visible, and endProgram reaches the host only once until resetEnding.
 */
#include "platform/forms.h"

#include <QHash>
#include <algorithm>

#include "platform/host.h"
#include "platform/window.h"

namespace platform {

namespace {

// A function-local static, so the registry exists before the first define call, whatever order
// statics are initialised in.
QHash<QString, Forms::Factory>& factories() {
  static QHash<QString, Forms::Factory> f;
  return f;
}

std::vector<Window*>& windows() {
  static std::vector<Window*> w;
  return w;
}

// Set by endProgram and cleared only by resetEnding; while it is set, show neither loads nor shows
// anything.
bool endingFlag = false;

}  // namespace

// Defining a name again replaces its factory; a window already loaded under that name stays as it
// is.
void Forms::define(const QString& name, Factory factory) { factories()[name] = std::move(factory); }

void Forms::undefineAll() { factories().clear(); }

Window* Forms::find(const QString& name) {
  for (Window* w : windows())
    if (w->formName() == name) return w;
  return nullptr;
}

QStringList Forms::defined() {
  QStringList names = factories().keys();
  names.sort();
  return names;
}

const std::vector<Window*>& Forms::loaded() { return windows(); }

// A loaded window is returned without running formLoad again, and an undefined name gives nullptr.
// The window is listed before formLoad, so find sees it during its own load.
Window* Forms::load(const QString& name) {
  if (Window* w = find(name)) return w;
  auto it = factories().find(name);
  if (it == factories().end()) return nullptr;
  Window* w = it.value()();
  windows().push_back(w);
  w->formLoad();
  return find(name);  // the load may have unloaded it again
}

Window* Forms::show(const QString& name) {
  if (endingFlag) return nullptr;
  Window* w = load(name);
  // Checked again after load because formLoad may end the program; the window is then returned
  // loaded but not shown.
  if (!w || endingFlag) return w;
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void Forms::hide(const QString& name) {
  if (Window* w = find(name)) w->hide();
}

void Forms::unload(const QString& name) {
  Window* w = find(name);
  if (!w) return;
  auto& list = windows();
  // Taken off the list first, so find and anyVisible no longer count it. unloaded_ tells
  // WindowWatch before deleteLater frees the window back in the event loop.
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  w->unloaded_ = true;
  w->hide();
  w->deleteLater();
}

bool Forms::anyVisible() {
  return std::any_of(windows().begin(), windows().end(), [](Window* w) { return w->isVisible(); });
}

void Forms::closedByUser(Window* window) {
  if (window->closeRule() == Window::CloseRule::Hide) window->hide();
  else unload(window->formName());
  // Runs after the close rule has hidden or unloaded the window, so the closed window itself no
  // longer counts as visible.
  if (!anyVisible()) endProgram();
}

void Forms::endProgram() {
  if (endingFlag) return;
  endingFlag = true;
  host().endProgram();
}

bool Forms::ending() { return endingFlag; }

void Forms::closeAll() {
  // A copy is walked because the list is emptied first, before any window is hidden.
  auto list = windows();
  windows().clear();
  for (Window* w : list) {
    w->unloaded_ = true;
    w->hide();
    w->deleteLater();
  }
}

void Forms::resetEnding() { endingFlag = false; }

WindowWatch::WindowWatch(const QWidget& widget) : window_(widget.window()) {}

// A watched widget whose window is not a Window counts as there for as long as it exists.
bool WindowWatch::stillThere() const {
  if (!window_) return false;
  const auto* w = qobject_cast<const Window*>(window_.data());
  return !w || !w->unloaded();
}

}  // namespace platform
