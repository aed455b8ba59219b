/*
 * Turns a Qt key event into the key-down code, modifier bits and typed character that the screens'
 * handlers expect. The key code comes from Qt key ranges and a table, the bits from the event's
 * modifiers, and the character from fixed control codes for four keys or else from the event's
 * text. With Ctrl or Alt held, the character stays 0.
 */
#include "platform/keys.h"

#include <QKeyEvent>

namespace platform {

KeyStroke translateKey(const QKeyEvent* event) {
  KeyStroke k;
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::ShiftModifier) k.shift |= 1;
  if (mods & Qt::ControlModifier) k.shift |= 2;
  if (mods & Qt::AltModifier) k.shift |= 4;
  const bool keypad = mods & Qt::KeypadModifier;
  const int q = event->key();

  // Keypad digits take codes 96 to 105, so keypad 5 gives 101; top-row digits keep Qt's value, 48
  // to 57. Letters keep Qt's value, the uppercase code 65 to 90, whatever case was typed; F1 to
  // F24 become 112 to 135.
  if (q >= Qt::Key_0 && q <= Qt::Key_9) k.keyCode = keypad ? 96 + (q - Qt::Key_0) : q;
  else if (q >= Qt::Key_A && q <= Qt::Key_Z) k.keyCode = q;
  else if (q >= Qt::Key_F1 && q <= Qt::Key_F24) k.keyCode = 112 + (q - Qt::Key_F1);
  else {
    switch (q) {
      case Qt::Key_Backspace: k.keyCode = 8; break;
      case Qt::Key_Tab: case Qt::Key_Backtab: k.keyCode = 9; break;
      case Qt::Key_Return: case Qt::Key_Enter: k.keyCode = 13; break;
      case Qt::Key_Shift: k.keyCode = 16; break;
      case Qt::Key_Control: k.keyCode = 17; break;
      case Qt::Key_Alt: k.keyCode = 18; break;
      case Qt::Key_Escape: k.keyCode = 27; break;
      case Qt::Key_Space: k.keyCode = 32; break;
      case Qt::Key_PageUp: k.keyCode = 33; break;
      case Qt::Key_PageDown: k.keyCode = 34; break;
      case Qt::Key_End: k.keyCode = 35; break;
      case Qt::Key_Home: k.keyCode = 36; break;
      case Qt::Key_Left: k.keyCode = 37; break;
      case Qt::Key_Up: k.keyCode = 38; break;
      case Qt::Key_Right: k.keyCode = 39; break;
      case Qt::Key_Down: k.keyCode = 40; break;
      case Qt::Key_Insert: k.keyCode = 45; break;
      case Qt::Key_Delete: k.keyCode = 46; break;
      case Qt::Key_Asterisk: k.keyCode = 106; break;
      // Plus, minus, period and slash get keypad codes only with the keypad modifier; otherwise
      // they share main-keyboard codes, Plus with Equal at 187.
      case Qt::Key_Plus: k.keyCode = keypad ? 107 : 187; break;
      case Qt::Key_Equal: k.keyCode = 187; break;
      case Qt::Key_Minus: k.keyCode = keypad ? 109 : 189; break;
      case Qt::Key_Period: k.keyCode = keypad ? 110 : 190; break;
      case Qt::Key_Slash: k.keyCode = keypad ? 111 : 191; break;
      case Qt::Key_Comma: k.keyCode = 188; break;
      // Any unlisted key, such as Caps Lock, gets 0.
      default: k.keyCode = 0; break;
    }
  }

  // The typed character: Enter, Esc and Backspace have their control codes; other keys their
  // printable ASCII text. Ctrl and Alt combinations belong to menus and type nothing.
  if (k.shift & 6) return k;
  // Tab types 9 here; Backtab is not listed and goes through the text check below.
  switch (q) {
    case Qt::Key_Return: case Qt::Key_Enter: k.ascii = 13; return k;
    case Qt::Key_Escape: k.ascii = 27; return k;
    case Qt::Key_Backspace: k.ascii = 8; return k;
    case Qt::Key_Tab: k.ascii = 9; return k;
    default: break;
  }
  const QString text = event->text();
  // Only a single character from space to tilde, codes 32 to 126, counts; a non-ASCII character
  // leaves ascii at 0.
  if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127)
    k.ascii = text[0].unicode();
  return k;
}

}  // namespace platform
