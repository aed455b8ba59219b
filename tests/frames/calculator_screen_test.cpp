// The calculator-screen frame and its record list on a small screen of their own: the key
// pipeline (character keys, field actions, Esc), the load steps, prompts, refusals, the keypad,
// the cursor timer, the default keys, and a list that switches between two rings.
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "core/records.h"
#include "frames/CalculatorScreen.h"
#include "frames/CalculatorStyles.h"
#include "frames/commands.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/keys.h"
#include "support/ui_fixture.h"
#include "support/unloading_host.h"

namespace {

using frames::Ctl;
using frames::FieldTrigger;
namespace key = platform::key;

struct Rec {
  int value = 0;
};
kinrido::RecordRing<Rec> firstRing;
kinrido::RecordRing<Rec> secondRing;
frames::CalculatorState testState;
double valueA = 0;
double valueB = 0;

const frames::ControlSpec kControls[] = {
    {Ctl::KitButton, "Holder", "", 100, 100, 180, 195},
    {Ctl::Label, "EntryA", "", 400, 100, 1500, 255},
    {Ctl::Label, "EntryB", "", 400, 400, 1500, 255},
    {Ctl::Line, "BarA", "", 1700, 330, 150, 45, &frames::styles::kCursorBar},
    {Ctl::Line, "BarB", "", 1700, 630, 150, 45, &frames::styles::kCursorBar},
    {Ctl::Label, "Prompt", "", 400, 800, 3000, 255},
    {Ctl::Label, "Result", "", 400, 1100, 1500, 255},
    {Ctl::KitButton, "Kind1", "one", 2200, 100, 600, 300},
    {Ctl::KitButton, "Kind2", "two", 2900, 100, 600, 300},
    {Ctl::Grid, "MSFlexGrid1", "", 4000, 100, 3000, 2800},
    {Ctl::KitButton, "Command17", "switch", 4000, 3000, 700, 300},
    {Ctl::Label, "Label12", "on", 4800, 3000, 700, 300},
    {Ctl::KitButton, "Command18", "clear", 5600, 3000, 700, 300},
    {Ctl::KitButton, "Command20", "delete", 6400, 3000, 700, 300},
};

// The shape of a test: what the screen's own hooks do, and its parameters.
struct Options {
  bool handleFieldAction = false;
  std::function<void(frames::CalculatorParameters&)> adjust;
  // The calculation after its journal line (by default a result shown and recorded), and the
  // guard (by default it passes).
  std::function<void(frames::CalculatorScreen&)> calculation;
  std::function<bool(frames::CalculatorScreen&)> guard;
};
Options options;
QStringList journal;  // what the screen's hooks saw

frames::CalculatorParameters testParams() {
  frames::CalculatorParameters p;
  p.FormName = QStringLiteral("TestCalc");
  p.State = &testState;
  p.Layout = frames::joinLayout({kControls, frames::keypadLayout(600, 3600, 3000, 4950)});
  p.FieldTable = {
      {'A', "EntryA", "BarA", 2, 0, false, &valueA},
      {'B', "EntryB", "BarB", 0, 4, true, &valueB},
  };
  p.KindCycle = {{'X', "Kind1", nullptr}, {'Y', "Kind2", nullptr}};
  p.FocusHolder = "Holder";
  p.ResultFields = {"Result"};
  p.PromptLabel = "Prompt";
  p.Prompts = {"  first", "  second"};
  frames::RecordListParameters list;
  const auto column = [](kinrido::RecordRing<Rec>& ring, const char* heading) {
    return frames::RecordColumn{heading, 900, [&ring](int i) { return QString::number(ring[static_cast<std::size_t>(i)].value); },
                                [&ring](int i) { return QStringLiteral("~%1").arg(ring[static_cast<std::size_t>(i)].value); }};
  };
  list.Rings = {{&firstRing, {column(firstRing, "first")}}, {&secondRing, {column(secondRing, "second"), column(secondRing, "again")}}};
  list.On = {"on", 0x00FFFF80};
  list.Off = {"off", 0x0080FF80};
  p.RecordList = list;
  if (options.adjust) options.adjust(p);
  return p;
}

class TestCalculator : public frames::CalculatorScreen {
 public:
  TestCalculator() : CalculatorScreen(testParams()) {
    frames::CommandSet commands;
    commands.f1 = frames::F1Rule::MainMenuAndHide;
    frames::installCommands(*this, commands);
  }
  using CalculatorScreen::characterKeys;
  using CalculatorScreen::keyTable;
  using CalculatorScreen::setCharacterKey;

 protected:
  void calculate() override {
    journal << QStringLiteral("calculate %1 %2").arg(valueA).arg(valueB);
    if (options.calculation) {
      options.calculation(*this);
      return;
    }
    label("Result")->setCaption(QStringLiteral("done"));
    records()->append(Rec{static_cast<int>(valueA)});
  }
  bool guardPasses() override { return !options.guard || options.guard(*this); }
  bool fieldAction(char letter, FieldTrigger trigger) override {
    journal << QStringLiteral("%1 %2").arg(QChar(letter), trigger == FieldTrigger::Enter ? "enter" : "full");
    return options.handleFieldAction;
  }
  void screenLoad() override { journal << QStringLiteral("load"); }
};

class CalculatorFrameTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    options = {};
    journal.clear();
    firstRing = {};
    secondRing = {};
    platform::Forms::define(QStringLiteral("TestCalc"), [] { return new TestCalculator; });
  }

  TestCalculator* open() {
    auto* w = static_cast<TestCalculator*>(platform::Forms::show(QStringLiteral("TestCalc")));
    settle();
    journal.clear();
    return w;
  }
  static void press(TestCalculator* w, const QString& keys) {
    for (QChar c : keys) w->formKeyPress(c.unicode());
  }
  // A calculation with `value` in field A.
  static void result(TestCalculator* w, int value) {
    w->allClear();
    press(w, QString::number(value));
    ASSERT_TRUE(w->calculationTrigger());
  }
  QString cap(const char* name) const { return caption(QStringLiteral("TestCalc"), QString::fromUtf8(name)); }
  platform::Grid* grid() const { return control<platform::Grid>(QStringLiteral("TestCalc"), QStringLiteral("MSFlexGrid1")); }
};

TEST_F(CalculatorFrameTest, CharacterKeysRunAheadOfTheFieldStep) {
  TestCalculator* w = open();
  press(w, QStringLiteral("+"));  // the frame's "+": the next kind, then the field step
  EXPECT_EQ(w->state().Kind, 'Y');
  press(w, QStringLiteral("1="));  // "=" calculates and is done
  EXPECT_EQ(journal, QStringList{QStringLiteral("calculate 1 0")});
  EXPECT_EQ(w->entryText('A'), QStringLiteral("１"));

  // A screen's own "+" and "*": one finishes the key, one lets the field step follow.
  w->setCharacterKey(key::kPlus, [] {
    journal << QStringLiteral("plus");
    return true;
  });
  w->setCharacterKey(key::kAsterisk, [] {
    journal << QStringLiteral("star");
    return false;
  });
  journal.clear();
  press(w, QStringLiteral("+*"));
  EXPECT_EQ(journal, (QStringList{QStringLiteral("plus"), QStringLiteral("star")}));
  EXPECT_EQ(w->state().Kind, 'Y');
}

// The kind's unit label is bound when the window is built: a name the layout lacks fails there,
// not at the first change of kind.
TEST_F(CalculatorFrameTest, AUnitLabelTheLayoutLacksFailsWhenTheWindowIsBuilt) {
  options.adjust = [](frames::CalculatorParameters& p) { p.KindUnitLabel = "NoSuchLabel"; };
  EXPECT_THROW(TestCalculator{}, std::logic_error);
}

TEST_F(CalculatorFrameTest, FieldActionsRunAtAdvanceLengthAndOnEnter) {
  struct Case {
    bool handled;
    const char* keys;
    const char* journal;
    char active;
  } cases[] = {
      {false, "12", "A full", 'B'},      // not handled: the field hands on
      {true, "12", "A full", 'A'},       // handled: the screen decides
      {false, "1\r", "A enter", 'B'},    // Enter in a field that hands on
      {true, "1\r", "A enter", 'A'},
      {false, "123", "A full", 'B'},     // the third digit goes to B, which has no advance length
      {false, "\x1b\r", "B enter|calculate 0 0", 'A'},  // Enter in the last field calculates
  };
  for (const Case& c : cases) {
    options.handleFieldAction = c.handled;
    TestCalculator* w = open();
    press(w, QString::fromLatin1(c.keys));
    EXPECT_EQ(journal.join('|'), QString::fromUtf8(c.journal)) << c.keys << c.handled;
    EXPECT_EQ(w->activeField(), c.active) << c.keys << c.handled;
    platform::Forms::unload(QStringLiteral("TestCalc"));
    settle();
  }
}

TEST_F(CalculatorFrameTest, EscRunsTheNewFieldsStepOnlyWhenTheScreenSaysSo) {
  for (bool runs : {true, false}) {
    options.adjust = [runs](frames::CalculatorParameters& p) { p.EscRunsFieldStep = runs; };
    TestCalculator* w = open();
    press(w, QStringLiteral("12"));  // A full: B active
    ASSERT_EQ(w->activeField(), 'B');
    press(w, QStringLiteral("\x1b"));  // back to the full field A
    EXPECT_EQ(w->activeField(), runs ? 'B' : 'A') << runs;
    const QStringList expected = runs ? QStringList{QStringLiteral("A full"), QStringLiteral("A full")}
                                      : QStringList{QStringLiteral("A full")};
    EXPECT_EQ(journal, expected);
    platform::Forms::unload(QStringLiteral("TestCalc"));
    settle();
    journal.clear();
  }
}

TEST_F(CalculatorFrameTest, EscStepsBackAroundAndEnterStepsOnToTheCalculation) {
  // A third field.
  options.adjust = [](frames::CalculatorParameters& p) {
    static double valueC = 0;
    p.Layout.push_back({Ctl::Label, "EntryC", "", 400, 1400, 1500, 255});
    p.Layout.push_back({Ctl::Line, "BarC", "", 1700, 1630, 150, 45, &frames::styles::kCursorBar});
    p.FieldTable.push_back({'C', "EntryC", "BarC", 0, 0, false, &valueC});
    p.Prompts.push_back("  third");
  };
  TestCalculator* w = open();
  QString visited;
  for (int i = 0; i < 3; ++i) {
    press(w, QStringLiteral("\x1b"));
    visited += QChar(w->activeField());
  }
  EXPECT_EQ(visited, QStringLiteral("CBA"));
  press(w, QStringLiteral("\r\r\r"));
  EXPECT_EQ(journal.join('|'), QStringLiteral("A enter|B enter|C enter|calculate 0 0"));
  EXPECT_EQ(w->activeField(), 'A');
}

TEST_F(CalculatorFrameTest, ThePromptFollowsTheActiveFieldAtLoadAllClearAndEachTick) {
  TestCalculator* w = open();
  EXPECT_EQ(cap("Prompt"), QStringLiteral("  first"));
  w->setActiveField('B');
  EXPECT_EQ(cap("Prompt"), QStringLiteral("  first"));  // until the next tick
  w->blink();
  EXPECT_EQ(cap("Prompt"), QStringLiteral("  second"));
  w->allClear();
  EXPECT_EQ(cap("Prompt"), QStringLiteral("  first"));
}

TEST_F(CalculatorFrameTest, TheLoadTakesTheStepsTheScreenAsksFor) {
  options.adjust = [](frames::CalculatorParameters& p) {
    p.Load.Show = false;
    p.Load.GiveFocus = false;
    p.RecordList->Rings[0].ResetAtLoad = false;
    p.RecordList->SetUpAtLoad = false;
  };
  firstRing.append({5});
  auto* w = static_cast<TestCalculator*>(platform::Forms::load(QStringLiteral("TestCalc")));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->focusHolder()->hasFocus());
  EXPECT_EQ(firstRing.count(), 1);
  EXPECT_EQ(grid()->textMatrix(0, 1), QString());
  EXPECT_EQ(grid()->textMatrix(1, 0), QString());
  EXPECT_EQ(journal, QStringList{QStringLiteral("load")});
  platform::Forms::unload(QStringLiteral("TestCalc"));
  settle();

  options = {};
  open();
  EXPECT_EQ(firstRing.count(), 0);  // the default load empties the list, the slot keeps its record
  EXPECT_EQ(firstRing[1].value, 5);
  EXPECT_EQ(grid()->textMatrix(0, 1), QStringLiteral("first"));
  EXPECT_EQ(grid()->textMatrix(10, 0), QStringLiteral("10"));
}

TEST_F(CalculatorFrameTest, ARefusalUsesTheScreensTitleAndEmptiesWhatItSays) {
  struct Case {
    frames::RefusalClears clears;
    const char* a;
    const char* b;
  } cases[] = {
      {frames::RefusalClears::Field, "１２", ""},
      {frames::RefusalClears::AllFields, "", ""},
      {frames::RefusalClears::Nothing, "１２", "３"},
  };
  for (const Case& c : cases) {
    options.adjust = [&c](frames::CalculatorParameters& p) {
      p.RefusalTitle = "  メッセージ";
      p.Refusal = c.clears;
    };
    TestCalculator* w = open();
    press(w, QStringLiteral("123"));
    EXPECT_FALSE(w->refuse(QStringLiteral("だめです"), 'B'));
    EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"), QStringLiteral("msgbox \"  メッセージ\" \"だめです\" exclamation -> OK")}));
    EXPECT_EQ(w->entryText('A'), QString::fromUtf8(c.a));
    EXPECT_EQ(w->entryText('B'), QString::fromUtf8(c.b));
    EXPECT_EQ(w->entryLength('B'), w->entryText('B').size());
    EXPECT_EQ(w->activeField(), 'B');
    platform::Forms::unload(QStringLiteral("TestCalc"));
    settle();
  }
}

// A box runs the event loop, which may unload the screen and run its deletion before the box
// closes (a command already on its way): the key's handler then ends without touching the
// screen. A use of the deleted screen is caught by the sanitizers of the test build.
TEST_F(CalculatorFrameTest, AScreenDeletedWhileItsBoxIsOpenIsTouchedNoMore) {
  using Screen = frames::CalculatorScreen;
  const QString refusalBox = QStringLiteral("msgbox \"エラーメッセージ\" \"超過\" exclamation -> OK");
  const QString errorBox = QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝6\" exclamation -> OK");
  const auto refusedCalculation = [](Screen& s) { s.refuseCalculation(QStringLiteral("超過"), true); };
  struct Case {
    const char* what;
    char key;  // typed after "12" (field A full, B active)
    std::function<void(Screen&)> calculation;
    std::function<bool(Screen&)> guard;
    QString box;
  } cases[] = {
      {"refused calculation by =", '=', refusedCalculation, nullptr, refusalBox},
      {"refused calculation by Enter in the last field", '\r', refusedCalculation, nullptr, refusalBox},
      {"calculation error trapped", '=', [](Screen&) { throw kinrido::RuntimeError(kinrido::kOverflow); }, nullptr,
       errorBox},
      {"entry refused by the guard", '=', nullptr, [](Screen& s) { return s.refuse(QStringLiteral("超過"), 'A'); },
       refusalBox},
      {"calculation refused by the guard", '\r', nullptr,
       [](Screen& s) {
         s.refuseCalculation(QStringLiteral("超過"), true);
         return false;
       },
       refusalBox},
  };
  for (const Case& c : cases) {
    options.calculation = c.calculation;
    options.guard = c.guard;
    // What a calculation does after its error trap and after it ran: fields emptied, a bar hidden.
    options.adjust = [](frames::CalculatorParameters& p) {
      p.CalculationErrorClears = "AB";
      p.CalculationHidesLastBar = true;
    };
    TestCalculator* w = open();
    press(w, QStringLiteral("12"));
    {
      UnloadingHost unloading(host, QStringLiteral("TestCalc"));
      w->formKeyPress(c.key);
      EXPECT_TRUE(unloading.deletedDuringBox()) << c.what;
    }
    EXPECT_EQ(platform::Forms::find(QStringLiteral("TestCalc")), nullptr) << c.what;
    EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"), c.box})) << c.what;
  }
}

// Input already on its way when a command unloaded the screen reaches a window that only waits
// for its deletion: it is dropped, and nothing is calculated on a screen nobody sees.
TEST_F(CalculatorFrameTest, InputThatReachesAnUnloadedScreenIsDropped) {
  TestCalculator* w = open();
  press(w, QStringLiteral("12"));
  journal.clear();
  platform::Forms::unload(QStringLiteral("TestCalc"));
  QTest::keyClick(w->focusHolder(), '=');
  QTest::keyClick(w->focusHolder(), Qt::Key_Return);
  QTest::mouseClick(w->button("Command16"), Qt::LeftButton);  // the keypad's "＝"
  EXPECT_EQ(journal, QStringList());
  EXPECT_EQ(w->entryText('A'), QStringLiteral("１２"));
  EXPECT_EQ(takeEvents(), QStringList());
  settle();
}

TEST_F(CalculatorFrameTest, DefaultKeysComeAfterTheScreensKeyTable) {
  TestCalculator* w = open();
  press(w, QStringLiteral("12345"));
  w->formKeyDown(key::kDelete, 0);  // C: the active field B
  EXPECT_EQ(w->entryText('A'), QStringLiteral("１２"));
  EXPECT_EQ(w->entryText('B'), QString());
  w->formKeyDown(key::kHome, 0);  // AC
  EXPECT_EQ(w->entryText('A'), QString());
  EXPECT_EQ(w->activeField(), 'A');

  w->keyTable.push_back({key::kHome, [] { journal << QStringLiteral("own home"); }});
  press(w, QStringLiteral("1"));
  journal.clear();
  w->formKeyDown(key::kHome, 0);
  EXPECT_EQ(journal, QStringList{QStringLiteral("own home")});
  EXPECT_EQ(w->entryText('A'), QStringLiteral("１"));

  w->formKeyDown(key::kF1, 0);  // by the screen's commands: the main menu, this screen hidden
  settle();
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("Form11")});
  w->formKeyDown(key::kF10, 0);
  EXPECT_TRUE(host.ended());
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("quit")});
}

TEST_F(CalculatorFrameTest, KeypadEditsGoThroughTheKeyHandlersOrActDirectly) {
  for (bool direct : {false, true}) {
    options.adjust = [direct](frames::CalculatorParameters& p) { p.KeypadActsDirectly = direct; };
    TestCalculator* w = open();
    w->keyTable.push_back({key::kHome, [] { journal << QStringLiteral("own home"); }});
    click(QStringLiteral("TestCalc"), QStringLiteral("Command1"));
    click(QStringLiteral("TestCalc"), QStringLiteral("Command13"));  // AC
    EXPECT_EQ(journal, direct ? QStringList() : QStringList{QStringLiteral("own home")}) << direct;
    EXPECT_EQ(w->entryText('A'), direct ? QString() : QStringLiteral("１")) << direct;
    click(QStringLiteral("TestCalc"), QStringLiteral("Command15"));  // BS
    EXPECT_EQ(w->entryText('A'), QString()) << direct;
    EXPECT_TRUE(w->focusHolder()->hasFocus());
    platform::Forms::unload(QStringLiteral("TestCalc"));
    settle();
    journal.clear();
  }
}

TEST_F(CalculatorFrameTest, TheCursorTimerRunsWhileTheScreenIsHidden) {
  TestCalculator* w = open();
  auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  platform::Forms::hide(QStringLiteral("TestCalc"));
  EXPECT_TRUE(timer->isActive());
  platform::Forms::show(QStringLiteral("TestCalc"));
  EXPECT_TRUE(timer->isActive());
}

// ---- the record list ----

TEST_F(CalculatorFrameTest, TheListSwitchesRingsAndPaintsTheShownRingsRecords) {
  TestCalculator* w = open();
  secondRing.append({7});
  secondRing.append({8});
  frames::RecordList* list = w->records();
  result(w, 4);
  ASSERT_EQ(firstRing.count(), 1);
  EXPECT_EQ(grid()->textMatrix(1, 1), QStringLiteral("4"));
  EXPECT_EQ(grid()->cols(), 3);  // the widest ring's columns

  list->showRing(1);
  EXPECT_EQ(grid()->textMatrix(0, 1), QStringLiteral("second"));
  EXPECT_EQ(grid()->textMatrix(0, 2), QStringLiteral("again"));
  EXPECT_EQ(grid()->textMatrix(2, 1), QStringLiteral("8"));
  EXPECT_EQ(grid()->row(), 2);  // the last row painted
  result(w, 6);  // a result goes to the ring shown
  EXPECT_EQ(secondRing.count(), 3);
  EXPECT_EQ(secondRing[3].value, 6);
  EXPECT_EQ(firstRing.count(), 1);

  list->showRing(0);
  EXPECT_EQ(grid()->textMatrix(0, 2), QString());
  EXPECT_EQ(grid()->textMatrix(1, 1), QStringLiteral("4"));
  EXPECT_EQ(grid()->textMatrix(2, 1), QString());
  list->recordClear();  // only the ring shown
  EXPECT_EQ(firstRing.count(), 0);
  EXPECT_EQ(secondRing.count(), 3);
  list->showRing(1);
  list->showRing(0);
  EXPECT_EQ(grid()->row(), 0);  // an empty ring paints nothing
}

TEST_F(CalculatorFrameTest, ARowShowsARecordOnlyWhileTheListHasItPainted) {
  TestCalculator* w = open();
  frames::RecordList* list = w->records();
  for (int i = 1; i <= 4; ++i) result(w, i);
  const auto shown = [list] {
    QString s;
    for (int r = 0; r <= 10; ++r) s += list->showsRecord(r) ? 'x' : '.';
    return s;
  };
  EXPECT_EQ(shown(), QStringLiteral(".xxxx......"));
  grid()->setRow(2);
  grid()->setRowSel(2);
  list->recordDelete();
  EXPECT_EQ(grid()->textMatrix(2, 1), QStringLiteral("~3"));  // moved rows in their rewritten form
  EXPECT_EQ(shown(), QStringLiteral(".xxx......."));
  list->listClear();
  EXPECT_EQ(shown(), QStringLiteral("..........."));
  EXPECT_EQ(firstRing[1].value, 1);  // the slots keep their records
  for (int i = 1; i <= 11; ++i) result(w, i);
  EXPECT_EQ(firstRing.count(), 1);
  EXPECT_EQ(shown(), QStringLiteral(".xxxxxxxxxx"));  // the older rows still show their records
}

}  // namespace
