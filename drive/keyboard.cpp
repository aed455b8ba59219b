/*
 * Sends a key click to a window as a sequence of press and release events through Qt's window
 * key-event entry point, wrapping the key in modifier presses and releases. Pending events are
 * processed after each event, so handlers run before the next event arrives. A QPointer guards
 * every step: if processing deletes the window, the remaining events are skipped. Both public
 * overloads only work out the key and its text, then hand off to click.
 */
#include "drive/keyboard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace drive {

namespace {

// The two arrays are parallel: entry i of kModifierFlags is the flag that the key kModifierKeys[i]
// sets. click relies on this pairing and on this order.
constexpr Qt::Key kModifierKeys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta};
constexpr Qt::KeyboardModifier kModifierFlags[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                   Qt::MetaModifier};

// One key event to `window`, then the events it caused. False once the window is gone.
bool send(const QPointer<QWindow>& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
          const QString& text = {}) {
  if (!window) return false;
  qt_handleKeyEvent(window, type, key, modifiers, text);
  QCoreApplication::processEvents();
  return !window.isNull();
}

void click(QWindow* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const QPointer<QWindow> window(target);
  // Modifiers go down one by one, each carrying those already held.
  Qt::KeyboardModifiers held;
  // With Shift|Control, Shift goes down carrying no modifiers, then Control goes down carrying
  // Shift.
  for (std::size_t i = 0; i < std::size(kModifierKeys); ++i) {
    if (!(modifiers & kModifierFlags[i])) continue;
    if (!send(window, QEvent::KeyPress, kModifierKeys[i], held)) return;
    held |= kModifierFlags[i];
  }
  if (!send(window, QEvent::KeyPress, key, modifiers, text)) return;
  if (!send(window, QEvent::KeyRelease, key, modifiers, text)) return;
  // Releases run in reverse order, and each carries every modifier still held, its own included.
  // With Shift|Control, Control goes up carrying Shift|Control, then Shift goes up carrying Shift.
  for (std::size_t i = std::size(kModifierKeys); i-- > 0;) {
    if (!(modifiers & kModifierFlags[i])) continue;
    if (!send(window, QEvent::KeyRelease, kModifierKeys[i], held)) return;
    held &= ~Qt::KeyboardModifiers(kModifierFlags[i]);
  }
}

}  // namespace

void keyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // keyToAscii gives 0 for a key with no ASCII form, and that key then carries empty text.
  const char ascii = QTest::keyToAscii(key);
  click(window, key, modifiers, ascii ? QString(QLatin1Char(ascii)) : QString());
}

void keyClick(QWindow* window, char character) {
  click(window, QTest::asciiToKey(character), Qt::NoModifier, QString(QLatin1Char(character)));
}

}  // namespace drive
