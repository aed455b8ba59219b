/*
 * Builds a table screen from its parameters and refills it on each activation. The constructor
 * builds the screen's own controls, binds one value label per summary entry, then creates the
 * grid, date field and buttons and installs the commands. Recompute reads the start date, sets the
 * before-computation summary, sizes the grid, runs the computation, writes every row and sets the
 * after-computation summary. rows_ changes only after a complete fill, so print and copy read the
 * last complete fill even when a later recompute failed. The print gets copies of the layout,
 * captions and rows, because it may outlive the window.
 */
#include "frames/TableScreen.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include "core/numbers.h"
#include "frames/GridCopy.h"
#include "frames/destinations.h"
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
  // An empty text is a mismatch too, and so is any character that is not a digit; the month " 5"
  // of "1998/ 5" trims to "5" and gives 5.
  bool ok = !t.isEmpty();
  for (QChar c : t) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!ok) throw kinrido::RuntimeError(kinrido::kTypeMismatch);
  return t.toInt();
}

}  // namespace

SummaryValue summaryText(QString label, SummaryWhen when, std::function<std::string()> caption,
                         std::optional<PrintSummaryItem> print) {
  // The wrapped caption always returns a value, so setSummary always overwrites such a label.
  return {std::move(label), when,
          [caption = std::move(caption)] { return std::optional(QString::fromStdString(caption())); }, print};
}

// The base class is built before p_, so parameters.FormName is read before p_ moves the parameters
// out.
TableScreen::TableScreen(TableScreenParameters parameters) : Window(parameters.FormName), p_(std::move(parameters)) {
  setWindowTitle(windowCaption(p_.FormName, p_.Caption));
  setClientSizeTwips(p_.ClientWidth, p_.ClientHeight);
  setBackColor(p_.BackColor);
  client()->setFont(platform::gothicFont(p_.FontPoints));
  setKeyPreview(p_.KeyHandling);

  // The screen's own controls must exist before the summary labels are looked up by name below.
  buildControls(this, p_.Controls);
  // The summary's value labels, bound once: a name the controls lack fails here.
  for (const SummaryValue& s : p_.SummaryTable)
    summaryLabels_.push_back(bound<platform::Label>(s.label.toUtf8().constData()));

  // The grid starts with a heading row and one empty data row until the first recompute writes the
  // real rows.
  grid_ = add(new platform::Grid(QStringLiteral("MSFlexGrid1")), p_.Grid.left, p_.Grid.top, p_.Grid.width, p_.Grid.height);
  grid_->setCols(static_cast<int>(p_.ColumnTable.size()));
  grid_->setRows(2);
  grid_->setFixedRows(1);
  grid_->setFixedCols(p_.FixedColumn ? 1 : 0);
  if (p_.GridStyle) applyFont(grid_, *p_.GridStyle);

  startDate_ = add(new platform::DateField(QStringLiteral("xDate1")), p_.StartDate.left, p_.StartDate.top,
                   p_.StartDate.width, p_.StartDate.height);

  auto* recompute = add(new platform::KitButton(p_.RecomputeName, p_.RecomputeCaption), p_.Recompute.left,
                        p_.Recompute.top, p_.Recompute.width, p_.Recompute.height);
  connect(recompute, &QPushButton::clicked, this, [this] { Recompute(); });

  if (p_.ColumnToggle) {
    const ColumnToggle& t = *p_.ColumnToggle;
    toggle_ = add(new platform::KitButton(t.name, t.captions[0]), t.place.left, t.place.top, t.place.width,
                  t.place.height);
    // 1 - preset_ flips between preset 0 and preset 1.
    connect(toggle_, &QPushButton::clicked, this, [this] { setWidthPreset(1 - preset_); });
  }

  auto* back = add(new platform::KitButton(p_.BackName, QStringLiteral("戻る")), p_.Back.left, p_.Back.top,
                   p_.Back.width, p_.Back.height);
  connect(back, &QPushButton::clicked, this, [this] { Back(); });

  ScreenCommands own{nullptr, [this] { CopyAll(); }, [this] { CopySelection(); }};
  // Without a print layout tablePrint stays empty, so the print command does nothing on this
  // screen.
  if (p_.PrintLayout) own.tablePrint = [this] { TablePrint(); };
  installCommands(*this, p_.Commands, std::move(own));
}

void TableScreen::formLoad() {
  // Only the date and headings are set here; the first fill comes from the activation that
  // follows.
  startDate_->setValue(QDate::currentDate());
  writeHeadings(*grid_, p_.ColumnTable, 0);
  // The window itself holds the focus, so that the table shows no focus frame on the cell its fill
  // ended on until the user clicks into it.
  setFocus(Qt::OtherFocusReason);
}

void TableScreen::formActivate() {
  Recompute();
}

void TableScreen::formKeyDown(int keyCode, int) {
  if (p_.KeyHandling) commandKey(*this, keyCode);
}

void TableScreen::Recompute() {
  // A run-time error leaves the rows already written in the grid, and leaves rows_ and the kept
  // row count as the last complete fill set them.
  try {
    recompute();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), errorMessageTitle());
  }
}

void TableScreen::setSummary(SummaryWhen when) {
  for (std::size_t i = 0; i < p_.SummaryTable.size(); ++i) {
    const SummaryValue& s = p_.SummaryTable[i];
    // A label set at the other time, or one with no caption function, is skipped; a caption of
    // nullopt keeps the label's text.
    if (s.when != when || !s.caption) continue;
    // summaryLabels_[i] belongs to SummaryTable[i], because the constructor pushed exactly one
    // label per entry in the same order.
    if (const std::optional<QString> caption = s.caption()) summaryLabels_[i]->setCaption(*caption);
  }
}

void TableScreen::recompute() {
  // The start date as displayed: "2026/11", "1998/ 5".
  const QString date = startDate_->displayString();
  // The year is taken from characters 0 to 3 and the month from 5 and 6; a Year screen passes 0 as
  // the month.
  const int startYear = dateNumber(date.mid(0, 4));
  const int startMonth = p_.StartDateUse == StartDateUse::YearAndMonth ? dateNumber(date.mid(5, 2)) : 0;

  auto checked = [this](int rows) {
    // A MaxRows of 0 sets no upper limit, but a negative count is always subscript out of range.
    if (rows < 0 || (p_.MaxRows > 0 && rows > p_.MaxRows)) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
    return rows;
  };
  setSummary(SummaryWhen::BeforeComputation);
  if (p_.PlannedRows) {
    const int planned = checked(p_.PlannedRows());
    // Sizing from the planned count comes first, so a computation that throws still leaves the
    // grid at its width.
    fitWidth(planned);
    if (p_.RowsFirst) grid_->setRows(planned + 1);
  }
  const int rows = checked(p_.TableComputation(startYear, startMonth));
  fitWidth(rows);

  grid_->setRows(rows + 1);
  // Before setRows, the scroll bar test counts only when the grid already held rows + 1 rows;
  // after it, the bar reflects the new rows.
  fitWidth(rows);
  for (int i = 1; i <= rows; ++i) writeRow(*grid_, p_.ColumnTable, i);
  // The fill ends on the last cell written, which becomes the current cell.
  if (const int lastCol = lastDataColumn(p_.ColumnTable); rows > 0 && lastCol >= 0) {
    grid_->setRow(rows);
    grid_->setCol(lastCol);
  }
  // rows_ is written only here, after every row has been filled.
  rows_ = rows;
  if (p_.StartDateTodayAfterFill) startDate_->setValue(QDate::currentDate());

  setSummary(SummaryWhen::AfterComputation);
  // The kept count is written last, so a failed computation leaves the previous value.
  if (p_.KeptRowCount) *p_.KeptRowCount = static_cast<std::int16_t>(rows);
}

void TableScreen::fitWidth(int rows) {
  if (!p_.SizeRule) return;
  const GridWidthRule& w = *p_.SizeRule;
  // Wider past the rule's row count, and whenever the rows in the grid need the vertical scroll
  // bar, so that the bar never takes the columns' room.
  const QScrollBar* down = grid_->verticalScrollBar();
  // The bar counts only when the grid holds exactly the heading plus these rows. For example, with
  // a rule of 20 rows, 15 rows that still need the bar get widerWidth.
  const bool scrolls = grid_->rows() == rows + 1 && down->maximum() > down->minimum();
  grid_->resize(platform::twipsToPixels(rows <= w.rows && !scrolls ? w.width : w.widerWidth), grid_->height());
}

TablePrintLayout TableScreen::printLayout() const {
  // The copy's summary items and columns are replaced by those derived from SummaryTable and
  // ColumnTable.
  TablePrintLayout layout = p_.PrintLayout.value_or(TablePrintLayout{});
  layout.summary.clear();
  for (const SummaryValue& s : p_.SummaryTable)
    if (s.print) layout.summary.push_back(*s.print);
  layout.columns = printColumns(p_.ColumnTable);
  return layout;
}

void TableScreen::TablePrint() {
  if (!p_.PrintLayout) return;
  TablePrintData data;
  for (std::size_t i = 0; i < p_.SummaryTable.size(); ++i)
    if (p_.SummaryTable[i].print) data.summary << summaryLabels_[i]->caption();
  data.rows = printRows(p_.ColumnTable, rows_);
  // The print lets input through, which may unload this window: it gets copies of everything it
  // reads, and nothing of this window is touched once it has started.
  frames::TablePrint(printLayout(), std::move(data), this);
}

void TableScreen::CopyAll() {
  // The last row comes from CopyLastRow if there is one, else the kept count, else rows_; the last
  // column is the last index of ColumnTable.
  const int lastRow = p_.CopyLastRow ? p_.CopyLastRow() : p_.KeptRowCount ? *p_.KeptRowCount : rows_;
  copyAll(*grid_, copyPads(p_.ColumnTable), lastRow, static_cast<int>(p_.ColumnTable.size()) - 1);
}

void TableScreen::CopySelection() { copySelection(*grid_); }

void TableScreen::setWidthPreset(int preset) {
  preset_ = preset;
  applyWidths(*grid_, p_.ColumnTable, preset);
  // toggle_ is null when the screen has no toggle; the caption index is the preset, 0 or 1.
  if (toggle_) toggle_->setCaption(p_.ColumnToggle->captions[static_cast<std::size_t>(preset)]);
}

void TableScreen::Back() {
  // The owner is copied first, since unloading may destroy this window together with p_.
  const QString owner = p_.OwnerCalculator;
  if (p_.BackAction == BackAction::Hide) hide();
  else platform::Forms::unload(formName());
  platform::Forms::show(owner);
}

}  // namespace frames
