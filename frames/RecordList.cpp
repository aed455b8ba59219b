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

template <class T>
T* find(platform::Window* w, const char* name) {
  return name ? w->client()->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

}  // namespace

RecordList::RecordList(platform::Window* screen, const RecordListParams& params, char* recordSwitch,
                       std::function<void()> giveFocus)
    : QObject(screen),
      screen_(screen),
      params_(params),
      recordSwitch_(recordSwitch),
      giveFocus_(std::move(giveFocus)),
      grid_(find<platform::Grid>(screen, params.Grid)),
      switchLabel_(find<platform::Label>(screen, params.SwitchLabel)) {
  Q_ASSERT(grid_ && params_.RecordCount && params_.CopySlot && params_.ClearSlot);
  grid_->setRows(kSlots + 1);
  grid_->setCols(static_cast<int>(params_.RecordColumns.size()) + 1);
  grid_->setFixedRows(1);
  grid_->setFixedCols(1);
  grid_->setRowHeightTwips(-1, params_.RowHeight);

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

void RecordList::setUp() {
  for (std::size_t c = 0; c < params_.RecordColumns.size(); ++c)
    grid_->setTextMatrix(0, static_cast<int>(c) + 1, QString::fromUtf8(params_.RecordColumns[c].heading));
  for (int r = 1; r <= kSlots; ++r) grid_->setTextMatrix(r, 0, QString::fromUtf8(kRowLabels[r - 1]));
  grid_->setColWidthTwips(0, params_.LabelColumnWidth);
  for (std::size_t c = 0; c < params_.RecordColumns.size(); ++c)
    grid_->setColWidthTwips(static_cast<int>(c) + 1, params_.RecordColumns[c].width);
  // The label cell "10" was written last and is left aligned.
  grid_->setRow(kSlots);
  grid_->setCellAlignment(kSlots, 0, platform::Grid::Align::Left);
  *params_.RecordCount = 0;
}

void RecordList::writeRow(int slot, bool appended) {
  for (std::size_t c = 0; c < params_.RecordColumns.size(); ++c) {
    const RecordColumn& column = params_.RecordColumns[c];
    grid_->setTextMatrix(slot, static_cast<int>(c) + 1, appended ? column.appended(slot) : column.rewritten(slot));
  }
}

void RecordList::emptyRow(int row) {
  for (int c = 1; c < grid_->cols(); ++c) grid_->setTextMatrix(row, c, QString());
}

int RecordList::append(const std::function<void(int slot)>& store) {
  if (!recording()) return 0;
  int& count = *params_.RecordCount;
  count = count >= kSlots ? 1 : std::max(count, 0) + 1;
  store(count);
  writeRow(count, true);
  grid_->setRow(count);
  return count;
}

void RecordList::toggleSwitch() {
  const SwitchCaption& shown = recording() ? params_.Off : params_.On;
  *recordSwitch_ = recording() ? 'B' : 'A';
  if (switchLabel_) {
    switchLabel_->setCaption(QString::fromUtf8(shown.caption));
    switchLabel_->setBackColor(shown.color);
  }
}

void RecordList::showDetail() {
  if (params_.DetailForm) platform::Forms::show(QString::fromUtf8(params_.DetailForm));
}

void RecordList::recordClear() {
  giveFocus_();
  for (int i = 1; i <= kSlots; ++i) {
    emptyRow(i);
    params_.ClearSlot(i);
  }
  *params_.RecordCount = 0;
}

void RecordList::listClear() {
  for (int i = 1; i <= kSlots; ++i) emptyRow(i);
  *params_.RecordCount = 0;
}

void RecordList::recordDelete() {
  giveFocus_();
  try {
    int& count = *params_.RecordCount;
    if (grid_->row() > 0) {
      if (count < 1) return;
      // The records are rows 1 to RecordCount; a selection may run either way and reach beyond
      // them (below the last record, or after the list has wrapped): only the selected records
      // go, the rest move up in order, and the headings are never touched.
      const int first = std::max(std::min(grid_->row(), grid_->rowSel()), 1);
      const int last = std::min(std::max(grid_->row(), grid_->rowSel()), count);
      if (first <= last) {
        const int n = last - first + 1;
        for (int i = first; i <= count - n; ++i) {
          params_.CopySlot(i, i + n);
          writeRow(i, false);
        }
        const int before = count;
        for (int i = before - n + 1; i <= before; ++i) {
          emptyRow(i);
          --count;
        }
      }
    }
    grid_->setRowSel(1);
    grid_->setRow(1);
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), QString::fromUtf8(params_.DeleteErrorTitle));
  }
}

}  // namespace frames
