/*
 * Shows one of several record rings in a grid with a heading row and ten slot rows, column 0
 * holding the row labels. Buttons and keys toggle recording, open a detail form, clear the list or
 * the records, and delete selected rows. Rows are written through writeRow, which marks them in
 * rowShown_. showsRecord combines that mark with the ring's own holds, so chosenRecord accepts
 * only rows that show a stored record.
 */
#include "frames/RecordList.h"

#include <algorithm>

#include "core/numbers.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/window.h"

namespace frames {

namespace {

// Row labels of column 0: full-width one to nine, then a half-width 10.
const char* const kRowLabels[RecordList::kSlots] = {"１", "２", "３", "４", "５",
                                                    "６", "７", "８", "９", "10"};

// A null name gives null, so optional controls can stay unnamed.
template <class T>
T* find(platform::Window* w, const char* name) {
  return name ? w->client()->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

}  // namespace

RecordList::RecordList(platform::Window* screen, const RecordListParameters& params, RecordSwitch* recordSwitch,
                       std::function<void()> giveFocus)
    : QObject(screen),
      screen_(screen),
      params_(params),
      recordSwitch_(recordSwitch),
      giveFocus_(std::move(giveFocus)),
      grid_(find<platform::Grid>(screen, params.Grid)),
      switchLabel_(find<platform::Label>(screen, params.SwitchLabel)) {
  Q_ASSERT(grid_ && !params_.Rings.empty());
  // Columns cover the widest ring plus the label column: rings of 3 and 5 columns give a grid of
  // 6.
  std::size_t columns = 0;
  for (const RecordRingView& view : params_.Rings) {
    Q_ASSERT(view.Ring);
    columns = std::max(columns, view.Columns.size());
  }
  grid_->setRows(kSlots + 1);
  grid_->setCols(static_cast<int>(columns) + 1);
  grid_->setFixedRows(1);
  grid_->setFixedCols(1);
  grid_->setRowHeightTwips(-1, params_.RowHeight);

  // Buttons whose name is null or not found are left unconnected.
  auto button = [this](const char* name, auto action) {
    if (auto* b = find<platform::KitButton>(screen_, name))
      connect(b, &QPushButton::clicked, this, action);
  };
  button(params_.SwitchButton, [this] {
    giveFocus_();
    toggleSwitch();
  });
  button(params_.DetailButton, [this] {
    giveFocus_();
    showDetail();
  });
  button(params_.ClearButton, [this] { recordClear(); });
  button(params_.DeleteButton, [this] { recordDelete(); });
}

void RecordList::writeHeadings() {
  // Headings past the ring's own columns are blanked so a narrower ring shows none of a wider
  // one's; widths are set only for the ring's own columns.
  const std::vector<RecordColumn>& columns = params_.Rings[shown_].Columns;
  for (int c = 1; c < grid_->cols(); ++c) {
    const auto i = static_cast<std::size_t>(c - 1);
    grid_->setTextMatrix(0, c, i < columns.size() ? QString::fromUtf8(columns[i].heading) : QString());
  }
  grid_->setColWidthTwips(0, params_.LabelColumnWidth);
  for (std::size_t c = 0; c < columns.size(); ++c) grid_->setColWidthTwips(static_cast<int>(c) + 1, columns[c].width);
}

void RecordList::setUp() {
  shown_ = 0;
  for (const RecordRingView& view : params_.Rings)
    if (view.ResetAtLoad) view.Ring->emptyList();
  if (!params_.SetUpAtLoad) return;
  writeHeadings();
  for (int r = 1; r <= kSlots; ++r) grid_->setTextMatrix(r, 0, QString::fromUtf8(kRowLabels[r - 1]));
  // The label cell "10" was written last and is left aligned.
  grid_->setRow(kSlots);
  grid_->setCellAlignment(kSlots, 0, platform::Grid::Align::Left);
}

void RecordList::showRing(std::size_t index) {
  Q_ASSERT(index < params_.Rings.size());
  for (int r = 1; r <= kSlots; ++r) emptyRow(r);
  shown_ = index;
  grid_->setRow(0);
  writeHeadings();
  // At most ten slots are drawn however many the ring counts; each painted call moves the current
  // row, so it ends on the last drawn slot, or stays on row 0 for an empty ring.
  const int count = std::min(ring().count(), kSlots);
  for (int slot = 1; slot <= count; ++slot) painted(slot, RowText::Redrawn);
}

void RecordList::writeRow(int slot, RowText form) {
  const std::vector<RecordColumn>& columns = params_.Rings[shown_].Columns;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const RecordColumn& column = columns[c];
    // Rewritten always uses the rewritten text; Redrawn uses redrawn where the column has one,
    // otherwise appended; any other form uses appended.
    const auto& text = form == RowText::Rewritten                    ? column.rewritten
                       : form == RowText::Redrawn && column.redrawn ? column.redrawn
                                                                     : column.appended;
    grid_->setTextMatrix(slot, static_cast<int>(c) + 1, text(slot));
  }
  rowShown_[static_cast<std::size_t>(slot)] = true;
}

void RecordList::emptyRow(int row) {
  for (int c = 1; c < grid_->cols(); ++c) grid_->setTextMatrix(row, c, QString());
  rowShown_[static_cast<std::size_t>(row)] = false;
}

int RecordList::painted(int slot, RowText form) {
  writeRow(slot, form);
  grid_->setRow(slot);
  return slot;
}

bool RecordList::showsRecord(int row) const {
  // The row must be 1 to 10, marked as written by writeRow, and held by the ring.
  return row >= 1 && row <= kSlots && rowShown_[static_cast<std::size_t>(row)] && ring().holds(row);
}

bool RecordList::chosenRecord(int row, const std::function<bool()>& holds) const {
  // holds, when given, adds the caller's own condition; on any failure a message box says the
  // selected row has no data.
  if (showsRecord(row) && (!holds || holds())) return true;
  platform::host().messageBox(errorMessageTitle(), QStringLiteral("選択行にはデータがありません"),
                              platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
  return false;
}

void RecordList::toggleSwitch() {
  // The caption shown is the state being switched to: while recording, the Off caption.
  const SwitchCaption& shown = recording() ? params_.Off : params_.On;
  *recordSwitch_ = recording() ? RecordSwitch::Off : RecordSwitch::On;
  if (switchLabel_) {
    switchLabel_->setCaption(QString::fromUtf8(shown.caption));
    switchLabel_->setBackColor(shown.color);
  }
}

bool RecordList::keyDown(int keyCode) {
  const RecordListKeys& k = params_.Keys;
  // Code 0 is never handled. Keys are tried in the order Switch, Detail, ListClear, RecordClear,
  // Delete, so when two share a code the first wins.
  if (keyCode == 0) return false;
  if (keyCode == k.Switch) toggleSwitch();
  else if (keyCode == k.Detail) showDetail();
  else if (keyCode == k.ListClear) listClear();
  else if (keyCode == k.RecordClear) recordClear();
  else if (keyCode == k.Delete) recordDelete();
  else return false;
  return true;
}

void RecordList::showDetail() {
  if (params_.DetailForm) platform::Forms::show(QString::fromUtf8(params_.DetailForm));
}

void RecordList::recordClear() {
  giveFocus_();
  for (int i = 1; i <= kSlots; ++i) emptyRow(i);
  // Unlike listClear, this calls the ring's emptyAll rather than emptyList; both blank the ten
  // rows.
  ring().emptyAll();
}

void RecordList::listClear() {
  for (int i = 1; i <= kSlots; ++i) emptyRow(i);
  ring().emptyList();
}

void RecordList::recordDelete() {
  giveFocus_();
  try {
    kinrido::RingBase& records = ring();
    if (grid_->row() > 0) {
      // An empty ring returns here, before the selection is moved back to row 1.
      if (records.count() < 1) return;
      const int before = std::min(records.count(), kSlots);
      // The upper end of the selection, never above row 1; a selection reaching the heading row
      // starts at row 1.
      const int first = std::max(std::min(grid_->row(), grid_->rowSel()), 1);
      if (const int removed = records.remove(grid_->row(), grid_->rowSel())) {
        // Rows from the first selected one are rewritten from the ring and the freed bottom rows
        // emptied. For example, with 7 shown, rows 3 and 4 selected and 2 removed, rows 3 to 5 are
        // rewritten and rows 6 and 7 emptied.
        for (int i = first; i <= before - removed; ++i) writeRow(i, RowText::Rewritten);
        for (int i = before - removed + 1; i <= before; ++i) emptyRow(i);
      }
    }
    // Reached also when the current row is the heading row; nothing is removed then, but the
    // selection still returns to row 1.
    grid_->setRowSel(1);
    grid_->setRow(1);
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), QString::fromUtf8(params_.DeleteErrorTitle));
  }
}

}  // namespace frames
