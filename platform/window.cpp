#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <stdexcept>

#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace platform {

namespace {

// Gives windows with key preview the first look at every key typed into them.
class KeyPreviewFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* window = qobject_cast<Window*>(static_cast<QWidget*>(watched)->window());
    if (!window || !window->keyPreview()) return false;
    const KeyStroke k = translateKey(static_cast<QKeyEvent*>(event));
    const WindowWatch still(*window);
    if (k.keyCode) window->formKeyDown(k.keyCode, k.shift);
    if (still && k.ascii) window->formKeyPress(k.ascii);
    // A key that closed or ended its window goes no further.
    return !still || Forms::ending();
  }
};

// Drops the input that reaches a window after its unload (a key or click already on its way when
// a command unloaded it): nothing runs on a window that waits for its deletion.
class UnloadedWindowInput : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride: case QEvent::Shortcut:
      case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
      case QEvent::Wheel: case QEvent::ContextMenu: case QEvent::InputMethod:
        break;
      default: return false;
    }
    // A control, a popup or a menu action: the nearest window above it.
    for (QObject* o = watched; o; o = o->parent())
      if (auto* window = qobject_cast<Window*>(o)) return window->unloaded();
    return false;
  }
};

// Remembers whether the window that lost the activation last was a dialog box (a message box,
// the printer dialog) rather than one of the program's windows. A window that becomes active
// again when such a box closes is only returning from it: that is not a new activation.
class DialogReturnWatch : public QObject {
 public:
  bool returningFromDialog = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowDeactivate && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
        returningFromDialog = qobject_cast<Window*>(w) == nullptr;
    }
    return false;
  }
};

DialogReturnWatch* dialogWatch = nullptr;

void installFilters() {
  static KeyPreviewFilter* filter = nullptr;
  if (!filter) {
    filter = new KeyPreviewFilter;
    qApp->installEventFilter(filter);
    dialogWatch = new DialogReturnWatch;
    qApp->installEventFilter(dialogWatch);
    // Installed last, so it looks first.
    qApp->installEventFilter(new UnloadedWindowInput);
  }
}

}  // namespace

Window::Window(const QString& name, QWidget* parent) : QMainWindow(parent), client_(new QWidget) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose, false);
  client_->setObjectName(name + QStringLiteral("_client"));
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);
  installFilters();
}

Window::~Window() = default;

void Window::setClientSizeTwips(int width, int height) {
  const int extra = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  setFixedSize(twipsToPixels(width), twipsToPixels(height) + extra);
}

void Window::setBackColor(std::uint32_t bgr) {
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, colorFromBgr(bgr));
  client_->setPalette(p);
}

void Window::place(QWidget* control, int left, int top, int width, int height) {
  control->setParent(client_);
  control->setGeometry(twipsRect(left, top, width, height));
  control->show();
}

void Window::formKeyDown(int, int) {}
void Window::formKeyPress(int) {}

void Window::centre() {
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->geometry();
  const QSize outer = frameGeometry().size();
  move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void Window::showEvent(QShowEvent* event) {
  if (remembersOpener_)
    if (QWidget* active = QApplication::activeWindow(); active && active != this) opener_ = active;
  if (centresOverOpener_ && opener_ && opener_->isVisible()) {
    // Shown where the user was working, never where no window manager would put it.
    const QRect over = opener_->frameGeometry();
    const QSize outer = frameGeometry().size();
    move(over.center().x() - outer.width() / 2, over.center().y() - outer.height() / 2);
  }
  QMainWindow::showEvent(event);
}

void Window::returnToOpener() {
  if (opener_ && opener_->isVisible()) {
    opener_->raise();
    opener_->activateWindow();
  }
  if (!Forms::anyVisible()) Forms::endProgram();
}

void Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (centresOnResize_) centre();
}

bool Window::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const bool handled = QMainWindow::event(event);
    const bool fromDialog = dialogWatch && dialogWatch->returningFromDialog;
    if (dialogWatch) dialogWatch->returningFromDialog = false;
    if (!fromDialog && Forms::find(formName()) == this) formActivate();
    return handled;
  }
  if (event->type() == QEvent::Show && centresOnResize_) {
    const bool handled = QMainWindow::event(event);
    centre();
    return handled;
  }
  return QMainWindow::event(event);
}

void Window::closeEvent(QCloseEvent* event) {
  // Closing through the title bar unloads the window; the program ends with its last window.
  event->ignore();
  Forms::closedByUser(this);
}

void Window::missingControl(const char* name) const {
  throw std::logic_error(QStringLiteral("%1 has no control %2 of the kind asked for").arg(formName(), QString::fromUtf8(name)).toStdString());
}

}  // namespace platform
