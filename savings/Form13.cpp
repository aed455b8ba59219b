#include "savings/Form13.h"

#include "core/savings.h"
#include "frames/CalculatorStyles.h"
#include "frames/CellText.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"
#include "savings/SavingsState.h"
#include "savings/commands.h"

namespace savings {

namespace {

using namespace frames::layout;
namespace key = platform::key;

using platform::colors::kBlue;
using platform::colors::kYellow;

// Digits keep the pitch of the ruler over field A and of the group lines across fields A and C.
const Style kEntry{Face::Gothic, 11.25, true, colors::kWhite, colors::kBlack, Align::Right, true, 230, 30};
const Style kResult{Face::Gothic, 9, true, colors::kWhite, colors::kDarkBlue, Align::Right, true};
const Style kRuler{Face::PGothic, 8.25, false, frames::kDefaultColor, colors::kDarkBlue, Align::Centre};
const Style kChoice{Face::Window, 0, false, frames::kDefaultColor, kBlue};
const Style kCalculationTitle{Face::Gothic, 10.5, true, kYellow, colors::kBlack, Align::Centre, true};
const Style kFrequency{Face::Gothic, 10.5, true, colors::kCyan, colors::kBlack, Align::Centre, true};
const Style kResultCaption{Face::Gothic, 9};

// left, top, width, height in twips; later rows lie on top of earlier ones.
const frames::ControlSpec kToolbarAndHolder[] = {
    frames::kToolbarStrip,
    {Ctl::KitButton, "xCmdBtn5", "", 1050, 705, 180, 195},
};

// Field A's digit ruler, every place at one height.
constexpr std::array<int, 10> kRulerLefts = {1865, 2095, 2325, 2555, 2785, 3015, 3245, 3475, 3705, 3935};

// Field A with its digit group lines after it; field B; field C with the unit button, and the
// group lines it shows as a ten-digit amount field in mode "C".
const frames::ControlSpec kFieldA[] = {
    {Ctl::Label, "xLabel1(0)", "積 立 金(円)", 300, 1035, 1400, 255},
    {Ctl::Label, "Label13", "", 1800, 1020, 2370, 255, &kEntry},
};

const frames::ControlSpec kFieldsBAndC[] = {
    {Ctl::Label, "xLabel1(1)", "年 利 率(％)", 300, 1365, 1400, 255},
    {Ctl::Label, "Label14", "", 2670, 1350, 1500, 255, &kEntry},
    {Ctl::Label, "xLabel1(7)", "積立期間", 300, 1695, 1100, 255},
    {Ctl::KitButton, "xCmdBtn4", "（年）", 1560, 1650, 700, 330, &kChoice},
    {Ctl::Label, "Label15", "", 3390, 1680, 795, 255, &kEntry},
};

const frames::ControlSpec kBarsAndResults[] = {
    {Ctl::Line, "Line13", "", 3975, 1290, 144, 45, &kCursorBar},
    {Ctl::Line, "Line14", "", 3960, 1635, 144, 45, &kCursorBar},
    {Ctl::Line, "Line15", "", 3945, 1950, 144, 45, &kCursorBar},

    // Results: the amount of modes "A" and "B"; the count of mode "C" and its years and months.
    {Ctl::Frame, "Frame1", "", 300, 2130, 3900, 1290, &kGreyPanel},
    {Ctl::Label, "xLabel2", "満期時の積立金", 120, 165, 1300, 240, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label4", "", 1440, 150, 2040, 255, &kResult, "Frame1"},
    {Ctl::Label, "Label5", "円", 3540, 165, 300, 240, &kResultCaption, "Frame1"},
    {Ctl::Label, "xLabel3", "満期額達成期間", 120, 495, 1300, 240, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label6", "", 1440, 480, 1500, 255, &kResult, "Frame1"},
    {Ctl::Label, "Label7", "月", 3000, 495, 300, 240, &kResultCaption, "Frame1"},
    {Ctl::Label, "xLabel4", "年換算期間", 120, 855, 1300, 240, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label8", "", 1440, 840, 900, 255, &kResult, "Frame1"},
    {Ctl::Label, "Label9", "年", 2370, 855, 240, 240, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label10", "", 2640, 840, 600, 255, &kResult, "Frame1"},
    {Ctl::Label, "Label11", "ヶ月", 3270, 855, 480, 240, &kResultCaption, "Frame1"},
};

const frames::RecordListPlaces kRecordList = {
    .panel = {4530, 600, 4725, 3405}, .grid = {4635, 705, 4515, 2730},
    .detailCaption = "積立状況", .detail = {4800, 3525, 1200, 361},
    .clearLeft = 6630, .deleteLeft = 7545, .top = 3525, .height = 361};

// Mode and frequency switches with what they show.
const frames::ControlSpec kSwitches[] = {
    {Ctl::KitButton, "xCmdBtn1", "計算種別", 4560, 4275, 1200, 390},
    {Ctl::Label, "Label1", "満期時の積立金計算", 5880, 4320, 3000, 300, &kCalculationTitle},
    {Ctl::KitButton, "xCmdBtn3", "積立種別", 4560, 4845, 1200, 390},
    {Ctl::Label, "Label2", "毎　 月", 5880, 4890, 1500, 300, &kFrequency},
};

// The recording switch stands on the keypad's panel.
std::vector<frames::ControlSpec> layout() {
  using frames::groupLines;
  std::vector<frames::ControlSpec> keypad = frames::keypadLayout(645, 4200, 3270, 5550);
  for (frames::ControlSpec& key : keypad)
    if (QLatin1String(key.name) == QLatin1String("Command11")) key.left = 1260;
  return frames::joinLayout({
      kToolbarAndHolder,
      frames::digitRuler(kRulerLefts, 840, &kRuler, "Label13", 0),
      kFieldA,
      groupLines("Label13", 1050, 195, {{"Line12", 2063}, {"Line11", 2753}, {"Line10", 3443}}),
      kFieldsBAndC,
      groupLines("Label15", 1710, 195, {{"Line17", 2063}, {"Line16", 2753}, {"Line7", 3443}}),
      kBarsAndResults,
      keypad,
      frames::recordingSwitchLayout(3330, 4200, 3225, 4575),
      frames::recordListLayout(kRecordList),
      kSwitches,
  });
}

// ---- record lists ----

QString cell(const std::string& s) { return QString::fromStdString(s); }

// Columns 1 to 4 of a list: headings, widths, and the cell texts of the record's row as an
// append, a delete and a mode switch write them.
template <class Record>
std::vector<frames::RecordColumn> listColumns(const kinrido::RecordRing<Record>& ring,
                                              const std::array<const char*, 4>& headings,
                                              const std::array<int, 4>& widths) {
  std::vector<frames::RecordColumn> columns;
  for (std::size_t c = 0; c < 4; ++c) {
    auto text = [&ring, c](kinrido::RowForm form) {
      return [&ring, c, form](int slot) {
        return cell(kinrido::rowTexts(ring[static_cast<std::size_t>(slot)], form)[c]);
      };
    };
    frames::RecordColumn column{headings[c], widths[c], text(kinrido::RowForm::Appended),
                                text(kinrido::RowForm::Moved)};
    column.redrawn = text(kinrido::RowForm::Redrawn);
    columns.push_back(std::move(column));
  }
  return columns;
}

// The rings in mode order: only the maturity list starts again at the load.
frames::RecordListParameters recordList() {
  frames::RecordListParameters p;
  p.Rings = {
      {&State.MaturityList,
       listColumns(State.MaturityList, {" 積 立 金(円)", " 年利(%)", "期   間", "満期積立金(円)"}, {1300, 800, 800, 1300}),
       true},
      {&State.TargetInstalmentList,
       listColumns(State.TargetInstalmentList, {" 満 期 額(円)", " 年利(%)", "期   間", "毎回積立金(円)"},
                   {1300, 800, 800, 1300}),
       false},
      {&State.TargetPeriodList,
       listColumns(State.TargetPeriodList, {" 満 期 額(円)", " 年利(%)", " 積 立 金(円)", "達成期間"}, {1300, 800, 1300, 830}),
       false},
  };
  // 積立状況 is the screen's own: it refuses a row without a plan.
  p.DetailButton = nullptr;
  p.Keys = {.Switch = key::kF5, .RecordClear = key::kF7, .Delete = key::kF8};
  return p;
}

using Mode = kinrido::SavingsMode;

int fieldCLimit() { return kinrido::fieldCLimit(State.SavingsMode); }

frames::CalculatorParameters screenParams() {
  frames::CalculatorParameters p;
  p.FormName = QString::fromLatin1(Form13::kName);
  p.State = &State.Form13State;
  p.FontPoints = 9;
  p.Layout = layout();
  p.FieldTable = {
      // letter, entry, cursor bar, advance length, limit, point, value
      {'A', "Label13", "Line13", 10, 0, false, &State.FieldAValue},
      {'B', "Label14", "Line14", 6, 0, true, &State.AnnualRate},
      // A period of three digits, or an instalment of ten in mode "C".
      {'C', "Label15", "Line15", 0, fieldCLimit, false, &State.FieldCValue},
  };
  p.ResultFields = {"Label4", "Label6", "Label8", "Label10"};
  // Field C's bar goes at once after a calculation, whichever key started it.
  p.CalculationHidesLastBar = true;
  p.RecordList = recordList();
  return p;
}

// What each mode shows: its title, the captions of fields A and C and of the amount result
// (none in mode "C", which shows a count).
struct ModeDress {
  const char* title;
  const char* fieldA;
  const char* fieldC;
  const char* amount;
};

std::size_t ringOf(Mode mode) { return mode == Mode::TargetInstalment ? 1 : mode == Mode::TargetPeriod ? 2 : 0; }

const ModeDress& dressOf(Mode mode) {
  static const ModeDress kDress[] = {
      {"満期の積立金計算", "積 立 金(円)", "積立期間", "満期時の積立金"},
      {"目標積立金の計算", "満 期 額(円)", "積立期間", "毎回の積立金"},
      {"目標積立期間の計算", "満 期 額(円)", "積 立 金(円)", nullptr},
  };
  return kDress[ringOf(mode)];
}

QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void display(platform::Label* label, const std::string& text) { label->setCaption(QString::fromStdString(text)); }

}  // namespace

Form13::Form13() : CalculatorScreen(screenParams()) {
  // Home, Delete, F1 and F10 are the frame's, F5, F7 and F8 the record list's; the shift state
  // plays no part.
  keyTable = {
      {key::kF2, [this] { PeriodUnitCycle(); }},
      {key::kF6, [this] { openTable(); }},
  };
  // "*" and "+" switch, then the key goes on to the active field as any other key.
  setCharacterKey(key::kAsterisk, [this] {
    ModeCycle();
    return false;
  });
  setCharacterKey(key::kPlus, [this] {
    FrequencyCycle();
    return false;
  });

  onClick(xCmdBtn1, [this] {
    const platform::WindowWatch still(*this);  // the key's error box may let the screen go
    formKeyPress(key::kAsterisk);
    if (still) giveFocusToHolder();
  });
  onClick(xCmdBtn3, [this] { FrequencyCycle(); });
  onClick(xCmdBtn4, [this] { formKeyDown(key::kF2, 0); });
  onClick(Command19, [this] { openTable(); });

  frames::installCommands(*this, form13Commands());
}

void Form13::screenLoad() {
  State.SavingsMode = Mode::Maturity;
  State.FrequencyCode = kinrido::SavingsFrequency::Monthly;
  State.PeriodUnitCode = kinrido::PeriodUnit::Years;
  Label2->setCaption(utf8(kinrido::frequencyCaption(State.FrequencyCode)));
  dress(false);
}

// ---- checks ----

bool Form13::refuse(const kinrido::EntryRefusal& refusal) {
  return CalculatorScreen::refuse(utf8(refusal.text), refusal.field);
}

bool Form13::checksPass() {
  if (auto refusal = kinrido::equalsCheck(State.SavingsMode, State.PeriodUnitCode, entryValue('A'), entryValue('C')))
    return refuse(*refusal);
  return true;
}

// Enter in field A refuses an empty amount; Enter in field C checks field A, then field C, before
// the frame calculates.
bool Form13::fieldAction(char letter, frames::FieldTrigger trigger) {
  if (trigger != frames::FieldTrigger::Enter) return false;
  std::optional<kinrido::EntryRefusal> refusal;
  if (letter == 'A') refusal = kinrido::fieldAEnterCheck(State.SavingsMode, entryValue('A'));
  else if (letter == 'C')
    refusal = kinrido::fieldCEnterCheck(State.SavingsMode, State.PeriodUnitCode, entryValue('A'), entryValue('C'));
  if (!refusal) return false;
  refuse(*refusal);
  return true;
}

// ---- calculation ----

void Form13::Tumitatekeisan() {
  const kinrido::SavingsResult r =
      kinrido::Tumitatekeisan({State.SavingsMode, State.FrequencyCode, State.PeriodUnitCode, State.FieldAValue, State.AnnualRate, State.FieldCValue});
  if (r.outcome != kinrido::SavingsOutcome::Calculated) {
    // Refused: the three fields start again, the results shown so far stay (the number of
    // instalments empties its period results).
    if (!refuseCalculation(utf8(r.refusal), true)) return;
    if (r.outcome == kinrido::SavingsOutcome::TermExceeded)
      for (platform::Label* result : {Label6, Label8, Label10}) result->setCaption(QString());
    return;
  }
  switch (State.SavingsMode) {
    case Mode::Maturity:
      display(Label4, r.amountText);
      records()->append(r.maturity);
      break;
    case Mode::TargetInstalment:
      display(Label4, r.amountText);
      records()->append(r.targetInstalment);
      break;
    case Mode::TargetPeriod:
      display(Label6, r.countText);
      Label7->setCaption(utf8(r.countUnit));
      display(Label8, r.yearsText);
      display(Label10, r.monthsText);
      records()->append(r.targetPeriod);
      break;
  }
}

// ---- switches ----

void Form13::dress(bool switched) {
  const ModeDress& d = dressOf(State.SavingsMode);
  const bool count = State.SavingsMode == Mode::TargetPeriod;
  if (switched) Label1->setCaption(QString::fromUtf8(d.title));
  fieldACaption->setCaption(QString::fromUtf8(d.fieldA));
  fieldCCaption->setCaption(QString::fromUtf8(d.fieldC));
  Label15->setGeometry(count ? platform::twipsRect(1800, 1680, 2370, 255) : platform::twipsRect(3390, 1680, 795, 255));
  for (platform::Shape* line : fieldCGroupLines) line->setVisible(count);
  xCmdBtn4->setVisible(!count);
  Command19->setEnabled(State.SavingsMode == Mode::Maturity);
  if (d.amount) xLabel2->setCaption(QString::fromUtf8(d.amount));
  for (QWidget* control : amountResult) control->setVisible(!count);
  for (QWidget* control : countResult) control->setVisible(count);
  Label7->setCaption(utf8(kinrido::unitText(State.FrequencyCode)));
}

void Form13::ModeCycle() {
  Label4->setCaption(QString());
  State.SavingsMode = State.SavingsMode == Mode::Maturity           ? Mode::TargetInstalment
                      : State.SavingsMode == Mode::TargetInstalment ? Mode::TargetPeriod
                                                                    : Mode::Maturity;
  // An instalment typed for the number of instalments is no period: a field C longer than a
  // period starts again.
  if (State.SavingsMode == Mode::Maturity && entryText('C').size() > kinrido::fieldCLimit(Mode::Maturity))
    clearField('C');
  dress(true);
  records()->showRing(ringOf(State.SavingsMode));
}

void Form13::FrequencyCycle() {
  clearResults();
  const kinrido::FrequencyStep step = kinrido::nextFrequency(State.FrequencyCode, State.PeriodUnitCode);
  State.FrequencyCode = step.frequency;
  State.PeriodUnitCode = step.unit;
  Label2->setCaption(utf8(kinrido::frequencyCaption(State.FrequencyCode)));
  if (step.unitChanged) xCmdBtn4->setCaption(utf8(kinrido::unitButtonCaption(State.PeriodUnitCode)));
  Label7->setCaption(utf8(kinrido::unitText(State.FrequencyCode)));
}

void Form13::PeriodUnitCycle() {
  Label4->setCaption(QString());
  State.PeriodUnitCode = kinrido::nextPeriodUnit(State.FrequencyCode, State.PeriodUnitCode);
  xCmdBtn4->setCaption(utf8(kinrido::unitButtonCaption(State.PeriodUnitCode)));
}

// ---- instalment table ----

// Only a maturity plan the list shows opens; the chosen row becomes the table's only then, so a
// table already open keeps its plan.
void Form13::openTable() {
  const int row = records()->grid()->rowSel();
  if (!records()->chosenRecord(row, [row] {
        return State.SavingsMode == Mode::Maturity && kinrido::holdsPlan(State.MaturityList[static_cast<std::size_t>(row)]);
      }))
    return;
  State.SelectedSavingsRow = row;
  platform::Forms::show(QStringLiteral("Form14"));
}

}  // namespace savings
