#include "deposit/Form1.h"

#include "frames/module1.h"
#include "core/deposit.h"
#include "deposit/commands.h"
#include "deposit/records.h"
#include "frames/CalculatorStyles.h"
#include "frames/CellText.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace deposit {

namespace {

using namespace frames::layout;
namespace key = platform::key;

constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;

// Digits keep the pitch of the ruler above the principal and of the group lines in the results.
const Style kEntry{Face::Gothic, 11.25, true, colors::kWhite, colors::kBlack, Align::Right, true, 235, 30};
const Style kResult{Face::Gothic, 9, true, colors::kWhite, colors::kDarkBlue, Align::Right, true, 195, 30};
const Style kRuler{Face::PGothic, 8.25, false, frames::kDefaultColor, colors::kDarkBlue, Align::Centre};
const Style kUnit{Face::Window, 0, false, kPaleGreen, colors::kDarkBlue, Align::Centre};

// left, top, width, height in twips; later rows lie on top of earlier ones.
const frames::ControlSpec kToolbarAndHolder[] = {
    frames::kToolbarStrip,
    {Ctl::KitButton, "xCmdBtn9", "", 480, 645, 105, 135},
};

// The digit ruler over the principal keeps the pitch of its digits.
constexpr std::array<int, 10> kRulerLefts = {1650, 1885, 2120, 2355, 2590, 2825, 3060, 3295, 3530, 3765};

const frames::ControlSpec kPrincipal[] = {
    // Entry fields with their prompts; the principal's digit group lines follow it.
    {Ctl::Label, "xLabel1(3)", "元　金(円)", 375, 960, 1125, 255},
    {Ctl::Label, "Label13", "", 1560, 975, 2475, 255, &kEntry},
};

const frames::ControlSpec kRatePeriodsAndResults[] = {
    {Ctl::Label, "xLabel1(4)", "年利率(％)", 375, 1305, 1125, 255},
    {Ctl::Label, "Label14", "", 2400, 1320, 1620, 255, &kEntry},
    {Ctl::Label, "xLabel1(2)", "期　間", 375, 1635, 855, 255},
    {Ctl::Label, "Label2", "（年）", 1260, 1650, 750, 285, &kUnit},
    {Ctl::Label, "Label15", "", 3045, 1620, 975, 255, &kEntry},
    {Ctl::Line, "Line13", "", 3780, 1215, 150, 45, &kCursorBar},
    {Ctl::Line, "Line14", "", 3780, 1530, 150, 45, &kCursorBar},
    {Ctl::Line, "Line15", "", 3780, 1830, 150, 45, &kCursorBar},

    // Results; the captions keep a few pixels from their fields.
    {Ctl::Frame, "Frame1", "", 510, 2070, 3585, 930, &kGreyPanel},
    {Ctl::Label, "Label4(0)", "利　　息", 60, 210, 780, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label7", "", 900, 210, 2235, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label10(0)", "円", 3195, 210, 300, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label5", "元利合計", 60, 450, 780, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label8", "", 930, 450, 2220, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label11", "円", 3195, 450, 300, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label6", "元金対比", 60, 660, 780, 210, nullptr, "Frame1"},
    {Ctl::Label, "Label9", "", 1650, 660, 1485, 210, &kResult, "Frame1"},
    {Ctl::Label, "Label16", "％", 3195, 660, 300, 210, nullptr, "Frame1"},
};

const frames::RecordListPlaces kRecordList = {
    .panel = {4530, 600, 4725, 3405}, .grid = {4635, 705, 4515, 2730},
    .detailCaption = "詳細", .detail = {5190, 3525, 780, 361},
    .clearLeft = 6630, .deleteLeft = 7545, .top = 3525, .height = 361};

const frames::ControlSpec kKinds[] = {
    {Ctl::KitButton, "xCmdBtn1", "年複利", 4460, 4470, 930, 390, &kKindChosen},
    {Ctl::KitButton, "xCmdBtn2", "期複利", 5550, 4470, 930, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn3", "月複利", 6600, 4470, 930, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn4", "日複利", 7680, 4470, 930, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn5", "年単利", 4460, 5040, 930, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn6", "期単利", 5550, 5040, 930, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn7", "月単利", 6600, 5040, 930, 390, &kKind},
    {Ctl::KitButton, "xCmdBtn8", "日単利", 7680, 5040, 930, 390, &kKind},
};

// The keypad lies between the results and the recording switch, which stands on its panel.
std::vector<frames::ControlSpec> layout() {
  using frames::groupLines;
  return frames::joinLayout({
      kToolbarAndHolder,
      frames::digitRuler(kRulerLefts, 780, &kRuler, "Label13"),
      kPrincipal,
      groupLines("Label13", 1005, 185, {{"Line12", 1815}, {"Line11", 2550}, {"Line10", 3255}}),
      kRatePeriodsAndResults,
      groupLines("Label7", 210, 210, {{"Line1(0)", 2490}, {"Line2", 1905}, {"Line3", 1320}}, "Frame1"),
      groupLines("Label8", 450, 210, {{"Line4", 2490}, {"Line5", 1905}, {"Line6", 1320}}, "Frame1"),
      frames::keypadLayout(585, 3570, 3210, 4935),
      frames::recordingSwitchLayout(3285, 4170, 3195, 4500),
      frames::recordListLayout(kRecordList),
      kKinds,
  });
}

// Record columns: the appended form shows amounts in money format, a row moved up by a delete
// shows every number as plain text.
QString text(const std::string& s) { return QString::fromStdString(s); }
using frames::money;
using frames::plain;

const DepositRecord& slot(int i) { return State.DepositRecords[static_cast<std::size_t>(i)]; }

std::vector<frames::RecordColumn> recordColumns() {
  return {
      {"種別", 500, [](int i) { return text(slot(i).KindText); }, [](int i) { return text(slot(i).KindText); }},
      {" 元 金（円）", 1300, [](int i) { return money(slot(i).Principal); },
       [](int i) { return plain(slot(i).Principal); }},
      {"年利(%)", 750, [](int i) { return plain(slot(i).AnnualRate); },
       [](int i) { return plain(slot(i).AnnualRate); }},
      {"期間", 500, [](int i) { return plain(slot(i).Periods); }, [](int i) { return plain(slot(i).Periods); }},
      {" 利 子（円）", 1300, [](int i) { return money(slot(i).Interest); },
       [](int i) { return plain(slot(i).Interest); }},
  };
}

frames::RecordListParameters recordList() {
  frames::RecordListParameters p;
  p.Rings = {{&State.DepositRecords, recordColumns()}};
  p.DetailForm = "Form2";
  p.Keys = {.Switch = key::kF5, .Detail = key::kF6, .ListClear = key::kF7, .Delete = key::kF8};
  return p;
}

frames::CalculatorParameters screenParams() {
  frames::CalculatorParameters p;
  p.FormName = QString::fromLatin1(Form1::kName);
  p.State = &State.Form1State;
  p.Layout = layout();
  p.FieldTable = {
      // letter, entry, cursor bar, advance length, limit, point, value
      {'A', "Label13", "Line13", 10, 0, false, &State.EnteredPrincipal},
      {'B', "Label14", "Line14", 6, 0, true, &State.EnteredRate},
      {'C', "Label15", "Line15", 0, 3, false, &State.EnteredPeriods},
  };
  static const char* const kKindButtons[] = {"xCmdBtn1", "xCmdBtn2", "xCmdBtn3", "xCmdBtn4",
                                             "xCmdBtn5", "xCmdBtn6", "xCmdBtn7", "xCmdBtn8"};
  for (std::size_t i = 0; i < kinrido::DepositKinds.size(); ++i) {
    const kinrido::DepositKind& k = kinrido::DepositKinds[i];
    p.KindCycle.push_back({k.CalcKind, kKindButtons[i], k.PeriodUnit.data()});
  }
  p.KindUnitLabel = "Label2";
  p.FocusHolder = "xCmdBtn9";
  p.ResultFields = {"Label7", "Label8", "Label9"};
  // A run-time error in the calculation empties every entry.
  p.CalculationErrorClears = "ABC";
  p.RecordList = recordList();
  return p;
}

}  // namespace

Form1::Form1()
    : CalculatorScreen(screenParams()) {
  // Home, Delete, F1 and F10 are the frame's, F5 to F8 the record list's.
  // The menu bar and the buttons of toolbar() are the screen-commands frame's.
  frames::installCommands(*this, form1Commands());
}

void Form1::Yokinkeisan() {
  const char kind = State.Form1State.Kind;
  const kinrido::DepositKind& k = kinrido::depositKind(kind);
  const kinrido::DepositResult r =
      kinrido::calculateDeposit(kind, State.EnteredPrincipal, State.EnteredRate, State.EnteredPeriods);
  if (r.LimitExceeded) {
    refuseCalculation(QStringLiteral("計算値が超過しました"));
    return;
  }
  if (r.ZeroInput) {
    Label7->setCaption(QStringLiteral("０"));
    Label8->setCaption(Module1::fullWidthNumber(State.EnteredPrincipal.toDouble()));
    Label9->setCaption(QStringLiteral("＊＊＊＊＊＊"));
  } else {
    Label7->setCaption(Module1::fullWidthNumber(r.Interest));
    Label8->setCaption(Module1::fullWidthNumber(r.Total));
    Label9->setCaption(Module1::fullWidthNumber(r.Ratio));
  }
  records()->append(DepositRecord{std::string(k.KindText), State.EnteredPrincipal.toDouble(), State.EnteredRate,
                                  State.EnteredPeriods, r.ZeroInput ? 0 : r.Interest});
}

}  // namespace deposit
