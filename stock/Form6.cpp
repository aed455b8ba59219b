#include "stock/Form6.h"

#include <array>

#include "frames/CalculatorStyles.h"
#include "frames/module1.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"
#include "stock/StockState.h"
#include "stock/commands.h"

namespace stock {

namespace {

using namespace frames::layout;
namespace key = platform::key;

using platform::colors::kBlue;

// Digits stand at a fixed pitch so that the cyan ticks fall between the groups of three.
constexpr int kEntryPitch = 225, kResultPitch = 195, kIndent = 30;
const Style kEntry{Face::Gothic, 10.5, true, colors::kWhite, colors::kBlack, Align::Right, true, kEntryPitch, kIndent};
const Style kResult{Face::Gothic, 9, true, colors::kWhite, colors::kDarkBlue, Align::Right, true, kResultPitch, kIndent};
const Style kResultCaption{Face::Gothic, 9};
const Style kBackdropPanel{Face::Window, 0, false, colors::kPaleGrey};
const Style kFirstBar{Face::Window, 0, false, kBlue};

// A tick after every third digit from the right of a field whose right edge is `right`.
constexpr int tick(int right, int groups, int pitch) { return right - kIndent - groups * 3 * pitch - 8; }

// left, top, width, height in twips; later rows lie on top of earlier ones.
const frames::ControlSpec kPanelsAndFields[] = {
    frames::kToolbarStrip,
    {Ctl::Panel, "Shape1", "", 0, 420, 9375, 5895, &kBackdropPanel},
    {Ctl::Panel, "Shape2", "", 120, 555, 4335, 2235, &kGreyPanel},
    {Ctl::KitButton, "xCmdBtn5", "", 1590, 1140, 180, 195},

    // Purchase date, price and shares.
    {Ctl::Label, "xLabel4(0)", "購 入 日", 240, 720, 1035, 255},
    {Ctl::Label, "xLabel2", "", 1320, 720, 540, 255},
    {Ctl::Label, "Label13", "", 1935, 705, 540, 255, &kEntry},
    {Ctl::Label, "xLabel4(12)", "年", 2490, 720, 240, 255},
    {Ctl::Label, "Label1", "", 2745, 705, 540, 255, &kEntry},
    {Ctl::Label, "xLabel4(14)", "月", 3300, 720, 240, 255},
    {Ctl::Label, "Label14", "", 3555, 705, 540, 255, &kEntry},
    {Ctl::Label, "xLabel4(6)", "日", 4110, 720, 240, 255},
    {Ctl::Label, "xLabel4(1)", "購入単価", 240, 1035, 1035, 255},
    {Ctl::Label, "Label15", "", 2490, 1020, 1605, 255, &kEntry},
    {Ctl::Label, "xLabel4(8)", "円", 4110, 1035, 240, 255},
    {Ctl::Label, "xLabel4(2)", "購入株数", 240, 1380, 1035, 255},
    {Ctl::Label, "Label3", "", 2490, 1365, 1605, 255, &kEntry},
    {Ctl::Label, "xLabel4(9)", "株", 4110, 1380, 240, 255},

    // Sale date and price, dividend.
    {Ctl::Label, "xLabel4(3)", "売 却 日", 240, 1785, 1035, 255},
    {Ctl::Label, "xLabel3", "", 1350, 1785, 540, 255},
    {Ctl::Label, "Label19", "", 1950, 1770, 540, 255, &kEntry},
    {Ctl::Label, "xLabel4(13)", "年", 2505, 1785, 225, 255},
    {Ctl::Label, "Label20", "", 2730, 1770, 540, 255, &kEntry},
    {Ctl::Label, "xLabel4(15)", "月", 3285, 1785, 240, 255},
    {Ctl::Label, "Label21", "", 3555, 1785, 540, 255, &kEntry},
    {Ctl::Label, "xLabel4(7)", "日", 4110, 1800, 240, 255},
    {Ctl::Label, "xLabel4(4)", "売却単価", 240, 2100, 1035, 255},
    {Ctl::Label, "Label22", "", 2490, 2085, 1605, 255, &kEntry},
    {Ctl::Label, "xLabel4(10)", "円", 4110, 2100, 240, 255},
    {Ctl::Label, "xLabel4(5)", "１株当たり年配当金", 240, 2415, 2205, 255},
    {Ctl::Label, "Label26", "", 2505, 2400, 1590, 255, &kEntry},
    {Ctl::Label, "xLabel4(11)", "円", 4110, 2415, 240, 255},
};

const frames::ControlSpec kBarsAndResults[] = {
    // Cursor bars at the lower right inside each field; the first field's is blue.
    {Ctl::Line, "Line12", "", 2280, 915, 150, 45, &kFirstBar},
    {Ctl::Line, "Line13", "", 3090, 915, 150, 45, &kCursorBar},
    {Ctl::Line, "Line14", "", 3900, 915, 150, 45, &kCursorBar},
    {Ctl::Line, "Line15", "", 3900, 1230, 150, 45, &kCursorBar},
    {Ctl::Line, "Line11", "", 3900, 1575, 150, 45, &kCursorBar},
    {Ctl::Line, "Line17", "", 2295, 1980, 150, 45, &kCursorBar},
    {Ctl::Line, "Line21", "", 3075, 1980, 150, 45, &kCursorBar},
    {Ctl::Line, "Line26", "", 3900, 1995, 150, 45, &kCursorBar},
    {Ctl::Line, "Line27", "", 3900, 2295, 150, 45, &kCursorBar},
    {Ctl::Line, "Line28", "", 3900, 2610, 150, 45, &kCursorBar},

    // Results.
    {Ctl::Frame, "Frame1", "", 4755, 870, 4020, 1512, &kGreyPanel},
    {Ctl::Label, "Label4", "保有日数", 60, 165, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label7", "", 1425, 165, 2250, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label10", "日", 3720, 165, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label5", "売買・配当差益", 60, 435, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label8", "", 1425, 435, 2250, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label11", "円", 3720, 435, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label2", "税・手数料等", 60, 705, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label18", "", 1425, 705, 2250, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label17", "円", 3720, 705, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label23", "純利益額", 60, 975, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label24", "", 1425, 975, 2250, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label25", "円", 3720, 975, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label6", "年利益率", 1110, 1245, 1080, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label9", "", 2205, 1245, 1470, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label16", "％", 3720, 1245, 240, 210, &kResultCaption, "Frame1"},
};

// Era change, on the keypad's panel above the recording switch.
const frames::ControlSpec kEra[] = {
    {Ctl::KitButton, "xCmdBtn1", "年号変更", 3150, 3375, 1035, 390},
};

const frames::RecordListPlaces kRecordList = {
    .panel = {4695, 2790, 4635, 3165}, .grid = {4785, 2880, 4455, 2475},
    .detailCaption = "詳細(ｸﾞﾗﾌ付)", .detail = {4770, 5505, 1230, 360},
    .clearLeft = 7395, .deleteLeft = 8280, .top = 5505, .height = 360};

// The second detail screen's button stands between the first's and the clear button.
const frames::ControlSpec kSecondDetail[] = {
    {Ctl::KitButton, "Command21", "詳細(表二段)", 6030, 5505, 1260, 360},
};

// Ticks after the third and sixth digits of the price, share and dividend fields, whose right
// edges stand at 4095 twips.
std::vector<frames::ControlSpec> entryTicks(const char* field, const char* first, const char* second, int top) {
  return frames::groupLines(field, top, 195, {{first, tick(4095, 1, kEntryPitch)}, {second, tick(4095, 2, kEntryPitch)}});
}

// Ticks after every third digit of a result, whose right edge stands at 3675 twips in Frame1.
std::vector<frames::ControlSpec> resultTicks(const char* result, const std::array<const char*, 3>& names, int top) {
  return frames::groupLines(result, top, 210,
                            {{names[0], tick(3675, 1, kResultPitch)},
                             {names[1], tick(3675, 2, kResultPitch)},
                             {names[2], tick(3675, 3, kResultPitch)}},
                            "Frame1");
}

std::vector<frames::ControlSpec> layout() {
  return frames::joinLayout({
      kPanelsAndFields,
      entryTicks("Label15", "Line1", "Line2", 1050),
      entryTicks("Label3", "Line3", "Line4", 1395),
      entryTicks("Label22", "Line5", "Line6", 2115),
      entryTicks("Label26", "Line7", "Line8", 2430),
      kBarsAndResults,
      resultTicks("Label7", {"Line9(0)", "Line9(1)", "Line9(2)"}, 165),
      resultTicks("Label8", {"Line9(3)", "Line9(4)", "Line9(5)"}, 435),
      resultTicks("Label18", {"Line9(6)", "Line9(7)", "Line9(8)"}, 705),
      resultTicks("Label24", {"Line9(9)", "Line9(10)", "Line9(11)"}, 975),
      frames::keypadLayout(600, 3390, 3225, 4740),
      kEra,
      frames::recordingSwitchLayout(3285, 3900, 3210, 4320),
      frames::recordListLayout(kRecordList, kSecondDetail),
  });
}

// Record columns 1 to 6: a result writes the numbers in the money format, a row moved up by a
// deletion shows them as plain text.
frames::RecordColumn recordColumn(const char* heading, int width, std::size_t cell) {
  const auto record = [](int i) -> const kinrido::StockRecord& {
    return State.StockRecordTable[static_cast<std::size_t>(i)];
  };
  return {heading, width,
          [record, cell](int i) { return QString::fromStdString(kinrido::appendedRowCells(record(i))[cell]); },
          [record, cell](int i) { return QString::fromStdString(kinrido::movedRowCells(record(i))[cell]); }};
}

frames::RecordListParameters recordList() {
  frames::RecordListParameters p;
  p.Rings = {{&State.StockRecordTable,
              {
                  recordColumn("  購 入 日", 1300, 0),
                  recordColumn("保有日数", 800, 1),
                  recordColumn("買 単 価", 800, 2),
                  recordColumn("売 単 価", 800, 3),
                  recordColumn("売買株数", 800, 4),
                  recordColumn("利益率(％)", 1000, 5),
              }}};
  p.DetailForm = "Form7";
  p.Keys = {.Switch = key::kF5, .Detail = key::kF6, .RecordClear = key::kF8, .Delete = key::kF9};
  return p;
}

frames::CalculatorParameters screenParams() {
  frames::CalculatorParameters p;
  p.FormName = QString::fromLatin1(Form6::kName);
  p.State = &State.Form6State;
  p.BackColor = colors::kLightGrey;
  p.Layout = layout();
  // No value variables: the checks and the calculation read the fields themselves.
  p.FieldTable = {
      // letter, entry, cursor bar, advance length, limit, point
      {'A', "Label13", "Line12", 2, 0, false}, {'B', "Label1", "Line13", 2, 0, false},
      {'C', "Label14", "Line14", 2, 0, false}, {'D', "Label15", "Line15", 6, 0, false},
      {'E', "Label3", "Line11", 6, 0, false},  {'F', "Label19", "Line17", 2, 0, false},
      {'G', "Label20", "Line21", 2, 0, false}, {'H', "Label21", "Line26", 2, 0, false},
      {'I', "Label22", "Line27", 6, 0, false}, {'J', "Label26", "Line28", 0, 0, false},
  };
  p.EscRunsFieldStep = false;
  p.EqualsKeepsField = true;
  p.ResultFields = {"Label7", "Label8", "Label18", "Label24", "Label9"};
  p.RecordList = recordList();
  return p;
}

}  // namespace

Form6::Form6()
    : CalculatorScreen(screenParams()) {
  // Home (with onAllClear), Delete, F1 and F10 are the frame's, F5, F6, F8 and F9 the record
  // list's.
  keyTable = {
      {key::kF7, [] { platform::Forms::show(QStringLiteral("Form8")); }},
  };
  // "+" changes the era; with an era code of no era it is an ordinary key.
  setCharacterKey('+', [this] {
    if (kinrido::stockEraName(Module1::ActiveSettings.StockEra).empty()) return false;
    changeEra();
    return true;
  });
  onClick(xCmdBtn1, [this] { changeEra(); });
  onClick(Command21, [] { platform::Forms::show(QStringLiteral("Form8")); });

  // The menu bar and the buttons of toolbar() are the screen-commands frame's.
  frames::installCommands(*this, form6Commands());
}

void Form6::screenLoad() {
  for (platform::Label* l : eraLabels_) l->setCaption(QString());
  showEraCaptions();
}

void Form6::onAllClear() { State.StockInputs = kinrido::StockInputs{}; }

void Form6::formActivate() {
  CalculatorScreen::formActivate();
  showEraCaptions();
}

void Form6::showEraCaptions() {
  const std::string_view era = kinrido::stockEraName(Module1::ActiveSettings.StockEra);
  if (era.empty()) return;
  const QString caption = QString::fromUtf8(era.data(), static_cast<qsizetype>(era.size()));
  for (platform::Label* l : eraLabels_) l->setCaption(caption);
}

void Form6::changeEra() {
  kinrido::StockEra& era = Module1::ActiveSettings.StockEra;
  if (kinrido::stockEraName(era).empty()) return;
  era = kinrido::nextStockEra(era);
  showEraCaptions();
  clearResults();
}

kinrido::StockFieldValues Form6::fieldValues() const {
  kinrido::StockFieldValues f;
  for (char letter = 'A'; letter <= 'J'; ++letter) {
    f[letter] = entryValue(letter);
    f.Typed[static_cast<std::size_t>(letter - 'A')] = !entryText(letter).isEmpty();
  }
  return f;
}

bool Form6::passesChecks(std::span<const int> checks) {
  const auto failure = kinrido::firstFailedCheck(checks, fieldValues(), Module1::ActiveSettings.StockEra);
  if (!failure) return true;
  const std::string_view message = failure->Message;
  return refuse(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), failure->Field);
}

bool Form6::fieldAction(char letter, frames::FieldTrigger trigger) {
  const bool enter = trigger == frames::FieldTrigger::Enter;
  if (letter == 'J' && enter) {
    calculationTrigger();
    return true;
  }
  if (!passesChecks(enter ? kinrido::enterChecks(letter) : kinrido::advanceLengthChecks(letter))) return true;
  const kinrido::StockEra era = Module1::ActiveSettings.StockEra;
  if (letter == 'A') State.StockInputs.PurchaseYear = kinrido::toInt16(kinrido::ToWesternYear(fieldValues()['A'], era));
  if (letter == 'F') State.StockInputs.SaleYear = kinrido::toInt16(kinrido::ToWesternYear(fieldValues()['F'], era));
  setActiveField(static_cast<char>(letter + 1));
  return true;
}

bool Form6::checksPass() {
  const kinrido::StockFieldValues values = fieldValues();
  const kinrido::StockEra era = Module1::ActiveSettings.StockEra;
  // The years first, so that a year beyond its field's length fails before any check.
  State.StockInputs.PurchaseYear = kinrido::toInt16(kinrido::ToWesternYear(values['A'], era));
  State.StockInputs.SaleYear = kinrido::toInt16(kinrido::ToWesternYear(values['F'], era));
  return passesChecks(kinrido::calculationChecks());
}

void Form6::calculate() {
  State.StockInputs = kinrido::stockInputs(fieldValues(), Module1::ActiveSettings.StockEra);
  Kabukeisan();
}

void Form6::Kabukeisan() {
  const kinrido::StockCalculation c = kinrido::Kabukeisan(State.StockInputs, Module1::ActiveSettings);
  State.HoldingDays = c.HoldingDays;
  // The result fields stand in the order of the calculation's captions.
  const auto results = resultLabels();
  Q_ASSERT(results.size() == c.Captions.size());
  for (std::size_t i = 0; i < c.Captions.size(); ++i) results[i]->setCaption(QString::fromStdString(c.Captions[i]));
  records()->append(c.Record);
}

}  // namespace stock
