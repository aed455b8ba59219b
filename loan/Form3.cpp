#include "loan/Form3.h"

#include "frames/module1.h"
#include "core/loan.h"
#include "frames/CalculatorStyles.h"
#include "frames/CellText.h"
#include "loan/LoanState.h"
#include "loan/commands.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace loan {

namespace {

using namespace frames::layout;
namespace key = platform::key;

using kinrido::LoanTermUnit;
using kinrido::RemainderInstalment;
using platform::colors::kBlue;
using platform::colors::kYellow;

const char* const kFirstInstalment = "初　回";
const char* const kLastInstalment = "最終回";
// The recording switch reads "す　る" and "しない" here.
const char* const kSwitchOnCaption = "す　る";

const Style kEntry{Face::Gothic, 10.5, true, colors::kWhite, colors::kBlack, Align::Right, true};
const Style kResult{Face::Gothic, 9, true, colors::kWhite, colors::kDarkBlue, Align::Right, true};
const Style kTotal{Face::Gothic, 9, true, colors::kWhite, kBlue, Align::Right, true};
const Style kRuler{Face::Gothic, 7.5, false, frames::kDefaultColor, colors::kDarkBlue, Align::Centre};
const Style kChoice{Face::Window, 0, false, frames::kDefaultColor, kBlue};
const Style kMonth{Face::Window, 0, false, colors::kLightGrey, kBlue};
const Style kMonthChosen{Face::Window, 0, false, colors::kCyan, kBlue};
const Style kFirstBar{Face::Window, 0, false, kBlue};
const Style kResultCaption{Face::Gothic, 9};
const Style kRemainder{Face::Window, 0, false, kYellow, frames::kDefaultColor, Align::Centre, true};

// left, top, width, height in twips; later rows lie on top of earlier ones.
const frames::ControlSpec kToolbarAndHolder[] = {
    frames::kToolbarStrip,
    {Ctl::KitButton, "xCmdBtn5", "", 510, 660, 180, 195},
};

// The digit ruler over the loan amount.
constexpr std::array<int, 10> kRulerLefts = {1890, 2145, 2385, 2580, 2820, 3045, 3270, 3510, 3735, 3990};

const frames::ControlSpec kLoanAmount[] = {
    // Entry fields with their prompts; each amount's digit group lines follow it.
    {Ctl::Label, "xLabel1(0)", "借入金(円)", 690, 885, 1065, 210},
    {Ctl::Label, "Label13", "", 1800, 870, 2400, 255, &kEntry},
};

const frames::ControlSpec kBonusPart[] = {
    {Ctl::Label, "xLabel1(5)", "賞与返済金(円)", 285, 1170, 1455, 255},
    {Ctl::Label, "Label1", "", 1785, 1155, 2415, 255, &kEntry},
};

const frames::ControlSpec kRatePeriodMonthsAndResults[] = {
    {Ctl::Label, "xLabel1(6)", "年利率(％)", 705, 1515, 1140, 195},
    {Ctl::Label, "Label14", "", 2700, 1470, 1500, 255, &kEntry},
    {Ctl::Label, "xLabel1(7)", "返済期間", 555, 1800, 915, 225},
    {Ctl::KitButton, "xCmdBtn1", "（年）", 1530, 1740, 585, 360, &kChoice},
    {Ctl::Label, "Label15", "", 3285, 1770, 915, 255, &kEntry},
    {Ctl::Line, "Line12", "", 3990, 1080, 150, 45, &kFirstBar},
    {Ctl::Line, "Line13", "", 3990, 1350, 150, 45, &kCursorBar},
    {Ctl::Line, "Line14", "", 3990, 1650, 150, 45, &kCursorBar},
    {Ctl::Line, "Line15", "", 3990, 1980, 150, 45, &kCursorBar},

    // First bonus month. Before any click the default, 6, shows chosen, 1 light grey and 2 to 5
    // the system's button colour; a click colours all six.
    {Ctl::Label, "xLabel1(4)", "賞与返済回 or月", 420, 2100, 1500, 315},
    {Ctl::KitButton, "xCmdBtn6", "１", 2010, 2100, 345, 300, &kMonth},
    {Ctl::KitButton, "xCmdBtn7", "２", 2370, 2100, 345, 300, &kChoice},
    {Ctl::KitButton, "xCmdBtn8", "３", 2745, 2100, 345, 300, &kChoice},
    {Ctl::KitButton, "xCmdBtn9", "４", 3120, 2100, 345, 300, &kChoice},
    {Ctl::KitButton, "xCmdBtn10", "５", 3495, 2100, 345, 300, &kChoice},
    {Ctl::KitButton, "xCmdBtn11", "６", 3885, 2100, 345, 300, &kMonthChosen},

    // Results.
    {Ctl::Frame, "Frame1", "", 345, 2430, 4020, 1272, &kGreyPanel},
    {Ctl::Label, "Label4(0)", "初回月返済額", 60, 210, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label7", "", 1425, 210, 2250, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label10(0)", "円", 3720, 210, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label5(0)", "初回賞与返済額", 60, 450, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label8", "", 1425, 450, 2250, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label11", "円", 3720, 450, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label2", "総返済金", 60, 690, 1350, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label18", "", 1425, 690, 2250, 210, &kTotal, "Frame1"},
    {Ctl::Label, "Label17", "円", 3720, 690, 240, 210, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label6", "借入金対比", 1260, 912, 1140, 204, &kResultCaption, "Frame1"},
    {Ctl::Label, "Label9", "", 2412, 912, 1236, 204, &kResult, "Frame1"},
    {Ctl::Label, "Label16", "％", 3720, 912, 240, 204, &kResultCaption, "Frame1"},
};

// Remainder mode, on the keypad's panel above the recording switch.
const frames::ControlSpec kRemainderMode[] = {
    {Ctl::KitButton, "Command23", "端数処理", 3270, 4155, 900, 315},
    {Ctl::Label, "Label19", kLastInstalment, 3330, 4500, 765, 285, &kRemainder},
};

const frames::RecordListPlaces kRecordList = {
    .panel = {4590, 540, 4725, 3945}, .grid = {4695, 645, 4515, 2835},
    .detailCaption = "詳細", .detail = {4890, 3660, 780, 361},
    .clearLeft = 7470, .deleteLeft = 8355, .top = 3645, .height = 361};

// The table commands stand between the detail and the clear buttons.
const frames::ControlSpec kTableButtons[] = {
    {Ctl::KitButton, "Command21", "月別返済一覧", 5910, 3645, 1440, 361},
    {Ctl::KitButton, "Command22", "年集計一覧", 5910, 4035, 1440, 361},
};

const frames::ControlSpec kKinds[] = {
    {Ctl::KitButton, "xCmdBtn2", "元利均等返済", 4485, 4725, 1430, 400, &kKindChosen},
    {Ctl::KitButton, "xCmdBtn3", "元金均等返済", 4485, 5175, 1430, 400, &kKind},
    {Ctl::KitButton, "xCmdBtn4", "アドオン返済", 4485, 5595, 1430, 400, &kKind},
};

// The keypad lies between the results and the remainder and recording switches, which stand on
// its panel.
std::vector<frames::ControlSpec> layout() {
  using frames::groupLines;
  return frames::joinLayout({
      kToolbarAndHolder,
      frames::digitRuler(kRulerLefts, 690, &kRuler, "Label13"),
      kLoanAmount,
      groupLines("Label13", 900, 220, {{"Line21", 2100}, {"Line11", 2805}, {"Line10", 3480}}),
      kBonusPart,
      groupLines("Label1", 1185, 210, {{"Line17", 2100}, {"Line16", 2805}, {"Line7", 3480}}),
      kRatePeriodMonthsAndResults,
      groupLines("Label7", 210, 210, {{"Line1(0)", 1860}, {"Line1(1)", 2445}, {"Line1(2)", 3030}}, "Frame1"),
      groupLines("Label8", 450, 210, {{"Line1(3)", 1860}, {"Line1(4)", 2445}, {"Line1(5)", 3030}}, "Frame1"),
      groupLines("Label18", 690, 210, {{"Line1(6)", 1860}, {"Line1(7)", 2445}, {"Line1(8)", 3030}}, "Frame1"),
      frames::keypadLayout(705, 4170, 3345, 5505),
      kRemainderMode,
      frames::recordingSwitchLayout(3405, 4845, 3315, 5190, "記憶", kSwitchOnCaption),
      frames::recordListLayout(kRecordList, kTableButtons),
      kKinds,
  });
}

QString text(const std::string& s) { return QString::fromStdString(s); }
using frames::money;
using frames::plain;
const kinrido::LoanListRow& slot(int i) { return State.LoanList[static_cast<std::size_t>(i)]; }

// The period column as a result writes it: with its unit, except in the row of a zero result
// (loan or period 0), which shows the bare period.
QString recordedPeriod(int i) {
  const kinrido::LoanListRow& r = slot(i);
  if (r.Amount == 0 || r.Period == 0) return plain(r.Period);
  return plain(r.Period) + (r.PeriodUnit == "B" ? QStringLiteral("月") : QStringLiteral("年"));
}

// Record columns: a result writes amounts in money format, a row moved up by a delete shows
// every number as plain text and the period without its unit.
std::vector<frames::RecordColumn> recordColumns() {
  return {
      {"種別", 550, [](int i) { return text(slot(i).Kind); }, [](int i) { return text(slot(i).Kind); }},
      {"借入金（円）", 1200, [](int i) { return money(slot(i).Amount); }, [](int i) { return plain(slot(i).Amount); }},
      {"賞与返（円）", 1200, [](int i) { return money(slot(i).BonusPart); },
       [](int i) { return plain(slot(i).BonusPart); }},
      {"年利(%)", 750, [](int i) { return plain(slot(i).Rate); }, [](int i) { return plain(slot(i).Rate); }},
      {"期間", 550, recordedPeriod, [](int i) { return plain(slot(i).Period); }},
      {"総返済金(円)", 1500, [](int i) { return money(slot(i).Total); }, [](int i) { return plain(slot(i).Total); }},
  };
}

frames::RecordListParameters recordList() {
  frames::RecordListParameters p;
  p.Rings = {{&State.LoanList, recordColumns()}};
  p.On.caption = kSwitchOnCaption;
  p.Off.caption = "しない";
  p.DetailForm = "Form5";
  p.DeleteErrorTitle = "エラーメッセージ 1";
  p.Keys = {.Switch = key::kF5, .Detail = key::kF6, .RecordClear = key::kF8, .Delete = key::kF9};
  return p;
}

frames::CalculatorParameters screenParams() {
  frames::CalculatorParameters p;
  p.FormName = QString::fromLatin1(Form3::kName);
  p.State = &State.Form3State;
  p.Layout = layout();
  p.FieldTable = {
      // letter, entry, cursor bar, advance length, limit, point, value
      {'A', "Label13", "Line12", 10, 0, false, &State.LoanAmount},
      {'B', "Label1", "Line13", 10, 0, false, &State.LoanBonusPart},
      {'C', "Label14", "Line14", 6, 0, true, &State.LoanRate},
      {'D', "Label15", "Line15", 0, 3, false, &State.LoanPeriod},
  };
  p.KindCycle = {{'A', "xCmdBtn2", nullptr}, {'B', "xCmdBtn3", nullptr}, {'C', "xCmdBtn4", nullptr}};
  p.ResultFields = {"Label7", "Label8", "Label18", "Label9"};
  p.KeyDownErrorTitle = "エラーメッセージ 2";
  p.KeyPressErrorTitle = "エラーメッセージ 3";
  p.LoadErrorTitle = "エラーメッセージ 4";
  // A run-time error in the calculation empties every entry but the bonus part.
  p.CalculationErrorTitle = frames::kCalculationErrorTitle;
  p.CalculationErrorClears = "ACD";
  p.RecordList = recordList();
  return p;
}

}  // namespace

Form3::Form3() : CalculatorScreen(screenParams()) {
  // Home, Delete, F1 and F10 are the frame's, F5, F6, F8 and F9 the record list's.
  keyTable = {
      {key::kF2, [this] { openTable(QStringLiteral("Form4")); }},
      {key::kF3, [this] { openTable(QStringLiteral("Form15")); }},
      {key::kF4, [this] { switchRemainderMode(); }},
      {key::kF7, [this] { openTable(QStringLiteral("Form4")); }},
  };

  onClick(xCmdBtn1, [this] { switchPeriodUnit(); });
  for (int month = 1; month <= 6; ++month)
    onClick(monthButtons[static_cast<std::size_t>(month - 1)], [this, month] { chooseFirstBonusMonth(month); });
  onClick(Command23, [this] { switchRemainderMode(); });
  // The table commands leave the focus where the click put it.
  connect(Command21, &QPushButton::clicked, this, [this] { openTable(QStringLiteral("Form4")); });
  connect(Command22, &QPushButton::clicked, this, [this] { openTable(QStringLiteral("Form15")); });

  // The menu bar and the buttons of toolbar() are the screen-commands frame's.
  frames::installCommands(*this, form3Commands());
}

void Form3::screenLoad() {
  State.LoanPeriodUnit = LoanTermUnit::Years;
  State.LoanFirstBonusMonth = 6;
  // The indicator shows the mode in force, which outlives the window.
  Label19->setCaption(
      QString::fromUtf8(State.LoanRemainderMode == RemainderInstalment::First ? kFirstInstalment : kLastInstalment));
}

// ---- checks ----

bool Form3::bonusPartFits() const { return !(entryValue('A') < entryValue('B')); }

// A failed check: beep and message, then the field is emptied and made active.
bool Form3::refuse(char letter) { return CalculatorScreen::refuse(QStringLiteral("入力値が不正です"), letter); }

bool Form3::checksPass() {
  if (!bonusPartFits()) return refuse('B');
  const double period = entryValue('D');
  const bool years = State.LoanPeriodUnit == LoanTermUnit::Years;
  if (years ? period > 50 : period > 600) return refuse('D');
  if (!years && period < State.LoanFirstBonusMonth) return refuse('D');
  return true;
}

// Enter in the bonus part checks it against the loan first; its advance length hands on unchecked.
bool Form3::fieldAction(char letter, frames::FieldTrigger trigger) {
  if (letter != 'B' || trigger != frames::FieldTrigger::Enter) return false;
  if (bonusPartFits()) setActiveField('C');
  else refuse('B');
  return true;
}

// ---- calculation ----

void Form3::Hensaikeisan() {
  kinrido::LoanInputs in;
  in.LoanAmount = State.LoanAmount;
  in.LoanBonusPart = State.LoanBonusPart;
  in.LoanRate = State.LoanRate;
  in.LoanPeriod = State.LoanPeriod;
  in.LoanPeriodUnit = State.LoanPeriodUnit;
  in.LoanFirstBonusMonth = State.LoanFirstBonusMonth;
  in.RepaymentKind = std::string(1, State.Form3State.Kind);
  in.LoanRemainderMode = State.LoanRemainderMode;
  const kinrido::LoanResult r = kinrido::Hensaikeisan(in);

  switch (r.outcome) {
    case kinrido::LoanOutcome::Exceeded:
      refuseCalculation(QStringLiteral("計算値が超過しました"));
      return;
    case kinrido::LoanOutcome::ZeroInput:
      Label7->setCaption(QStringLiteral("０"));
      Label8->setCaption(QStringLiteral("０"));
      Label18->setCaption(QStringLiteral("０"));
      Label9->setCaption(QStringLiteral("＊＊＊＊＊＊"));
      break;
    case kinrido::LoanOutcome::Calculated:
      Label7->setCaption(Module1::fullWidthNumber(r.firstPayment));
      Label8->setCaption(Module1::fullWidthNumber(r.firstBonusPayment));
      Label18->setCaption(Module1::fullWidthNumber(r.total));
      Label9->setCaption(Module1::fullWidthNumber(r.ratio));
      break;
  }
  if (!State.RecalcOnly) records()->append(r.row);
}

// ---- choices ----

void Form3::switchPeriodUnit() {
  const bool years = State.LoanPeriodUnit == LoanTermUnit::Years;
  State.LoanPeriodUnit = years ? LoanTermUnit::Months : LoanTermUnit::Years;
  xCmdBtn1->setCaption(years ? QStringLiteral("（月）") : QStringLiteral("（年）"));
  clearResults();
}

void Form3::chooseFirstBonusMonth(int month) {
  State.LoanFirstBonusMonth = static_cast<std::int16_t>(month);
  showChoice(monthButtons, monthButtons[static_cast<std::size_t>(month - 1)]);
  clearResults();
}

// ---- list commands of the screen's own ----

void Form3::openTable(const QString& form) {
  State.LoanSelectedRow = records()->grid()->rowSel();
  const kinrido::LoanListRow& row = selectedLoan();
  // No beep with these two. A row the list does not show (emptied by a delete or a reload)
  // has no loan, whatever its slot still holds.
  if (!records()->chosenRecord(State.LoanSelectedRow, [&row] { return !row.Kind.empty(); }))
    return;
  if (row.Period == 0)
    platform::host().messageBox(frames::errorMessageTitle(), QStringLiteral("期間が０です"), platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok);
  else
    platform::Forms::show(form);
}

void Form3::switchRemainderMode() {
  if (State.LoanRemainderMode == RemainderInstalment::First) {
    State.LoanRemainderMode = RemainderInstalment::Last;
    Label19->setCaption(QString::fromUtf8(kLastInstalment));
  } else {
    State.LoanRemainderMode = RemainderInstalment::First;
    Label19->setCaption(QString::fromUtf8(kFirstInstalment));
  }
  State.RecalcOnly = true;
  runCalculation();
  State.RecalcOnly = false;
}

}  // namespace loan
