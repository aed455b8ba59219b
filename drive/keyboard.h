// Keys sent to a window as a keyboard sends them, for the scenario driver and the window tests.
#pragma once

#include <QString>
#include <Qt>

class QWindow;

namespace drive {

// Presses and releases `key` with `modifiers` on `window`: each modifier down, the key down and
// up, the modifiers up, with pending events processed after each. The window routes the key to
// its focus widget. Input processed meanwhile may delete the window (a queued command, a deferred
// delete): the rest of the key is then dropped, as a keyboard's events for a closed window go
// nowhere.
void keyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A printable ASCII character: its key, carrying the character as its text.
void keyClick(QWindow* window, char character);

}  // namespace drive
