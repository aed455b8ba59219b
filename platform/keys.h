// Keys as the screens' handlers see them: a key-down code for every key (F1 = 112, Home = 36,
// Delete = 46, ...) and, for keys that type a character, the character's code (Enter 13, Esc 27,
// Backspace 8, digits 48 to 57, ...).
#pragma once

class QKeyEvent;

namespace platform {

namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kHome = 36;
constexpr int kDelete = 46;
constexpr int kPlus = 43;      // the character "+"
constexpr int kAsterisk = 42;  // the character "*"
constexpr int kEquals = 61;    // the character "="
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF3 = 114;
constexpr int kF4 = 115;
constexpr int kF5 = 116;
constexpr int kF6 = 117;
constexpr int kF7 = 118;
constexpr int kF8 = 119;
constexpr int kF9 = 120;
constexpr int kF10 = 121;
constexpr int kF11 = 122;
constexpr int kF12 = 123;
}  // namespace key

struct KeyStroke {
  int keyCode = 0;  // 0 when the key has no code of its own (modifier keys)
  int shift = 0;    // 1 Shift, 2 Ctrl, 4 Alt
  int ascii = 0;    // 0 when the key types no character
};

KeyStroke translateKey(const QKeyEvent* event);

}  // namespace platform
