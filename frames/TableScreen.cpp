#include "frames/TableScreen.h"

#include <QApplication>
#include <QEvent>

#include "core/numbers.h"
#include "frames/GridCopy.h"
#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/twips.h"

namespace frames {

namespace {

const QString kErrorTitle = QStringLiteral("エラーメッセージ");

// A whole number at the start date's characters, or type mismatch.
int dateNumber(const QString& text) {
  const QString t = text.trimmed();
  bool ok = !t.isEmpty();
  for (QChar c : t) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!ok) throw kinrido::RuntimeError(kinrido::kTypeMismatch);
  return t.toInt();
}

}  // namespace

TableScreen::TableScreen(TableScreenParameters parameters) : Window(parameters.formName), p_(std::move(parameters)) {
  setWindowTitle(p_.caption);
  setClientSizeTwips(p_.clientWidth, p_.clientHeight);
  setBackColor(p_.backColor);
  client()->setFont(platform::gothicFont(p_.fontPoints));
  setKeyPreview(true);

  buildControls(this, p_.controls);

  grid_ = add(new platform::Grid(QStringLiteral("MSFlexGrid1")), p_.grid.left, p_.grid.top, p_.grid.width, p_.grid.height);
  grid_->setCols(static_cast<int>(p_.columns.size()));
  grid_->setRows(2);
  grid_->setFixedRows(1);
  grid_->setFixedCols(1);

  startDate_ = add(new platform::DateField(QStringLiteral("xDate1")), p_.startDate.left, p_.startDate.top,
                   p_.startDate.width, p_.startDate.height);

  auto* recompute = add(new platform::KitButton(QStringLiteral("xCmdBtn2"), p_.recomputeCaption), p_.recompute.left,
                        p_.recompute.top, p_.recompute.width, p_.recompute.height);
  connect(recompute, &QPushButton::clicked, this, [this] { Recompute(); });

  auto* back = add(new platform::KitButton(QStringLiteral("xCmdBtn1"), QStringLiteral("戻る")), p_.back.left,
                   p_.back.top, p_.back.width, p_.back.height);
  connect(back, &QPushButton::clicked, this, [this] { Back(); });

  installCommands(*this, p_.commands,
                  ScreenCommands{[this] { TablePrint(); }, [this] { CopyAll(); }, [this] { CopySelection(); }});
}

void TableScreen::formLoad() {
  startDate_->setValue(QDate::currentDate());
  for (int c = 0; c < static_cast<int>(p_.columns.size()); ++c) {
    grid_->setRow(0);
    grid_->setCol(c);
    grid_->setText(p_.columns[static_cast<std::size_t>(c)].heading);
  }
  for (int c = 0; c < static_cast<int>(p_.columns.size()); ++c)
    grid_->setColWidthTwips(c, p_.columns[static_cast<std::size_t>(c)].width);
}

void TableScreen::formActivate() {
  Recompute();
}

void TableScreen::formKeyDown(int keyCode, int) { commandKey(*this, keyCode); }

void TableScreen::Recompute() {
  try {
    recompute();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), kErrorTitle);
  }
}

void TableScreen::setSummary(SummaryWhen when) {
  for (const SummaryValue& s : p_.summary) {
    if (s.when != when) continue;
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

  setSummary(SummaryWhen::BeforeComputation);
  const int rows = p_.computation(startYear, startMonth);
  if (rows < 0 || rows > p_.maxRows) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
  if (p_.sizeRule) p_.sizeRule(*this, *grid_, rows);

  grid_->setRows(rows + 1);
  const int lastCol = static_cast<int>(p_.columns.size()) - 1;
  for (int i = 1; i <= rows; ++i)
    for (int c = 0; c <= lastCol; ++c) grid_->setTextMatrix(i, c, p_.columns[static_cast<std::size_t>(c)].cell(i));
  // The fill ends on the last cell written, which becomes the current cell.
  if (rows > 0) {
    grid_->setRow(rows);
    grid_->setCol(lastCol);
  }

  setSummary(SummaryWhen::AfterComputation);
  if (p_.keptRowCount) *p_.keptRowCount = static_cast<std::int16_t>(rows);
}

void TableScreen::TablePrint() {
  TablePrintData data;
  for (const QString& name : p_.printSummaryLabels) {
    auto* label = findChild<platform::Label*>(name);
    data.summary << (label ? label->caption() : QString());
  }
  if (p_.printRows) data.rows = p_.printRows();
  // The print may let the user close this window; it reads nothing of it once started.
  frames::TablePrint(p_.printLayout, data);
}

void TableScreen::CopyAll() {
  kinrido::CopyWidths widths;
  for (const TableColumn& c : p_.columns) widths.push_back(c.copyWidth);
  copyAll(*grid_, widths, p_.keptRowCount ? *p_.keptRowCount : 0, static_cast<int>(p_.columns.size()) - 1);
}

void TableScreen::CopySelection() { copySelection(*grid_); }

void TableScreen::Back() {
  const QString owner = p_.ownerCalculator;
  if (p_.backAction == BackAction::Hide) hide();
  else platform::Forms::unload(formName());
  platform::Forms::show(owner);
}

}  // namespace frames
