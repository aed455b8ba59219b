// The frame of every calculator screen: an on-screen keypad, a focus holder through which the
// keyboard reaches the screen, entry fields of which one is active, a blinking cursor bar under
// the active field, kind buttons, result fields, the record list, and the key table. A screen
// states its parameters as data (CalculatorParams: field table, Esc and Enter orders, kind
// cycle, control names, layout), fills its key table, and writes only its own calculation and
// the hooks it needs (checks before the calculation, its own Enter step for a field, its own
// load); its extra buttons it wires with onClick.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/numbers.h"
#include "frames/ControlTable.h"
#include "frames/RecordList.h"
#include "platform/window.h"

class QTimer;

namespace platform {
class KitButton;
class Label;
class Shape;
class Toolbar;
}  // namespace platform

namespace frames {

// The variable that receives an entry field's value at each calculation; its type is the
// field's value type (currency number, double, 16-bit integer).
using ValueVariable = std::variant<kinrido::Currency*, double*, std::int16_t*>;

struct EntryField {
  char letter;             // 'A', 'B', ...
  const char* entryLabel;  // label that shows the typed characters
  const char* cursorBar;   // bar shown under the field while it is active
  int advanceLength;       // EntryLength at which the field hands on to the next; 0: never
  int fieldLimit;          // largest EntryLength the field takes; 0: no limit
  bool takesPoint;         // takes one "．"
  ValueVariable value;
};

// One kind of calculation with its button, and the period unit it shows (nullptr: none).
struct KindChoice {
  char kind;
  const char* button;
  const char* unitCaption;
};

// A keypad button and the key it stands for: a key press (character code) or a key down.
struct KeypadKey {
  const char* button;
  bool keyDown;
  int code;
};

// "1" to "9", "0", "・", "Ret", "AC", "C", "BS", "＝" on Command1 to Command16.
extern const std::array<KeypadKey, 16> kKeypad;

// The keypad's rows of a layout: its grey panel Shape3, then the keys in four rows of 7 8 9 AC,
// 4 5 6 C, 1 2 3 BS, 0 ・ Ret, with "7" at (left, top) and "＝" at (equalsLeft, equalsTop), twips.
std::vector<ControlSpec> keypadLayout(int left, int top, int equalsLeft, int equalsTop);

// A screen's layout assembled from parts in order (later rows lie on top of earlier ones).
std::vector<ControlSpec> joinLayout(std::initializer_list<std::span<const ControlSpec>> parts);

// What a non-character key does on the screen.
struct KeyBinding {
  int keyCode;
  std::function<void()> action;
};

// The screen's state. It belongs to the screen, not to its window, and outlives unloading; the
// load resets it.
struct CalculatorState {
  char ActiveField = 0;
  std::vector<int> EntryLength;
  char BlinkPhase = 0;
  char Kind = 0;  // the chosen kind (CalcKind on the deposit calculator)
  char RecordSwitch = 0;
};

struct CalculatorParams {
  int ClientWidth = 9375;
  int ClientHeight = 6315;
  std::uint32_t BackColor = kDefaultColor;
  double FontPoints = 9.75;  // the window's "ＭＳ ゴシック"
  std::vector<ControlSpec> Layout;

  std::vector<EntryField> FieldTable;
  // For each field in table order, the letter of the field that Esc makes active, and the one
  // that Enter makes active ('=': Enter starts the calculation).
  std::string EscOrder;
  std::string EnterOrder;
  std::vector<KindChoice> KindCycle;
  const char* KindUnitLabel = nullptr;  // shows the chosen kind's unit
  const char* FocusHolder = nullptr;
  std::span<const KeypadKey> Keypad = kKeypad;
  std::vector<const char*> ResultFields;
  const char* Timer = "Timer1";
  int BlinkInterval = 300;  // ms
  const char* Toolbar = "Toolbar1";

  // Titles of the error boxes of the handlers' run-time error traps.
  const char* KeyPressErrorTitle = "エラーメッセージ";
  const char* KeyDownErrorTitle = "エラーメッセージ";
  const char* LoadErrorTitle = "エラーメッセージ";

  std::optional<RecordListParams> RecordList;
};

class CalculatorScreen : public platform::Window {
  Q_OBJECT

 public:
  // Builds the controls of params.Layout and wires the focus holder, keypad, entry labels, kind
  // buttons, timer and record list. `state` is the screen's own (a program-wide object).
  CalculatorScreen(const QString& name, const QString& caption, const CalculatorParams& params,
                   CalculatorState& state);
  ~CalculatorScreen() override;

  // Handlers. The focus holder passes its keys to the two key handlers; the keypad calls them
  // as if its keys had been typed.
  void formLoad() override;
  void formActivate() override;
  void formKeyDown(int keyCode, int shift) override;
  void formKeyPress(int ascii) override;

  // Operations for key tables and the screens' own handlers.
  void giveFocusToHolder();
  void allClear();          // Home, "AC": entries, results, lengths and values emptied; field A
  void clearActiveField();  // Delete, "C"
  void clearField(char letter);
  void clearEntries();  // every entry emptied (a refused calculation)
  void clearResults();
  void setActiveField(char letter);
  void chooseKind(char kind);  // a kind button: that kind, its colours and unit; results emptied
  void stepKind();             // "+": the next kind of the cycle
  // Checks, values read from the fields, the calculation; then field A is active. False when a
  // check failed. A value that does not fit its type raises overflow (6).
  bool calculationTrigger();
  void blink();  // one tick of the cursor timer
  void showMainMenu(bool unloadSelf);
  void endProgram();
  // Wires a button of the screen: a click gives the focus back to the holder, then acts.
  void onClick(const char* button, std::function<void()> action);

  char activeField() const { return state_.ActiveField; }
  QString entryText(char letter) const;
  int entryLength(char letter) const;
  platform::Label* label(const char* name) const;
  platform::KitButton* button(const char* name) const;
  platform::KitButton* focusHolder() const { return focusHolder_; }
  RecordList* records() const { return records_; }
  // The toolbar strip along the top; the screen-commands frame gives it its buttons.
  platform::Toolbar* toolbar() const { return toolbar_; }
  const CalculatorParams& params() const { return params_; }
  CalculatorState& state() const { return state_; }

 protected:
  // The screen's calculation (run by Enter in the last field and by "=").
  virtual void calculate() = 0;
  // Checks run before the values are read; false stops the calculation.
  virtual bool checksPass() { return true; }
  // A field's own Enter step; true when the screen handled Enter for that field.
  virtual bool enterStep(char letter) {
    (void)letter;
    return false;
  }
  // The screen's own part of the load, after the frame's state reset and before the focus and
  // the grid set-up.
  virtual void screenLoad() {}

  // Key-down actions by key code (Home, Delete, function keys).
  std::vector<KeyBinding> keyTable;

 private:
  int fieldIndex(char letter) const;
  void fieldStep(int ascii);
  void enter(int field);
  void readValues();
  void setKindColours(char kind, bool all, char previous);

  CalculatorParams params_;
  CalculatorState& state_;
  platform::KitButton* focusHolder_ = nullptr;
  std::vector<platform::Label*> entryLabels_;
  std::vector<QWidget*> cursorBars_;
  platform::Toolbar* toolbar_ = nullptr;
  QTimer* timer_ = nullptr;
  RecordList* records_ = nullptr;
};

}  // namespace frames
