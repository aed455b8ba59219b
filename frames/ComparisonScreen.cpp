#include "frames/ComparisonScreen.h"

#include <QRadioButton>

#include "core/numbers.h"
#include "frames/GridCopy.h"
#include "frames/destinations.h"
#include "frames/messages.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace frames {

namespace {

using platform::colors::kGreen;
constexpr std::uint32_t kButtonFace = platform::colors::kButtonFace;

// The options show their colour as their background; the colour is kept as a property too.
void setOptionColour(QRadioButton* option, std::uint32_t bgr) {
  option->setProperty("backColor", static_cast<uint>(bgr));
  option->setStyleSheet(
      QStringLiteral("QRadioButton { background-color: %1; }").arg(platform::colorFromBgr(bgr).name()));
}

const std::array<kinrido::ChartBar, 10> kNoBars{};

// A base option takes a click anywhere on its coloured box, not only on its circle.
class BaseOption : public QRadioButton {
 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

std::function<CellValue(int record)> percentOfBase(const ComparisonState& state) {
  return [&state](int i) { return number(state.Comparison.ComparePercent[static_cast<std::size_t>(i)]); };
}

std::function<CellValue(int record)> yenAgainstBase(const ComparisonState& state) {
  return [&state](int i) { return number(state.Comparison.CompareYen[static_cast<std::size_t>(i)]); };
}

kinrido::SlotValues slotValues(const std::function<double(int slot)>& value) {
  kinrido::SlotValues v{};
  for (int i = 1; i < static_cast<int>(v.size()); ++i) v[static_cast<std::size_t>(i)] = value(i);
  return v;
}

ComparisonTableParameters& addTable(ComparisonParameters& parameters, TwipsRect place, int headingHeight) {
  ComparisonTableParameters& t = parameters.Tables.emplace_back();
  t.place = place;
  t.fontPoints = 9;
  t.rowHeight = 225;
  t.headingHeight = headingHeight;
  return t;
}

ComparisonScreen::ComparisonScreen(ComparisonParameters parameters)
    : Window(parameters.FormName), p_(std::move(parameters)) {
  setWindowTitle(windowCaption(p_.FormName, p_.Caption));
  setFont(platform::gothicFont(p_.FontPoints));
  setBackColor(p_.BackColor);
  setKeyPreview(true);

  buildControls(this, p_.Controls);

  for (const ComparisonTableParameters& t : p_.Tables) {
    auto* grid = add(new platform::Grid(t.name), t.place.left, t.place.top, t.place.width, t.place.height);
    grid->setRows(11);
    grid->setCols(static_cast<int>(t.columns.size()));
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    // No frame of its own: the columns fill the table's width, and a frame would take the pixels
    // that the column widths, each rounded to whole pixels, need, bringing scroll bars to a table
    // that fits.
    grid->setFrameShape(QFrame::NoFrame);
    if (t.fontPoints > 0) grid->setFont(platform::gothicFont(t.fontPoints));
    if (t.rowHeight > 0) grid->setRowHeightTwips(-1, t.rowHeight);
    if (t.headingHeight > 0) grid->setRowHeightTwips(0, t.headingHeight);
    grids_.push_back(grid);
  }

  const BaseOptions& o = p_.Options;
  for (int k = 1; k <= 10; ++k) {
    auto* option = add(new BaseOption, o.left, o.tops[static_cast<std::size_t>(k - 1)], o.width, o.height);
    option->setObjectName(QStringLiteral("Option%1").arg(k));
    if (o.circleAtRight) option->setLayoutDirection(Qt::RightToLeft);
    setOptionColour(option, kButtonFace);
    connect(option, &QRadioButton::clicked, this, [this, k] { chooseBase(k); });
    options_[static_cast<std::size_t>(k - 1)] = option;
  }

  if (p_.Chart) chart_ = std::make_unique<BarChart>(*this, *p_.Chart, [this](kinrido::ChartMode mode) { setChartMode(mode); });

  if (p_.WidthPresets) {
    for (std::size_t i = 0; i < 2; ++i) {
      const WidthPresetButton& b = (*p_.WidthPresets)[i];
      presetButtons_[i] = add(new platform::KitButton(b.name, b.caption), b.place.left, b.place.top, b.place.width,
                              b.place.height);
      const int preset = static_cast<int>(i);
      // The clicked button is disabled at once: the focus goes back to the window, not on to the
      // next button, whose focus frame would then show.
      connect(presetButtons_[i], &QPushButton::clicked, this, [this, preset] {
        setWidthPreset(preset);
        setFocus(Qt::OtherFocusReason);
      });
    }
  }

  auto* back = add(new platform::KitButton(p_.BackName, QStringLiteral("戻る")), p_.BackButton.left,
                   p_.BackButton.top, p_.BackButton.width, p_.BackButton.height);
  connect(back, &QPushButton::clicked, this, [this] { goBack(*this); });

  setClientSizeTwips(p_.ClientWidth, p_.ClientHeight);
  installCommands(*this, p_.Commands,
                  ScreenCommands{nullptr, [this] { CopyAll(); }, [this] { CopySelection(); }});
}

ComparisonScreen::~ComparisonScreen() = default;

void ComparisonScreen::formLoad() {
  try {
    p_.State->ChartMode = kinrido::ChartMode::ComparedValue;
    p_.State->BaseRecord = 1;
    for (std::size_t t = 0; t < grids_.size(); ++t) writeHeadings(*grids_[t], p_.Tables[t].columns, 0);
    if (p_.WidthPresets) setWidthPreset(0);

    // The window itself holds the focus, so that no table shows a focus frame on its current
    // cell until the user clicks into it.
    setFocus(Qt::OtherFocusReason);

    // The design state: Option1 chosen and green, and the chart's.
    options_[0]->setChecked(true);
    for (std::size_t k = 0; k < 10; ++k) setOptionColour(options_[k], k == 0 ? kGreen : kButtonFace);
    if (chart_) chart_->reset();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), errorMessageTitle());
  }
}

void ComparisonScreen::formActivate() {
  ComparisonRebuild();
}

void ComparisonScreen::formKeyDown(int keyCode, int) {
  if (chart_) {
    switch (keyCode) {
      case platform::key::kF6: setChartMode(kinrido::ChartMode::ComparedValue); return;
      case platform::key::kF7: setChartMode(kinrido::ChartMode::Yen); return;
      case platform::key::kF8: setChartMode(kinrido::ChartMode::Percent); return;
      default: break;
    }
  } else if (p_.WidthPresets) {
    switch (keyCode) {
      case platform::key::kF6: setWidthPreset(0); return;
      case platform::key::kF7: setWidthPreset(1); return;
      default: break;
    }
  }
  commandKey(*this, keyCode);
}

void ComparisonScreen::formKeyPress(int ascii) {
  try {
    for (QRadioButton* option : options_) setOptionColour(option, kButtonFace);
    if (ascii >= '0' && ascii <= '9') {
      const int k = ascii == '0' ? 10 : ascii - '0';
      options_[static_cast<std::size_t>(k - 1)]->setChecked(true);
      // The rebuild's error box runs the event loop, which may unload the screen.
      const platform::WindowWatch still(*this);
      chooseBase(k);
      if (!still) return;
    }
    ComparisonRebuild();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), errorMessageTitle());
  }
}

void ComparisonScreen::chooseBase(int k) {
  p_.State->BaseRecord = k;
  for (int i = 1; i <= 10; ++i)
    setOptionColour(options_[static_cast<std::size_t>(i - 1)], i == k ? kGreen : kButtonFace);
  ComparisonRebuild();
}

void ComparisonScreen::setChartMode(kinrido::ChartMode mode) {
  p_.State->ChartMode = mode;
  ComparisonRebuild();
}

void ComparisonScreen::setWidthPreset(int preset) {
  if (p_.WidthPresets) {
    presetButtons_[0]->setEnabled(preset != 0);
    presetButtons_[1]->setEnabled(preset != 1);
  }
  for (std::size_t t = 0; t < grids_.size(); ++t) applyWidths(*grids_[t], p_.Tables[t].columns, preset);
}

void ComparisonScreen::ComparisonRebuild() {
  try {
    rebuild();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), errorMessageTitle());
  }
}

void ComparisonScreen::rebuild() {
  ComparisonState& s = *p_.State;

  // 1. Empty rows, hidden bar numbers, flat bars. The current cell rests on the last cell emptied.
  for (std::size_t t = 0; t < grids_.size(); ++t) {
    const TableColumns& columns = p_.Tables[t].columns;
    clearRows(*grids_[t], columns, 1, 10);
    if (const int last = lastDataColumn(columns); last >= 0) {
      grids_[t]->setRow(10);
      grids_[t]->setCol(last);
    }
  }
  if (chart_) chart_->clear();

  // 2. Nothing recorded: the captions, legend and colours keep what they showed.
  const int count = p_.RecordCount();
  if (count <= 0) return;
  if (count > 10) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);

  // 3. Each record: its own work, the comparison with the base, its row in every table. The
  // current cell of each table rests on the last cell written.
  const int k = s.BaseRecord;
  const kinrido::SlotValues v = p_.ComparedValue();
  for (int i = 1; i <= count; ++i) {
    if (p_.BeforeComparison) p_.BeforeComparison(i);
    // A base beyond the records computes nothing: every slot keeps its last comparison.
    if (count >= k) kinrido::compareWithBase(s.Comparison, v, i, k);
    for (std::size_t t = 0; t < grids_.size(); ++t) {
      const TableColumns& columns = p_.Tables[t].columns;
      writeRow(*grids_[t], columns, i);
      if (const int last = lastDataColumn(columns); last >= 0) {
        grids_[t]->setRow(i);
        grids_[t]->setCol(last);
      }
    }
  }
  if (!chart_) return;

  // 4. to 7. The current mode's button yellow, the bar numbers of the records shown with the
  // base's on green, and the chart of the current mode.
  chart_->showMode(s.ChartMode);
  chart_->showNumbers(count, k);
  chart_->draw(s.ChartMode, v, s.Comparison);
}

const std::array<kinrido::ChartBar, 10>& ComparisonScreen::bars() const { return chart_ ? chart_->bars() : kNoBars; }

void ComparisonScreen::CopyAll() {
  std::vector<CopiedGrid> copied;
  for (std::size_t t = 0; t < grids_.size(); ++t) {
    const TableColumns& columns = p_.Tables[t].columns;
    copied.push_back({grids_[t], copyPads(columns), 10, static_cast<int>(columns.size()) - 1});
  }
  copyAll(copied);
}

void ComparisonScreen::CopySelection() { copySelection(*grids_.front()); }

}  // namespace frames
