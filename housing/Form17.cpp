/*
 * Runs the rent-versus-buy housing calculator screen: nine entry fields A to I, a keypad, three
 * result fields and a detail button. The layout tables are joined in drawing order, and
 * screenParams pairs each row of kinrido::kHousingFields with its entry label, cursor bar and
 * value in State.Entered by index. The screen's callbacks hand field text to the kinrido housing
 * rules and show what they return. Those rules give per-field steps, whole-entry checks, an
 * overflow guard and the calculation. State.Entered holds the entries, and State.HousingInputs
 * holds the inputs of the results last shown; all clear empties it.
 */
#include "housing/Form17.h"

#include "core/housing.h"
#include "frames/CalculatorStyles.h"
#include "housing/HousingState.h"
#include "housing/commands.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/keys.h"

namespace housing {

namespace {

using namespace frames::layout;

using platform::colors::kBlue;
// Used both as the result text colour and as Label16's colour whenever its balance is not red, so
// a later result with a non-red balance turns it back from red.
constexpr std::uint32_t kButtonText = colors::kBlack;
constexpr std::uint32_t kLightYellow = 0x0080FFFF;

const Style kBackdrop{Face::Window, 0, false, colors::kPaleGrey};
const Style kBlack{Face::Window, 0, false, colors::kBlack};
const Style kWhiteLine{Face::Window, 0, false, colors::kWhite};
const Style kBlueBar{Face::Window, 0, false, kBlue};
const Style kRuler{Face::PGothic, 8.25, false, frames::kDefaultColor, colors::kDarkBlue, Align::Centre};
// Money fields keep the pitch of the ruler above them; rates and the period the font's own.
const Style kIncome{Face::Gothic, 11.25, true, colors::kWhite, colors::kBlack, Align::Right, true, 238, 30};
// Field A (Label4) sits under the Label3 rulers, which step 238 twips (2355, 2593, …), while E and
// G sit under Label7, which steps 240 (6600, 6840, …); hence kIncome's 238 and kAmount's 240.
const Style kAmount{Face::Gothic, 11.25, true, colors::kWhite, colors::kBlack, Align::Right, true, 240, 30};
const Style kEntry{Face::Gothic, 11.25, true, colors::kWhite, colors::kBlack, Align::Right, true, 0, 30};
// Results show half-width digits, each in its 120-twip cell between the result's group lines.
const Style kResult{Face::Gothic, 12, true, kLightYellow, kButtonText, Align::Right, true, 0, 45};
const Style kResultCaption{Face::Gothic, 12};
const Style kResultNote{Face::Gothic, 9};

// left, top, width, height in twips; later rows lie on top of earlier ones.
const frames::ControlSpec kBackdropRulersAndFields[] = {
    // The backdrop, cut to the client area it covers.
    {Ctl::Panel, "Shape1", "", 0, 0, 9375, 6315, &kBackdrop},
    frames::kToolbarStrip,
    {Ctl::Panel, "Shape2", "", 135, 525, 9150, 2355, &kGreyPanel},

    // Place names over field A and over the right column's money fields E and G.
    {Ctl::Label, "Label3(0)", "億", 2355, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(1)", "千", 2593, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(2)", "百", 2831, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(3)", "十", 3069, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(4)", "万", 3307, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(5)", "千", 3545, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(6)", "百", 3783, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(7)", "十", 4021, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label3(8)", "一", 4260, 705, 180, 180, &kRuler, nullptr, "Label4"},
    {Ctl::Label, "Label7(0)", "十", 6600, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(1)", "億", 6840, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(2)", "千", 7080, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(3)", "百", 7320, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(4)", "十", 7560, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(5)", "万", 7800, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(6)", "千", 8040, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(7)", "百", 8280, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(8)", "十", 8520, 675, 180, 180, &kRuler, nullptr, "Label1"},
    {Ctl::Label, "Label7(9)", "一", 8760, 675, 180, 180, &kRuler, nullptr, "Label1"},

    // The nine entry fields with their captions: A to D on the left, E to I on the right.
    {Ctl::Label, "xLabel1(3)", "年　収（円）", 300, 930, 1800, 240},
    {Ctl::Label, "Label4", "", 2250, 900, 2250, 270, &kIncome},
    {Ctl::Label, "xLabel1(8)", "年収の年上昇率（％）", 300, 1320, 2550, 240},
    {Ctl::Label, "Label19", "", 3000, 1290, 1500, 270, &kEntry},
    {Ctl::Label, "xLabel1(0)", "貯蓄率（％）", 300, 1695, 2550, 240},
    {Ctl::Label, "Label5", "", 3000, 1665, 1500, 270, &kEntry},
    {Ctl::Label, "xLabel1(4)", "年利率(％)", 300, 2055, 2550, 240},
    {Ctl::Label, "Label6", "", 3000, 2025, 1500, 270, &kEntry},
    {Ctl::Label, "xLabel1(1)", "賃貸年家賃（円）", 4740, 900, 1750, 240},
    {Ctl::Label, "Label1", "", 6570, 870, 2430, 270, &kAmount},
    {Ctl::Label, "xLabel1(5)", "家賃の年上昇率（％）", 4740, 1260, 2700, 240},
    {Ctl::Label, "Label2", "", 7500, 1230, 1500, 270, &kEntry},
    {Ctl::Label, "xLabel1(6)", "持家購入額（円）", 4740, 1665, 1750, 240},
    {Ctl::Label, "Label13", "", 6570, 1635, 2430, 270, &kAmount},
    {Ctl::Label, "xLabel1(7)", "ﾛｰﾝ返済金利（％）", 4740, 1980, 2700, 240},
    {Ctl::Label, "Label14", "", 7500, 1950, 1500, 270, &kEntry},
    {Ctl::Label, "xLabel1(2)", "ﾛｰﾝ返済期間（年）", 4740, 2355, 3300, 240},
    {Ctl::Label, "Label15", "", 8220, 2325, 780, 270, &kEntry},
    // Field E takes eight digits: its two leftmost places are covered.
    {Ctl::Panel, "Shape4", "", 6510, 870, 555, 270, &kGreyPanel},
};

// Joined after the entry fields and their group lines, so these controls lie on top of them. Each
// bar sits inside the right end of its field: Line11 spans 4275 to 4440, and Label4 ends at 2250 +
// 2250 = 4500.
const frames::ControlSpec kBarsKeypadAndResults[] = {
    // Cursor bars under the last place of each field.
    {Ctl::Line, "Line11", "", 4275, 1110, 165, 45, &kBlueBar},
    {Ctl::Line, "Line12", "", 4260, 1500, 165, 45, &kBlueBar},
    {Ctl::Line, "Line13", "", 4275, 1875, 165, 45, &kCursorBar},
    {Ctl::Line, "Line14", "", 4275, 2235, 165, 45, &kCursorBar},
    {Ctl::Line, "Line15", "", 8730, 1080, 165, 45, &kCursorBar},
    {Ctl::Line, "Line18", "", 8715, 1440, 185, 45, &kBlueBar},
    {Ctl::Line, "Line19", "", 8730, 1845, 185, 45, &kBlueBar},
    {Ctl::Line, "Line20", "", 8715, 2160, 185, 45, &kBlueBar},
    {Ctl::Line, "Line30", "", 8715, 2535, 165, 45, &kBlueBar},

    // The prompt line and the focus holder.
    {Ctl::Label, "xLabel2", "", 600, 3000, 8175, 375},
    {Ctl::KitButton, "xCmdBtn9", "", 300, 3120, 105, 135},

    // The keypad on its panel: black border, white top and left edges.
    {Ctl::Panel, "Shape3", "", 420, 3615, 3930, 2010, &kBlack},
    {Ctl::Panel, "Shape3Face", "", 450, 3645, 3870, 1950, &kGreyPanel},
    {Ctl::Line, "Shape3Top", "", 450, 3645, 3870, 15, &kWhiteLine},
    {Ctl::Line, "Shape3Left", "", 450, 3660, 15, 1935, &kWhiteLine},
    {Ctl::KitButton, "Command7", "7", 615, 3810, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command8", "8", 1260, 3795, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command9", "9", 1875, 3810, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command13", "AC", 2535, 3810, 690, 315, &kKeypad},
    {Ctl::KitButton, "Command4", "4", 600, 4245, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command5", "5", 1245, 4230, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command6", "6", 1890, 4230, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command14", "C", 2550, 4230, 690, 315, &kKeypad},
    {Ctl::KitButton, "Command1", "1", 600, 4710, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command2", "2", 1245, 4725, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command3", "3", 1890, 4725, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command15", "BS", 2550, 4710, 690, 315, &kKeypad},
    {Ctl::KitButton, "Command10", "0", 615, 5160, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command11", "・", 1245, 5175, 480, 315, &kKeypad},
    {Ctl::KitButton, "Command12", "Ret", 1890, 5175, 1320, 315, &kKeypad},
    {Ctl::KitButton, "Command16", "＝", 3375, 5160, 690, 315, &kKeypad},

    // Results.
    {Ctl::Panel, "Shape5", "", 4800, 3720, 3975, 1815, &kGreyPanel},
    {Ctl::Label, "Label8", "賃貸派貯蓄残高", 5160, 3960, 1700, 270, &kResultCaption},
    {Ctl::Label, "Label11", "", 6900, 3915, 1560, 285, &kResult},
    {Ctl::Label, "Label9", "持家派資金残高", 5085, 4470, 1780, 250, &kResultCaption},
    {Ctl::Label, "Label10", "（貯蓄残高－ﾛｰﾝ残高）", 4950, 4725, 1905, 210, &kResultNote},
    {Ctl::Label, "Label16", "", 6900, 4455, 1560, 330, &kResult},
    {Ctl::Label, "Label17", "賃貸派－持家派", 5115, 5100, 1760, 270, &kResultCaption},
    {Ctl::Label, "Label18", "", 6915, 5070, 1575, 315, &kResult},
};

// Joined last, so the button lies above everything else; the constructor makes it show Form18.
const frames::ControlSpec kDetailButton[] = {
    {Ctl::KitButton, "Command17", "詳細", 7560, 5775, 1095, 375},
};

// The order of the parts is the drawing order, so the money fields' group lines cover the fields
// but lie under the bars, keypad and results. The field marks follow the ruler pitch: Label4's
// 3749 − 3035 = 714 = 3 × 238, and Label1's 8243 − 7523 = 720 = 3 × 240. The result marks lie 360
// apart, three 120-twip digit cells.
std::vector<frames::ControlSpec> layout() {
  using frames::groupLines;
  return frames::joinLayout({
      kBackdropRulersAndFields,
      // Thousands group marks in the money fields.
      groupLines("Label4", 930, 210, {{"Line1(0)", 3035}, {"Line1(1)", 3749}}),
      groupLines("Label1", 900, 210, {{"Line1(2)", 7523}, {"Line1(3)", 8243}}),
      groupLines("Label13", 1665, 210, {{"Line1(4)", 6818}, {"Line1(5)", 7523}, {"Line1(6)", 8243}}),
      kBarsKeypadAndResults,
      // Thousands group marks in the results, a digit in every 120 twips between them.
      groupLines("Label11", 3945, 225, {{"Line2(0)", 7328}, {"Line2(1)", 7688}, {"Line2(2)", 8048}}),
      groupLines("Label16", 4505, 225, {{"Line2(3)", 7328}, {"Line2(4)", 7688}, {"Line2(5)", 8048}}),
      groupLines("Label18", 5115, 225, {{"Line2(6)", 7358}, {"Line2(7)", 7718}, {"Line2(8)", 8078}}),
      kDetailButton,
  });
}

// Entry labels and cursor bars of the fields A to I.
struct FieldControls {
  const char* entry;
  const char* bar;
  frames::ValueVariable value;
};
// Rows must follow the order of kinrido::kHousingFields, because screenParams pairs the two arrays
// by index; kHousingFields must not be longer than these nine rows.
const FieldControls kFieldControls[] = {
    {"Label4", "Line11", &State.Entered.AnnualIncome},   {"Label19", "Line12", &State.Entered.IncomeGrowthPct},
    {"Label5", "Line13", &State.Entered.AllotmentPct},   {"Label6", "Line14", &State.Entered.SavingsRatePct},
    {"Label1", "Line15", &State.Entered.AnnualRent},     {"Label2", "Line18", &State.Entered.RentGrowthPct},
    {"Label13", "Line19", &State.Entered.PurchasePrice}, {"Label14", "Line20", &State.Entered.LoanRatePct},
    {"Label15", "Line30", &State.Entered.LoanYears},
};

frames::CalculatorParameters screenParams() {
  frames::CalculatorParameters p;
  p.FormName = QString::fromLatin1(Form17::kName);
  p.State = &State.Form17State;
  p.Layout = layout();
  // Each pass adds one field and its prompt, so FieldTable and Prompts keep the same order and
  // length.
  for (std::size_t i = 0; i < kinrido::kHousingFields.size(); ++i) {
    const kinrido::HousingField& f = kinrido::kHousingFields[i];
    const FieldControls& c = kFieldControls[i];
    // A field takes digits beyond its advance length; its own step runs at the advance length.
    p.FieldTable.push_back({f.letter, c.entry, c.bar, f.advanceLength, 0, f.takesPoint, c.value});
    p.Prompts.push_back(f.prompt.data());
  }
  p.AdvanceLengthOrMore = "I";
  p.PromptLabel = "xLabel2";
  p.FocusHolder = "xCmdBtn9";
  p.ResultFields = {"Label11", "Label16", "Label18"};
  p.RefusalTitle = kinrido::kHousingMessageTitle.data();
  p.Refusal = frames::RefusalClears::Nothing;
  p.CalculationErrorTitle = frames::kCalculationErrorTitle;
  return p;
}

// Collects each field's entered text in kHousingFields order, indexed up to c.size(), for the
// whole-entry checks.
kinrido::HousingCaptions captions(const frames::CalculatorScreen& screen) {
  kinrido::HousingCaptions c;
  for (std::size_t i = 0; i < c.size(); ++i)
    c[i] = screen.entryText(kinrido::kHousingFields[i].letter).toStdString();
  return c;
}

}  // namespace

// screenParams runs during base construction, before the commands are installed; installCommands
// is called once here.
Form17::Form17()
    : CalculatorScreen(screenParams()) {
  onClick(Command17, [] { platform::Forms::show(QStringLiteral("Form18")); });
  frames::installCommands(*this, form17Commands());
  // Closed from its title bar, the window hides as when the user moves to another screen.
  setCloseRule(CloseRule::Hide);
}

// Forgets the inputs of the results last shown.
void Form17::onAllClear() { State.HousingInputs = {}; }

// A refusal carries its message and the field it names; the method then returns whatever refuse
// returns.
bool Form17::checksPass() {
  if (const auto refusal = kinrido::housingChecks(captions(*this)))
    return refuse(QString::fromUtf8(refusal->message), refusal->field);
  return true;
}

// The rule gets the field letter, its entered text, its length and whether Enter triggered it. It
// answers stay, move to another field, refuse, or calculate. The method returns true for every
// kind of step.
bool Form17::fieldAction(char letter, frames::FieldTrigger trigger) {
  const kinrido::HousingStep step = kinrido::housingFieldStep(
      letter, entryText(letter).toStdString(), entryLength(letter), trigger == frames::FieldTrigger::Enter);
  switch (step.kind) {
    case kinrido::HousingStepKind::Stay: break;
    case kinrido::HousingStepKind::Move: setActiveField(step.next); break;
    case kinrido::HousingStepKind::Refuse:
      refuse(QString::fromUtf8(step.refusal->message), step.refusal->field);
      break;
    case kinrido::HousingStepKind::Calculate: calculationTrigger(); break;
  }
  return true;
}

// When the overflow guard fails, the refusal names field A whatever field caused it.
bool Form17::guardPasses() {
  if (kinrido::HousingOverflowGuard(State.Entered)) return true;
  return refuse(QString::fromUtf8(kinrido::kHousingGuardMessage), 'A');
}

// Label16's colour is set before its caption for each result. State.Entered is copied into
// State.HousingInputs only after the three captions are written.
void Form17::SONTOKU() {
  const kinrido::HousingResults r = kinrido::SONTOKU(State.Entered);
  Label11->setCaption(QString::fromStdString(r.RenterBalance));
  Label16->setForeColor(r.OwnerBalanceRed ? colors::kRed : kButtonText);
  Label16->setCaption(QString::fromStdString(r.OwnerBalance));
  Label18->setCaption(QString::fromStdString(r.Difference));
  State.HousingInputs = State.Entered;
}

}  // namespace housing
