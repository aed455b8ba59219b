#include "pension/Form9.h"

#include <QWidget>
#include <array>

#include "core/pension.h"
#include "frames/CalculatorStyles.h"
#include "frames/CellText.h"
#include "pension/PensionState.h"
#include "pension/commands.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace pension {

namespace {

using namespace frames::layout;
namespace key = platform::key;

// Digits line up under the ruler: ten places over the field's 2415 twips.
const Style kEntry{Face::Gothic, 10.5, true, colors::kWhite, colors::kBlack, Align::Right, true, 240, 30};
const Style kResult{Face::Gothic, 9, true, colors::kWhite, colors::kDarkBlue, Align::Right, true, 200, 30};
const Style kRuler{Face::Gothic, 7.5, false, frames::kDefaultColor, colors::kDarkBlue, Align::Centre};
const Style kBackPanel{Face::Window, 0, false, colors::kPaleGrey};
const Style kFieldPanel{Face::Window, 0, false, colors::kLightGrey};

// left, top, width, height in twips; later rows lie on top of earlier ones.
const frames::ControlSpec kPanelsToolbarAndHolder[] = {
    {Ctl::Panel, "Shape1", "", 0, 420, 9375, 5895, &kBackPanel},
    {Ctl::Panel, "Shape2", "", 180, 540, 4140, 2580, &kFieldPanel},
    frames::kToolbarStrip,
    {Ctl::KitButton, "xCmdBtn5", "", 765, 690, 180, 195},
};

// The places of field A's ten digits.
constexpr std::array<int, 10> kRulerLefts = {1740, 1980, 2220, 2460, 2700, 2940, 3180, 3420, 3660, 3900};

const frames::ControlSpec kFieldA[] = {
    // Entry fields with their prompts; the digit group lines of fields A and C follow them.
    {Ctl::Label, "xLabel1(0)", "年金元本(円)", 300, 990, 1395, 315},
    {Ctl::Label, "Label13", "", 1710, 1005, 2415, 255, &kEntry},
};

const frames::ControlSpec kFieldsBAndC[] = {
    {Ctl::Label, "xLabel1(1)", "年 利 率(％)", 285, 1350, 1545, 315},
    {Ctl::Label, "Label14", "", 2550, 1350, 1575, 255, &kEntry},
    {Ctl::Label, "xLabel1(2)", "受領期間(年)", 345, 1725, 1365, 270},
    {Ctl::Label, "Label15", "", 1710, 1695, 2415, 270, &kEntry},
};

const frames::ControlSpec kBarsAndResults[] = {
    {Ctl::Line, "Line13", "", 3975, 1230, 144, 45, &kCursorBar},
    {Ctl::Line, "Line14", "", 3975, 1575, 144, 45, &kCursorBar},
    {Ctl::Line, "Line15", "", 3975, 1890, 144, 45, &kCursorBar},

    {Ctl::Frame, "Frame1", "", 435, 2100, 3708, 924, &kGreyPanel},
    {Ctl::Label, "Label4(0)", "毎年受領額", 195, 270, 960, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label7", "", 1185, 240, 2190, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label10(0)", "円", 3390, 240, 240, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label5", "総受領額", 195, 480, 960, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label8", "", 1188, 468, 2196, 204, &kResult, "Frame1"},
    {Ctl::Label, "Label11", "円", 3390, 468, 240, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label6", "年金元本対比", 165, 690, 1200, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label9", "", 1920, 690, 1455, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label16", "％", 3390, 690, 240, 210, nullptr, "Frame1"},
};

const frames::RecordListPlaces kRecordList = {
    .panel = {4560, 540, 4770, 3465}, .grid = {4680, 645, 4530, 2850},
    .detailCaption = "期間状況", .detail = {5190, 3540, 1050, 360},
    .clearLeft = 6525, .deleteLeft = 7515, .top = 3540, .height = 360};

const frames::ControlSpec kModeButtons[] = {
    {Ctl::KitButton, "xCmdBtn1", "年金受給額", 4365, 4245, 1515, 390, &kKindChosen},
    {Ctl::KitButton, "xCmdBtn2", "年金元本", 4365, 4695, 1515, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn3", "年金受領期間", 4365, 5160, 1515, 390, &kKind},
};

// The keypad lies between the results and the recording switch, which stands on its panel.
std::vector<frames::ControlSpec> layout() {
  using frames::groupLines;
  return frames::joinLayout({
      kPanelsToolbarAndHolder,
      frames::digitRuler(kRulerLefts, 795, &kRuler, "Label13"),
      kFieldA,
      groupLines("Label13", 1035, 195, {{"Line12", 2040}, {"Line11", 2715}, {"Line10", 3390}}),
      kFieldsBAndC,
      groupLines("Label15", 1725, 210, {{"Line17", 2055}, {"Line16", 2715}, {"Line7", 3420}}),
      kBarsAndResults,
      groupLines("Label7", 240, 210, {{"Line3", 1575}, {"Line2", 2175}, {"Line1(0)", 2760}}, "Frame1"),
      groupLines("Label8", 468, 204, {{"Line6", 1578}, {"Line5", 2178}, {"Line4", 2763}}, "Frame1"),
      frames::keypadLayout(540, 3705, 3165, 5055),
      frames::recordingSwitchLayout(3240, 4305, 3150, 4635),
      frames::recordListLayout(kRecordList),
      kModeButtons,
  });
}

// What each mode shows: field captions, the solved quantity's caption, unit and place, field C's
// place, which digit-group ticks show, and whether the year table is offered.
struct ModeDisplay {
  char mode;
  const char* button;
  const char* fieldA;       // xLabel1(0)
  const char* fieldC;       // xLabel1(2)
  const char* solved;       // Label4(0)
  int solvedWidth;
  const char* ratio;        // Label6
  const char* solvedUnit;   // Label10(0)
  int fieldCLeft, fieldCWidth;  // Label15
  int resultLeft, resultWidth;  // Label7
  bool wideFieldC;          // field C takes a principal: its ticks show, the result's go
  bool yearTable;           // Command19
};

const ModeDisplay kModes[] = {
    {'A', "xCmdBtn1", "年金元本(円)", "受領期間(年)", "毎年受領額", 960, "年金元本対比", "円", 3360, 795, 1188, 2184, false, true},
    {'B', "xCmdBtn2", "年受領額(円)", "受領期間(年)", "年金 元 本", 960, "年金元本対比", "円", 3360, 795, 1188, 2184, false, false},
    {'C', "xCmdBtn3", "年受領額(円)", "当初元本(円)", "年金受領期間", 1300, "当初元本対比", "年", 1800, 2355, 2580, 800, true, false},
};

const ModeDisplay& modeDisplay(char mode) {
  for (const ModeDisplay& d : kModes)
    if (d.mode == mode) return d;
  return kModes[0];
}

int fieldCLimit() { return kinrido::pensionFieldCLimit(State.Form9State.Kind); }

QString text(const std::string& s) { return QString::fromStdString(s); }

// A grid column of a list: the text of column `c` of the row of a slot; a row moved up by a
// delete is painted as a new one.
template <class Record>
frames::RecordColumn column(const char* heading, int width, kinrido::RecordRing<Record>& ring, int c) {
  auto cell = [&ring, c](int slot) {
    return text(kinrido::pensionRowTexts(ring[static_cast<std::size_t>(slot)])[static_cast<std::size_t>(c)]);
  };
  return {heading, width, cell, cell};
}

template <class Record>
frames::RecordRingView ringView(kinrido::RecordRing<Record>& ring, const char* const (&headings)[5],
                                const int (&widths)[5]) {
  frames::RecordRingView view;
  view.Ring = &ring;
  for (int c = 0; c < 5; ++c) view.Columns.push_back(column(headings[c], widths[c], ring, c));
  // The lists outlive the window: the load neither empties nor draws them.
  view.ResetAtLoad = false;
  return view;
}

frames::RecordListParameters recordList() {
  static const char* const kReceiptHeadings[5] = {"年金元本", "年利(%)", "期間(年)", "年受領額", "対比(%)"};
  static const char* const kPrincipalHeadings[5] = {"年受領額", "年利(%)", "期間(年)", "年金元本", "対比(%)"};
  static const char* const kPeriodHeadings[5] = {"年受領額", "年利(%)", "当初元本", "受領期間", "対比(%)"};
  static const int kYearsWidths[5] = {1000, 700, 800, 1000, 700};
  static const int kPeriodWidths[5] = {1000, 700, 1000, 800, 700};
  frames::RecordListParameters p;
  p.Rings = {
      ringView(State.PensionReceiptList, kReceiptHeadings, kYearsWidths),
      ringView(State.PensionPrincipalList, kPrincipalHeadings, kYearsWidths),
      ringView(State.PensionPeriodList, kPeriodHeadings, kPeriodWidths),
  };
  // The year table has a command of its own.
  p.DetailButton = nullptr;
  p.Keys = {.Switch = key::kF5, .ListClear = key::kF7, .Delete = key::kF8};
  return p;
}

frames::CalculatorParameters screenParams() {
  frames::CalculatorParameters p;
  p.FormName = QString::fromLatin1(Form9::kName);
  p.State = &State.Form9State;
  p.FontPoints = 9;
  p.Layout = layout();
  p.FieldTable = {
      // letter, entry, cursor bar, advance length, limit, point, value
      {'A', "Label13", "Line13", 10, 0, false, &State.FieldAValue},
      {'B', "Label14", "Line14", 6, 0, true, &State.FieldBValue},
      {'C', "Label15", "Line15", 0, fieldCLimit, false, &State.FieldCValue},
  };
  for (const ModeDisplay& d : kModes) p.KindCycle.push_back({d.mode, d.button, nullptr});
  p.ResultFields = {"Label7", "Label8", "Label9"};
  p.KeypadActsDirectly = true;
  // The load neither shows the window nor takes the focus (the activation does).
  p.Load.Show = false;
  p.Load.GiveFocus = false;
  p.RecordList = recordList();
  return p;
}

}  // namespace

Form9::Form9()
    : CalculatorScreen(screenParams()) {
  // F5, F7 and F8 are the record list's.
  keyTable = {
      {key::kF6,
       [this] {
         if (PensionMode() == 'A') showYearTable();
       }},
  };
  // The mode buttons and "+" are the frame's kind cycle (kindChanged).
  onClick(Command19, [this] { showYearTable(); });

  // The menu bar and the buttons of toolbar() are the screen-commands frame's.
  frames::installCommands(*this, form9Commands());
}

void Form9::screenLoad() {
  // The load shows mode A: field C narrow, for years, without a principal's ticks; the layout
  // places everything else as mode A has it.
  placeModeDisplay('A');
}

// ---- checks ----

bool Form9::checksPass() {
  const auto failure = kinrido::pensionEntryCheck(PensionMode(), entryValue('A'), entryValue('C'));
  if (!failure) return true;
  return refuse(QString::fromUtf8(failure->message.data(), static_cast<int>(failure->message.size())),
                failure->field);
}

bool Form9::fieldAction(char letter, frames::FieldTrigger trigger) {
  // Enter in field A hands on only with a value there.
  if (letter != 'A' || trigger != frames::FieldTrigger::Enter || entryValue('A') != 0) return false;
  checksPass();
  return true;
}

// ---- calculation ----

// An overflow here is the key handler's: its error box, and the key's work ends.
bool Form9::guardPasses() {
  if (!kinrido::receiptsGuardRefuses(PensionMode(), {State.FieldAValue, State.FieldBValue, State.FieldCValue})) return true;
  refuseCalculation(QString::fromUtf8(kinrido::kReceiptsGuardMessage.data()), true);
  return false;
}

void Form9::Nenkin() {
  const kinrido::PensionResult r = kinrido::Nenkin(PensionMode(), {State.FieldAValue, State.FieldBValue, State.FieldCValue});
  Label7->setCaption(text(r.Label7));
  Label8->setCaption(text(r.Label8));
  Label9->setCaption(text(r.Label9));
  std::visit([this](const auto& record) { records()->append(record); }, r.record);
}

// ---- modes ----

void Form9::placeModeDisplay(char mode) {
  const ModeDisplay& d = modeDisplay(mode);
  auto place = [](QWidget* w, int left, int width) {
    w->setGeometry(platform::twipsToPixels(left), w->y(), platform::twipsToPixels(width), w->height());
  };
  place(Label15, d.fieldCLeft, d.fieldCWidth);
  for (platform::Shape* tick : fieldCTicks) tick->setVisible(d.wideFieldC);
}

void Form9::kindChanged() {
  const char mode = PensionMode();
  const ModeDisplay& d = modeDisplay(mode);
  Command19->setEnabled(d.yearTable);
  xLabel1[0]->setCaption(QString::fromUtf8(d.fieldA));
  xLabel1[2]->setCaption(QString::fromUtf8(d.fieldC));
  Label4[0]->setCaption(QString::fromUtf8(d.solved));
  Label4[0]->resize(platform::twipsToPixels(d.solvedWidth), Label4[0]->height());
  Label6->setCaption(QString::fromUtf8(d.ratio));
  Label10[0]->setCaption(QString::fromUtf8(d.solvedUnit));
  Label7->setGeometry(platform::twipsToPixels(d.resultLeft), Label7->y(), platform::twipsToPixels(d.resultWidth),
                      Label7->height());
  for (platform::Shape* tick : resultTicks) tick->setVisible(!d.wideFieldC);
  placeModeDisplay(mode);
  // The mode's list: headings, widths and its rows 1 to its count.
  records()->showRing(static_cast<std::size_t>(d.mode - 'A'));
  // Entries and results start afresh.
  clearEntries();
  setActiveField('A');
}

// ---- list commands ----

void Form9::showYearTable() {
  State.SelectedPensionRow = records()->grid()->rowSel();
  // Only a row that the receipt list shows filled, whose slot holds a plan.
  if (records()->chosenRecord(State.SelectedPensionRow, [this] {
        return records()->ringIndex() == 0 && selectedPlan().PensionPrincipal != 0;
      }))
    platform::Forms::show(QStringLiteral("Form10"));
}

}  // namespace pension
