/*
 * Runs a calculator-style entry screen described by CalculatorParameters. The constructor builds
 * the controls and wires the keypad, kind and entry-label clicks into the same handlers the
 * keyboard reaches through the focus holder. formKeyDown tries keyTable, then the record list,
 * then defaultKey. formKeyPress handles Esc, then characterKeys, then fieldStep, which types
 * full-width characters into the active field and moves between fields. Entry state lives in the
 * object params_.State points to. formLoad resets that state and starts the cursor timer.
 */
#include "frames/CalculatorScreen.h"

#include <QTimer>

#include "frames/commands.h"
#include "frames/destinations.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace frames {

namespace {

namespace key = platform::key;

// enterTarget returns this after the last field; callers compare against it to tell a calculation
// from a move to another field.
constexpr char kCalculate = '=';
// The full-width point written into captions when the '.' key is typed.
const QString kPoint = QStringLiteral("．");
// The cursor timer and its tick.
const char* const kTimerName = "Timer1";
constexpr int kBlinkInterval = 300;  // ms

}  // namespace

// Entries marked keyDown go to formKeyDown as key codes; the others go to formKeyPress as
// characters. So AC and C match defaultKey's Home and Delete, and '=' matches the '=' character
// key.
const std::array<KeypadKey, 16> kKeypad = {{
    {"Command1", false, '1'},
    {"Command2", false, '2'},
    {"Command3", false, '3'},
    {"Command4", false, '4'},
    {"Command5", false, '5'},
    {"Command6", false, '6'},
    {"Command7", false, '7'},
    {"Command8", false, '8'},
    {"Command9", false, '9'},
    {"Command10", false, '0'},
    {"Command11", false, '.'},
    {"Command12", false, key::kEnter},
    {"Command13", true, key::kHome},
    {"Command14", true, key::kDelete},
    {"Command15", false, key::kBackspace},
    {"Command16", false, '='},
}};

CalculatorScreen::CalculatorScreen(CalculatorParameters params)
    : Window(params.FormName), params_(std::move(params)), state_(*params_.State) {
  setWindowTitle(windowCaption(params_.FormName, params_.Caption));
  setFont(platform::gothicFont(params_.FontPoints));
  if (params_.BackColor != kDefaultColor) setBackColor(params_.BackColor);
  setClientSizeTwips(kCalculatorClientWidth, kCalculatorClientHeight);
  buildControls(this, params_.Layout);
  // EntryLength[i], entryLabels_[i] and cursorBars_[i] all belong to FieldTable[i].
  state_.EntryLength.resize(params_.FieldTable.size());

  focusHolder_ = button(params_.FocusHolder);
  Q_ASSERT(focusHolder_);
  // The holder keeps the keyboard and hands every key to the screen's handlers.
  focusHolder_->onKeyDown = [this](int keyCode, int shift) { formKeyDown(keyCode, shift); };
  focusHolder_->onKeyPress = [this](int ascii) { formKeyPress(ascii); };

  for (const EntryField& f : params_.FieldTable) {
    platform::Label* entry = label(f.entryLabel);
    Q_ASSERT(entry);
    entryLabels_.push_back(entry);
    QWidget* bar = client()->findChild<QWidget*>(QString::fromUtf8(f.cursorBar));
    Q_ASSERT(bar);
    cursorBars_.push_back(bar);
    const char letter = f.letter;
    // Clicking a label only changes the active field; its cursor bar moves on the next timer tick.
    connect(entry, &platform::Label::clicked, this, [this, letter] { setActiveField(letter); });
  }
  // Until the first tick of the cursor timer, only the first field's bar shows.
  for (std::size_t i = 1; i < cursorBars_.size(); ++i) cursorBars_[i]->hide();

  for (const KeypadKey& k : kKeypad) {
    onClick(bound<platform::KitButton>(k.button), [this, k] {
      // With KeypadActsDirectly, AC, C and BS act at once. Otherwise they pass through keyTable
      // and characterKeys first, so a screen's overrides apply to them too.
      if (params_.KeypadActsDirectly && k.keyDown && k.code == key::kHome) allClear();
      else if (params_.KeypadActsDirectly && k.keyDown && k.code == key::kDelete) clearActiveField();
      else if (params_.KeypadActsDirectly && !k.keyDown && k.code == key::kBackspace) backspace();
      else if (k.keyDown) formKeyDown(k.code, 0);
      else formKeyPress(k.code);
    });
  }
  for (const KindChoice& choice : params_.KindCycle) {
    const char kind = choice.kind;
    kindButtons_.push_back(bound<platform::KitButton>(choice.button));
    onClick(kindButtons_.back(), [this, kind] { chooseKind(kind); });
  }
  if (params_.KindUnitLabel) kindUnit_ = bound<platform::Label>(params_.KindUnitLabel);

  for (const char* name : params_.ResultFields) resultLabels_.push_back(bound<platform::Label>(name));
  if (params_.PromptLabel) {
    prompt_ = label(params_.PromptLabel);
    Q_ASSERT(prompt_ && params_.Prompts.size() == params_.FieldTable.size());
  }
  // '=' returns true, so fieldStep never sees it; on success calculationTrigger moves to the first
  // field, and EqualsKeepsField restores the previous one. '+' returns false, so fieldStep still
  // runs, and its advance-length test can still fire.
  characterKeys = {
      {'=',
       [this] {
         const char field = state_.ActiveField;
         if (calculationTrigger() && params_.EqualsKeepsField) state_.ActiveField = field;
         return true;
       }},
      {'+',
       [this] {
         stepKind();
         return false;
       }},
  };

  // The timer belongs to the screen and does not start until formLoad.
  timer_ = new QTimer(this);
  timer_->setObjectName(QString::fromLatin1(kTimerName));
  timer_->setInterval(kBlinkInterval);
  connect(timer_, &QTimer::timeout, this, &CalculatorScreen::blink);

  // The record list writes the record switch straight into the shared state, and it gives focus
  // back to the holder through its callback.
  if (params_.RecordList)
    records_ = new RecordList(this, *params_.RecordList, &state_.RecordSwitch, [this] { giveFocusToHolder(); });
}

CalculatorScreen::~CalculatorScreen() = default;

platform::Label* CalculatorScreen::label(const char* name) const {
  return client()->findChild<platform::Label*>(QString::fromUtf8(name));
}

platform::KitButton* CalculatorScreen::button(const char* name) const {
  return client()->findChild<platform::KitButton*>(QString::fromUtf8(name));
}

void CalculatorScreen::onClick(platform::KitButton* b, std::function<void()> action) {
  // Focus returns to the holder before the action runs, so keys typed after a click still reach
  // the key handlers.
  connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] {
    giveFocusToHolder();
    action();
  });
}

int CalculatorScreen::fieldIndex(char letter) const {
  for (std::size_t i = 0; i < params_.FieldTable.size(); ++i)
    if (params_.FieldTable[i].letter == letter) return static_cast<int>(i);
  return -1;
}

char CalculatorScreen::escTarget(std::size_t index) const {
  const std::size_t fields = params_.FieldTable.size();
  // Moves to the previous field, wrapping around: with 3 fields, index 0 gives (0 + 2) % 3 = 2,
  // the last field. FieldTable must not be empty.
  return params_.FieldTable[(index + fields - 1) % fields].letter;
}

char CalculatorScreen::enterTarget(std::size_t index) const {
  // With 3 fields, index 0 gives the second letter, and index 2 gives kCalculate.
  return index + 1 < params_.FieldTable.size() ? params_.FieldTable[index + 1].letter : kCalculate;
}

QString CalculatorScreen::entryText(char letter) const {
  const int i = fieldIndex(letter);
  return i < 0 ? QString() : entryLabels_[static_cast<std::size_t>(i)]->caption();
}

double CalculatorScreen::entryValue(char letter) const {
  // The caption holds full-width characters; narrowValue turns them into a number.
  return kinrido::narrowValue(entryText(letter).toStdString());
}

int CalculatorScreen::entryLength(char letter) const {
  const int i = fieldIndex(letter);
  return i < 0 ? 0 : state_.EntryLength[static_cast<std::size_t>(i)];
}

void CalculatorScreen::giveFocusToHolder() { focusHolder_->setFocus(Qt::OtherFocusReason); }

// ---- load and activation ----

void CalculatorScreen::formLoad() {
  try {
    // Menus attached after construction take room above the client area.
    setClientSizeTwips(kCalculatorClientWidth, kCalculatorClientHeight);
    if (params_.Load.Show) show();
    for (platform::Label* entry : entryLabels_) entry->setCaption(QString());
    // front() requires a non-empty FieldTable.
    state_.ActiveField = params_.FieldTable.front().letter;
    std::fill(state_.EntryLength.begin(), state_.EntryLength.end(), 0);
    state_.BlinkPhase = BlinkPhase::ShowNext;
    state_.Kind = params_.KindCycle.empty() ? 0 : params_.KindCycle.front().kind;
    state_.RecordSwitch = RecordSwitch::On;
    showPrompt();
    screenLoad();
    if (params_.Load.GiveFocus) giveFocusToHolder();
    if (records_) records_->setUp();
    // The cursor blinks while the window is loaded, shown or hidden.
    timer_->start();
  } catch (const kinrido::RuntimeError& e) {
    // Once a step throws, the steps after it are skipped, including starting the timer.
    platform::showErrorBox(e.number(), QString::fromUtf8(params_.LoadErrorTitle));
  }
}

void CalculatorScreen::formActivate() { giveFocusToHolder(); }

// ---- keys ----

void CalculatorScreen::formKeyDown(int keyCode, int) {
  try {
    // The first binding that matches wins and stops the search. The record list sees the key only
    // when no binding matched, and defaultKey's result is ignored here.
    for (const KeyBinding& binding : keyTable) {
      if (binding.keyCode == keyCode) {
        binding.action();
        return;
      }
    }
    if (records_ && records_->keyDown(keyCode)) return;
    defaultKey(keyCode);
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), QString::fromUtf8(params_.KeyDownErrorTitle));
  }
}

bool CalculatorScreen::defaultKey(int keyCode) {
  switch (keyCode) {
    case key::kHome: allClear(); return true;
    case key::kDelete: clearActiveField(); return true;
    case key::kF1: return commandKey(*this, keyCode);
    case key::kF10:
      // F10 ends the program unless commandKey handles it.
      if (!commandKey(*this, keyCode)) endProgram();
      return true;
    default: return false;
  }
}

void CalculatorScreen::setCharacterKey(int ascii, std::function<bool()> action) {
  // An existing entry for the same character keeps its place and gets the new action; a new
  // character is appended.
  for (CharacterKey& k : characterKeys) {
    if (k.ascii == ascii) {
      k.action = std::move(action);
      return;
    }
  }
  characterKeys.push_back({ascii, std::move(action)});
}

void CalculatorScreen::formKeyPress(int ascii) {
  try {
    // Esc moves to the previous field. Without EscRunsFieldStep it stops here, skipping
    // characterKeys and fieldStep.
    if (ascii == key::kEscape) {
      const int i = fieldIndex(state_.ActiveField);
      if (i >= 0) state_.ActiveField = escTarget(static_cast<std::size_t>(i));
      if (!params_.EscRunsFieldStep) return;
    }
    for (const CharacterKey& k : characterKeys)
      if (k.ascii == ascii && k.action && k.action()) return;
    fieldStep(ascii);
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), QString::fromUtf8(params_.KeyPressErrorTitle));
  }
}

void CalculatorScreen::fieldStep(int ascii) {
  const int i = fieldIndex(state_.ActiveField);
  if (i < 0) return;
  const auto index = static_cast<std::size_t>(i);
  const EntryField& f = params_.FieldTable[index];
  platform::Label* entry = entryLabels_[index];
  int& length = state_.EntryLength[index];

  if (ascii >= '0' && ascii <= '9') {
    // A limit of 0 means the field has no limit.
    const int limit = f.fieldLimit();
    if (limit == 0 || length < limit) {
      // Digits are stored full-width: '7' becomes U+FF17.
      entry->setCaption(entry->caption() + QChar(0xFF10 + (ascii - '0')));
      ++length;
    }
  } else if (ascii == '.' && f.takesPoint) {
    // Only the first length characters are searched, so a field takes at most one point.
    if (entry->caption().left(length).contains(kPoint)) return;
    entry->setCaption(entry->caption() + kPoint);
    ++length;
  } else if (ascii == key::kBackspace) {
    backspace();
    return;
  } else if (ascii == key::kEnter) {
    enter(i);
    return;
  }
  // Advance-length test: a field that now holds exactly its advance length (or, where the screen says
  // so, at least its advance length) runs its step, by default handing on.
  const bool orMore = params_.AdvanceLengthOrMore.find(f.letter) != std::string::npos;
  // With advanceLength 4, the fourth character triggers the step. With orMore, the fifth and later
  // characters trigger it too, if the limit allows them.
  if (f.advanceLength > 0 && (length == f.advanceLength || (orMore && length > f.advanceLength))) {
    if (fieldAction(f.letter, FieldTrigger::AdvanceLength)) return;
    const char next = enterTarget(index);
    // The last field neither moves on nor calculates through this test.
    if (next != kCalculate) state_.ActiveField = next;
  }
}

void CalculatorScreen::backspace() {
  const int i = fieldIndex(state_.ActiveField);
  if (i < 0) return;
  const auto index = static_cast<std::size_t>(i);
  int& length = state_.EntryLength[index];
  // Backspace on an empty field leaves its length at 0.
  if (length - 1 < 0) {
    length = 0;
    return;
  }
  --length;
  // Each digit or point is one character, so left(length) drops only the last one.
  entryLabels_[index]->setCaption(entryLabels_[index]->caption().left(length));
}

void CalculatorScreen::enter(int field) {
  const auto index = static_cast<std::size_t>(field);
  if (fieldAction(params_.FieldTable[index].letter, FieldTrigger::Enter)) return;
  const char next = enterTarget(index);
  if (next != kCalculate) {
    state_.ActiveField = next;
    return;
  }
  // The last field's bar goes at once after a calculation.
  if (calculationTrigger()) cursorBars_[index]->hide();
}

bool CalculatorScreen::calculationTrigger() {
  // The boxes of a refusal or of the error trap run the event loop, which may unload the screen.
  const platform::WindowWatch still(*this);
  // A failed check stops before any value is read. If the screen was unloaded meanwhile, the
  // method returns without touching state.
  if (!checksPass()) return false;
  readValues();
  if (guardPasses()) runCalculation();
  if (!still) return false;
  state_.ActiveField = params_.FieldTable.front().letter;
  return true;
}

void CalculatorScreen::runCalculation() {
  const platform::WindowWatch still(*this);
  // Reset here so that a refuseCalculation during calculate can mark a refusal; after a refusal
  // the last bar stays shown.
  refused_ = false;
  try {
    calculate();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), QString::fromUtf8(params_.CalculationErrorTitle));
    // The error box runs the event loop, so fields are cleared only while the screen still exists.
    if (still)
      for (const char letter : params_.CalculationErrorClears) clearField(letter);
  }
  if (still && params_.CalculationHidesLastBar && !refused_) cursorBars_.back()->hide();
}

void CalculatorScreen::readValues() {
  for (std::size_t i = 0; i < params_.FieldTable.size(); ++i) {
    // monostate marks a field with no bound variable. Any other alternative is a pointer to a
    // Currency, an int16 or a plain number, written from the caption.
    std::visit(
        [this, i](auto variable) {
          using V = decltype(variable);
          if constexpr (!std::is_same_v<V, std::monostate>) {
            const double narrow = kinrido::narrowValue(entryLabels_[i]->caption().toStdString());
            using T = std::remove_pointer_t<V>;
            if constexpr (std::is_same_v<T, kinrido::Currency>) *variable = kinrido::Currency::fromDouble(narrow);
            else if constexpr (std::is_same_v<T, std::int16_t>) *variable = kinrido::toInt16(narrow);
            else *variable = narrow;
          }
        },
        params_.FieldTable[i].value);
  }
}

// ---- field and result operations ----

void CalculatorScreen::allClear() {
  for (platform::Label* entry : entryLabels_) entry->setCaption(QString());
  clearResults();
  std::fill(state_.EntryLength.begin(), state_.EntryLength.end(), 0);
  // Bound variables return to their value-initialised state, zero for numbers.
  forgetValues();
  state_.ActiveField = params_.FieldTable.front().letter;
  showPrompt();
  // The screen's hook runs after all fields, results and state are cleared.
  onAllClear();
}

void CalculatorScreen::forgetValues() {
  for (const EntryField& f : params_.FieldTable)
    std::visit(
        [](auto variable) {
          if constexpr (!std::is_same_v<decltype(variable), std::monostate>) *variable = {};
        },
        f.value);
}

void CalculatorScreen::clearActiveField() { clearField(state_.ActiveField); }

void CalculatorScreen::clearField(char letter) {
  const int i = fieldIndex(letter);
  if (i < 0) return;
  state_.EntryLength[static_cast<std::size_t>(i)] = 0;
  entryLabels_[static_cast<std::size_t>(i)]->setCaption(QString());
}

void CalculatorScreen::clearEntries() {
  for (const EntryField& f : params_.FieldTable) clearField(f.letter);
}

void CalculatorScreen::clearResults() {
  for (platform::Label* result : resultLabels_) result->setCaption(QString());
}

void CalculatorScreen::setActiveField(char letter) { state_.ActiveField = letter; }

bool CalculatorScreen::refuse(const QString& message, char letter) {
  // refuse always returns false. When showCheckMessage returns false, nothing is cleared and the
  // active field is left as it was.
  if (!platform::showCheckMessage(message, QString::fromUtf8(params_.RefusalTitle), *this)) return false;
  switch (params_.Refusal) {
    case RefusalClears::Field: clearField(letter); break;
    case RefusalClears::AllFields: clearEntries(); break;
    case RefusalClears::Nothing: break;
  }
  // The refused field becomes active, so the cursor moves to it on the next tick.
  setActiveField(letter);
  return false;
}

bool CalculatorScreen::refuseCalculation(const QString& message, bool forget) {
  refused_ = true;
  // Returns true only after the message box returns true and the entries are cleared.
  if (!platform::showCheckMessage(message, errorMessageTitle(), *this)) return false;
  clearEntries();
  if (forget) forgetValues();
  return true;
}

void CalculatorScreen::showPrompt() {
  if (!prompt_) return;
  const int i = fieldIndex(state_.ActiveField);
  if (i >= 0) prompt_->setCaption(QString::fromUtf8(params_.Prompts[static_cast<std::size_t>(i)]));
}
// ---- kinds ----

void CalculatorScreen::setKindColours(char kind, bool all, char previous) {
  for (std::size_t i = 0; i < params_.KindCycle.size(); ++i) {
    const KindChoice& choice = params_.KindCycle[i];
    // The chosen kind turns cyan. With all set, every other button turns grey; otherwise only the
    // previous kind's button does, and the rest keep their colour.
    if (choice.kind == kind) kindButtons_[i]->setBackColor(platform::colors::kCyan);
    else if (all || choice.kind == previous) kindButtons_[i]->setBackColor(platform::colors::kLightGrey);
  }
  if (!kindUnit_) return;
  for (const KindChoice& choice : params_.KindCycle)
    if (choice.kind == kind && choice.unitCaption) kindUnit_->setCaption(QString::fromUtf8(choice.unitCaption));
}

void CalculatorScreen::chooseKind(char kind) {
  state_.Kind = kind;
  setKindColours(kind, true, 0);
  clearResults();
  kindChanged();
}

void CalculatorScreen::stepKind() {
  const auto& cycle = params_.KindCycle;
  if (cycle.empty()) return;
  std::size_t next = 0;
  for (std::size_t i = 0; i < cycle.size(); ++i)
    if (cycle[i].kind == state_.Kind) next = (i + 1) % cycle.size();
  const char previous = state_.Kind;
  state_.Kind = cycle[next].kind;
  setKindColours(state_.Kind, false, previous);
  clearResults();
  kindChanged();
}

void CalculatorScreen::showChoice(std::span<platform::KitButton* const> group, const platform::KitButton* chosen) {
  for (platform::KitButton* b : group) b->setBackColor(b == chosen ? platform::colors::kCyan : platform::colors::kLightGrey);
}

// ---- cursor ----

void CalculatorScreen::blink() {
  const int active = fieldIndex(state_.ActiveField);
  if (active < 0) return;
  showPrompt();
  // Each tick first shows only the active field's bar. In the HideNext phase it then hides that
  // bar at once, so the bar is visible on every other tick and reaches a newly active field within
  // one tick.
  for (std::size_t i = 0; i < cursorBars_.size(); ++i) cursorBars_[i]->setVisible(static_cast<int>(i) == active);
  if (state_.BlinkPhase == BlinkPhase::ShowNext) {
    state_.BlinkPhase = BlinkPhase::HideNext;
  } else {
    cursorBars_[static_cast<std::size_t>(active)]->hide();
    state_.BlinkPhase = BlinkPhase::ShowNext;
  }
}

// ---- navigation ----

void CalculatorScreen::endProgram() { platform::Forms::endProgram(); }

}  // namespace frames
