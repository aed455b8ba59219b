// The frame of every calculator screen: an on-screen keypad, a focus holder through which the
// keyboard reaches the screen, entry fields of which one is active, a blinking cursor bar under
// the active field (and a prompt line that follows it), kind buttons, result fields, the record
// list, and the key tables. A screen states its parameters as data (CalculatorParameters: field
// table in Esc and Enter order, kind cycle, control names, layout, which steps its load takes,
// how a refusal looks, the calculation's error trap), fills its key tables, and writes only its
// own calculation and the hooks it needs (checks before the calculation and a guard after the
// values are read, its own step when a field is full or confirmed, when the kind changes and at
// all clear, its own load); its extra buttons it wires with onClick.
//
// Keys: a key-down runs the screen's keyTable first, then the record list's keys, then the
// frame's defaults (Home all clear, Delete clear the active field, F1 and F10 by the screen's
// commands). A character runs Esc (the previous field by EscOrder), then the screen's
// characterKeys ("=" calculates and "+" steps the kind unless the screen says otherwise), then
// the field step of the active field.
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
#include "frames/commands.h"
#include "frames/messages.h"
#include "platform/window.h"

class QTimer;

namespace platform {
class KitButton;
class Label;
class Shape;
}  // namespace platform

namespace frames {

// The variable that receives an entry field's value at each calculation; its type is the
// field's value type (currency number, double, 16-bit integer). None for a screen whose
// calculation reads its fields itself.
using ValueVariable = std::variant<std::monostate, kinrido::Currency*, double*, std::int16_t*>;

// A field's largest EntryLength: a number, or a function of the screen's state; 0: no limit.
class FieldLimit {
 public:
  constexpr FieldLimit(int limit = 0) : fixed_(limit) {}
  constexpr FieldLimit(int (*byState)()) : byState_(byState) {}
  int operator()() const { return byState_ ? byState_() : fixed_; }

 private:
  int fixed_ = 0;
  int (*byState_)() = nullptr;
};

struct EntryField {
  char letter;             // 'A', 'B', ...
  const char* entryLabel;  // label that shows the typed characters
  const char* cursorBar;   // bar shown under the field while it is active
  // Advance length: the EntryLength at which the field's step runs (by default it hands on to the
  // field after it in EnterOrder); 0: never.
  int advanceLength;
  FieldLimit fieldLimit;   // largest EntryLength the field takes
  bool takesPoint;         // takes one "．"
  ValueVariable value{};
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

// The client area of every calculator window, twips.
inline constexpr int kCalculatorClientWidth = 9375;
inline constexpr int kCalculatorClientHeight = 6315;

// The toolbar strip along the top of a calculator window.
inline constexpr ControlSpec kToolbarStrip{Ctl::Toolbar, kToolbarName, "", 0, 0, kCalculatorClientWidth, 420};

// "1" to "9", "0", "・", "Ret", "AC", "C", "BS", "＝" on Command1 to Command16.
extern const std::array<KeypadKey, 16> kKeypad;

// The keypad's rows of a layout: its grey panel Shape3, then the keys in four rows of 7 8 9 AC,
// 4 5 6 C, 1 2 3 BS, 0 ・ Ret, with "7" at (left, top) and "＝" at (equalsLeft, equalsTop), twips.
std::vector<ControlSpec> keypadLayout(int left, int top, int equalsLeft, int equalsTop);

// The digit ruler over a ten-digit money field: 十 億 千 百 十 万 千 百 十 一 from left to right
// (Label3(9), Label3(0), Label3(8) down to Label3(1)), 180 twips square at `lefts` and `top`;
// 万 stands `tenThousandsDrop` twips lower. `marks` is the field whose digits stand under the ruler.
std::vector<ControlSpec> digitRuler(const std::array<int, 10>& lefts, int top, const Style* style,
                                    const char* marks = nullptr, int tenThousandsDrop = 15);

// A line of a digit group: its name and its left edge, twips.
struct GroupLine {
  const char* name;
  int left;
};

// The cyan group lines over the digits of the field or result `marks`, 15 twips wide, `top` and
// `height` as given, in table order; `in` names the frame they stand in (nullptr: the client
// area). The field then draws its digits in the cells between them.
std::vector<ControlSpec> groupLines(const char* marks, int top, int height, std::initializer_list<GroupLine> lines,
                                    const char* in = nullptr);

// The recording switch: the button Command17 that turns it (630 × 315 twips) and the label
// Label12 that shows it (840 × 270), captioned as recording is on at the load.
std::vector<ControlSpec> recordingSwitchLayout(int buttonLeft, int buttonTop, int labelLeft, int labelTop,
                                               const char* buttonCaption = "変更",
                                               const char* onCaption = kRecordingOnCaption);

// The places of a record list's controls, twips.
struct RecordListPlaces {
  TwipsRect panel;  // the dark panel Shape4
  TwipsRect grid;   // MSFlexGrid1, on the panel
  const char* detailCaption;
  TwipsRect detail;  // Command19
  // クリア Command18 and 削除 Command20, 780 twips wide, on one row.
  int clearLeft, deleteLeft, top, height;
};

// The record list's controls: the panel, the grid, the detail button, the screen's own buttons
// `between` (after the detail button), then the clear and delete buttons.
std::vector<ControlSpec> recordListLayout(const RecordListPlaces& places, std::span<const ControlSpec> between = {});

// A screen's layout assembled from parts in order (later rows lie on top of earlier ones).
std::vector<ControlSpec> joinLayout(std::initializer_list<std::span<const ControlSpec>> parts);

// What a non-character key does on the screen.
struct KeyBinding {
  int keyCode;
  std::function<void()> action;
};

// What a character does ahead of the field step; the action returns true when the key is done,
// false when the active field's step runs after it.
struct CharacterKey {
  int ascii;
  std::function<bool()> action;
};

// Why a field's own step runs: the field reached its advance length, or Enter confirmed it.
enum class FieldTrigger { AdvanceLength, Enter };

// What a refused entry empties, besides making its field active.
enum class RefusalClears { Field, AllFields, Nothing };

// The steps of the screen's load besides the entry reset (fields emptied, field A active,
// lengths 0, blink phase ShowNext, recording on, kind the first of the cycle).
struct LoadSteps {
  bool Show = true;       // the window shows itself first
  bool GiveFocus = true;  // the focus holder takes the keyboard
};

// What the next tick of the cursor blink does to the bar under the active field.
enum class BlinkPhase { ShowNext, HideNext };

// The screen's state. It belongs to the screen, not to its window, and outlives unloading; the
// load resets it.
struct CalculatorState {
  char ActiveField = 0;
  std::vector<int> EntryLength;
  // Before the first load a tick hides the bar and nothing is recorded.
  frames::BlinkPhase BlinkPhase = frames::BlinkPhase::HideNext;
  char Kind = 0;  // the chosen kind (CalcKind on the deposit calculator)
  frames::RecordSwitch RecordSwitch = frames::RecordSwitch::Off;
};

struct CalculatorParameters {
  // The window's name, its caption (empty: the destinations table's), and the screen's state, a
  // program-wide object that outlives the window.
  QString FormName;
  QString Caption;
  CalculatorState* State = nullptr;
  std::uint32_t BackColor = kDefaultColor;
  double FontPoints = 9.75;  // the window's "ＭＳ ゴシック"
  std::vector<ControlSpec> Layout;

  // The fields in table order: Esc makes the field before active (from the first, the last),
  // Enter the field after, and Enter in the last calculates.
  std::vector<EntryField> FieldTable;
  // Whether the field Esc makes active then runs its field step (a full field hands on again).
  bool EscRunsFieldStep = true;
  // Letters of the fields whose advance-length step runs at every length from the advance length
  // on, not only at exactly the advance length.
  std::string AdvanceLengthOrMore;
  // The prompt line and, for each field in table order, the prompt it shows while that field is
  // active (set at the load, by all clear and at each timer tick). Empty: no prompt line.
  const char* PromptLabel = nullptr;
  std::vector<const char*> Prompts;
  std::vector<KindChoice> KindCycle;
  const char* KindUnitLabel = nullptr;  // shows the chosen kind's unit
  const char* FocusHolder = "xCmdBtn5";  // the tiny button that holds the keyboard
  std::vector<const char*> ResultFields;
  // The keypad's AC, C and BS act on the fields directly instead of through the key handlers.
  bool KeypadActsDirectly = false;
  LoadSteps Load;

  // A refused entry (refuse()): a beep, a box with this title, then what it empties.
  const char* RefusalTitle = kErrorMessageTitle;
  RefusalClears Refusal = RefusalClears::Field;

  // Titles of the error boxes of the handlers' run-time error traps.
  const char* KeyPressErrorTitle = kErrorMessageTitle;
  const char* KeyDownErrorTitle = kErrorMessageTitle;
  const char* LoadErrorTitle = kErrorMessageTitle;
  // The calculation's own trap (runCalculation): its box's title and the letters of the fields it
  // empties.
  const char* CalculationErrorTitle = kErrorMessageTitle;
  std::string CalculationErrorClears;
  // Whether every calculation that is not refused hides the last field's bar (by default only
  // Enter in that field does).
  bool CalculationHidesLastBar = false;
  // Whether "=" leaves the active field where it is (by default a calculation makes field A active).
  bool EqualsKeepsField = false;

  std::optional<RecordListParameters> RecordList;
};

class CalculatorScreen : public platform::Window {
  Q_OBJECT

 public:
  // Builds the controls of params.Layout and wires the focus holder, keypad, entry labels, kind
  // buttons, timer and record list.
  explicit CalculatorScreen(CalculatorParameters params);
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
  void backspace();         // "BS" in the active field
  void clearField(char letter);
  void clearEntries();  // every entry emptied (a refused calculation)
  void clearResults();
  void setActiveField(char letter);
  // A refused entry: beep, the message in a box with RefusalTitle, then the fields emptied as
  // the Refusal parameter says and `letter` made active. Returns false (for checks to return).
  // The box runs the event loop: a screen unloaded meanwhile is left as it is.
  bool refuse(const QString& message, char letter);
  // A refused calculation: the message in a box, then every entry starts again (with `forget`,
  // the value variables too). False when the screen was unloaded while the box was open: the
  // caller then ends without touching it.
  bool refuseCalculation(const QString& message, bool forget = false);
  void chooseKind(char kind);  // a kind button: that kind, its colours and unit; results emptied
  void stepKind();             // "+": the next kind of the cycle
  // A choice group: `chosen` coloured as the chosen button, the others of `group` as not chosen.
  void showChoice(std::span<platform::KitButton* const> group, const platform::KitButton* chosen);
  // Checks, values read from the fields, the calculation; then field A is active. False when a
  // check failed, or when the screen was unloaded while a box of it was open (the caller then
  // touches nothing of it). A value that does not fit its type raises overflow (6).
  bool calculationTrigger();
  // The screen's calculation on the values as they stand, inside the calculation's error trap.
  // A screen unloaded while a box of it is open is touched no more.
  void runCalculation();
  void blink();  // one tick of the cursor timer
  void endProgram();
  // Wires a button of the screen: a click gives the focus back to the holder, then acts.
  void onClick(platform::KitButton* button, std::function<void()> action);

  char activeField() const { return state_.ActiveField; }
  QString entryText(char letter) const;
  // A field's value: its caption in half-width characters read as a number; empty reads 0.
  double entryValue(char letter) const;
  int entryLength(char letter) const;
  platform::Label* label(const char* name) const;
  platform::KitButton* button(const char* name) const;
  platform::KitButton* focusHolder() const { return focusHolder_; }
  // The result fields in the order of ResultFields.
  std::span<platform::Label* const> resultLabels() const { return resultLabels_; }
  RecordList* records() const { return records_; }
  const CalculatorParameters& params() const { return params_; }
  // The screen's own key-down actions (keyTable), read only.
  const std::vector<KeyBinding>& keyBindings() const { return keyTable; }
  CalculatorState& state() const { return state_; }

 protected:
  // The screen's calculation (run by Enter in the last field and by "=").
  virtual void calculate() = 0;
  // Checks run before the values are read; false stops the calculation.
  virtual bool checksPass() { return true; }
  // Checks on the values read, ahead of the calculation's error trap; false skips the calculation.
  virtual bool guardPasses() { return true; }
  // A field's own step when it reaches its advance length or is confirmed by Enter; true when the
  // screen handled it (the frame then neither hands on nor calculates).
  virtual bool fieldAction(char letter, FieldTrigger trigger) {
    (void)letter;
    (void)trigger;
    return false;
  }
  // The screen's own part of the load, after the frame's state reset and before the focus and
  // the grid set-up.
  virtual void screenLoad() {}
  // The screen's own step when a kind button or "+" changed the kind, after the frame's.
  virtual void kindChanged() {}
  // The screen's own part of all clear, after the frame's.
  virtual void onAllClear() {}

  // Key-down actions by key code, ahead of the frame's defaults (Home, Delete, F1, F10).
  std::vector<KeyBinding> keyTable;
  // Character actions ahead of the field step; the frame's are "=" and "+". A screen replaces
  // or adds with setCharacterKey.
  std::vector<CharacterKey> characterKeys;
  void setCharacterKey(int ascii, std::function<bool()> action);

 private:
  int fieldIndex(char letter) const;
  // The letter of the field that Esc, and the one that Enter, makes active after the field at
  // `index` (kCalculate: Enter calculates).
  char escTarget(std::size_t index) const;
  char enterTarget(std::size_t index) const;
  void fieldStep(int ascii);
  void enter(int field);
  void readValues();
  void forgetValues();
  void setKindColours(char kind, bool all, char previous);
  void showPrompt();
  bool defaultKey(int keyCode);

  CalculatorParameters params_;
  CalculatorState& state_;
  platform::KitButton* focusHolder_ = nullptr;
  std::vector<platform::Label*> entryLabels_;
  std::vector<platform::Label*> resultLabels_;
  std::vector<QWidget*> cursorBars_;
  // The kind buttons in the order of the kind cycle, and the label of the chosen kind's unit.
  std::vector<platform::KitButton*> kindButtons_;
  platform::Label* kindUnit_ = nullptr;
  QTimer* timer_ = nullptr;
  platform::Label* prompt_ = nullptr;
  bool refused_ = false;  // the calculation running was refused
  RecordList* records_ = nullptr;
};

}  // namespace frames
