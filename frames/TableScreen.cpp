#include "frames/TableScreen.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include "core/numbers.h"
#include "frames/GridCopy.h"
#include "frames/messages.h"
#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/twips.h"

namespace frames {

namespace {


// A whole number at the start date's characters, or type mismatch.
int dateNumber(const QString& text) {
  const QString t = text.trimmed();
  bool ok = !t.isEmpty();
  for (QChar c : t) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!ok) throw kinrido::RuntimeError(kinrido::kTypeMismatch);
  return t.toInt();
}

}  // namespace

SummaryValue summaryText(QString label, SummaryWhen when, std::function<std::string()> caption,
                         std::optional<PrintSummaryItem> print) {
  return {std::move(label), when,
          [caption = std::move(caption)] { return std::optional(QString::fromStdString(caption())); }, print};
}

TableScreen::TableScreen(TableScreenParameters parameters) : Window(parameters.formName), p_(std::move(parameters)) {
  setWindowTitle(p_.caption);
  setClientSizeTwips(p_.clientWidth, p_.clientHeight);
  setBackColor(p_.backColor);
  client()->setFont(platform::gothicFont(p_.fontPoints));
  setKeyPreview(p_.keyHandling);

  buildControls(this, p_.controls);

  grid_ = add(new platform::Grid(QStringLiteral("MSFlexGrid1")), p_.grid.left, p_.grid.top, p_.grid.width, p_.grid.height);
  grid_->setCols(static_cast<int>(p_.columns.size()));
  grid_->setRows(2);
  grid_->setFixedRows(1);
  grid_->setFixedCols(p_.fixedColumn ? 1 : 0);
  if (p_.gridStyle) applyFont(grid_, *p_.gridStyle);

  startDate_ = add(new platform::DateField(QStringLiteral("xDate1")), p_.startDate.left, p_.startDate.top,
                   p_.startDate.width, p_.startDate.height);

  auto* recompute = add(new platform::KitButton(p_.recomputeName, p_.recomputeCaption), p_.recompute.left,
                        p_.recompute.top, p_.recompute.width, p_.recompute.height);
  connect(recompute, &QPushButton::clicked, this, [this] { Recompute(); });

  if (p_.columnToggle) {
    const ColumnToggle& t = *p_.columnToggle;
    toggle_ = add(new platform::KitButton(t.name, t.captions[0]), t.place.left, t.place.top, t.place.width,
                  t.place.height);
    connect(toggle_, &QPushButton::clicked, this, [this] { setWidthPreset(1 - preset_); });
  }

  auto* back = add(new platform::KitButton(p_.backName, QStringLiteral("戻る")), p_.back.left, p_.back.top,
                   p_.back.width, p_.back.height);
  connect(back, &QPushButton::clicked, this, [this] { Back(); });

  ScreenCommands own{nullptr, [this] { CopyAll(); }, [this] { CopySelection(); }};
  if (p_.print) own.tablePrint = [this] { TablePrint(); };
  installCommands(*this, p_.commands, std::move(own));
}

void TableScreen::formLoad() {
  startDate_->setValue(QDate::currentDate());
  writeHeadings(*grid_, p_.columns, 0);
}

void TableScreen::formActivate() {
  Recompute();
}

void TableScreen::formKeyDown(int keyCode, int) {
  if (p_.keyHandling) commandKey(*this, keyCode);
}

void TableScreen::Recompute() {
  try {
    recompute();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), errorMessageTitle());
  }
}

void TableScreen::setSummary(SummaryWhen when) {
  for (const SummaryValue& s : p_.summary) {
    if (s.when != when || !s.caption) continue;
    const std::optional<QString> caption = s.caption();
    if (!caption) continue;
    if (auto* label = findChild<platform::Label*>(s.label)) label->setCaption(*caption);
  }
}

void TableScreen::recompute() {
  // The start date as displayed: "2026/11", "1998/ 5".
  const QString date = startDate_->displayString();
  const int startYear = dateNumber(date.mid(0, 4));
  const int startMonth = p_.startDateUse == StartDateUse::YearAndMonth ? dateNumber(date.mid(5, 2)) : 0;

  auto checked = [this](int rows) {
    if (rows < 0 || (p_.maxRows > 0 && rows > p_.maxRows)) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
    return rows;
  };
  setSummary(SummaryWhen::BeforeComputation);
  if (p_.plannedRows) {
    const int planned = checked(p_.plannedRows());
    fitWidth(planned);
    if (p_.rowsFirst) grid_->setRows(planned + 1);
  }
  const int rows = checked(p_.computation(startYear, startMonth));
  fitWidth(rows);

  grid_->setRows(rows + 1);
  fitWidth(rows);
  for (int i = 1; i <= rows; ++i) writeRow(*grid_, p_.columns, i);
  // The fill ends on the last cell written, which becomes the current cell.
  if (const int lastCol = lastDataColumn(p_.columns); rows > 0 && lastCol >= 0) {
    grid_->setRow(rows);
    grid_->setCol(lastCol);
  }
  rows_ = rows;
  if (p_.startDateTodayAfterFill) startDate_->setValue(QDate::currentDate());

  setSummary(SummaryWhen::AfterComputation);
  if (p_.keptRowCount) *p_.keptRowCount = static_cast<std::int16_t>(rows);
}

void TableScreen::fitWidth(int rows) {
  if (!p_.gridWidth) return;
  const GridWidthRule& w = *p_.gridWidth;
  // Wider past the rule's row count, and whenever the rows in the grid need the vertical scroll
  // bar, so that the bar never takes the columns' room.
  const QScrollBar* down = grid_->verticalScrollBar();
  const bool scrolls = grid_->rows() == rows + 1 && down->maximum() > down->minimum();
  grid_->resize(platform::twipsToPixels(rows <= w.rows && !scrolls ? w.width : w.widerWidth), grid_->height());
}

TablePrintLayout TableScreen::printLayout() const {
  TablePrintLayout layout = p_.print.value_or(TablePrintLayout{});
  layout.summary.clear();
  for (const SummaryValue& s : p_.summary)
    if (s.print) layout.summary.push_back(*s.print);
  layout.columns = printColumns(p_.columns);
  return layout;
}

void TableScreen::TablePrint() {
  if (!p_.print) return;
  TablePrintData data;
  for (const SummaryValue& s : p_.summary) {
    if (!s.print) continue;
    auto* label = findChild<platform::Label*>(s.label);
    data.summary << (label ? label->caption() : QString());
  }
  data.rows = printRows(p_.columns, rows_);
  // The print lets input through, which may unload this window: it gets copies of everything it
  // reads, and nothing of this window is touched once it has started.
  frames::TablePrint(printLayout(), std::move(data), this);
}

void TableScreen::CopyAll() {
  const int lastRow = p_.copyLastRow ? p_.copyLastRow() : p_.keptRowCount ? *p_.keptRowCount : rows_;
  copyAll(*grid_, copyPads(p_.columns), lastRow, static_cast<int>(p_.columns.size()) - 1);
}

void TableScreen::CopySelection() { copySelection(*grid_); }

void TableScreen::setWidthPreset(int preset) {
  preset_ = preset;
  applyWidths(*grid_, p_.columns, preset);
  if (toggle_) toggle_->setCaption(p_.columnToggle->captions[static_cast<std::size_t>(preset)]);
}

void TableScreen::Back() {
  const QString owner = p_.ownerCalculator;
  if (p_.backAction == BackAction::Hide) hide();
  else platform::Forms::unload(formName());
  platform::Forms::show(owner);
}

}  // namespace frames
