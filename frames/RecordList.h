// The record list of a calculator screen: a grid of ten record rows that shows one record ring
// (core/records.h) at a time, grid row k showing slot k; a switch that turns recording on and
// off; a detail button; and the commands that empty the list or delete selected rows. A screen
// with several lists in one grid (one per mode) gives several rings and switches between them.
// A screen states its list as RecordListParameters; the list finds its controls on the window by
// the names given there.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/records.h"
#include "frames/CalculatorStyles.h"
#include "frames/messages.h"

namespace platform {
class Grid;
class KitButton;
class Label;
class Window;
}  // namespace platform

namespace frames {

// Whether the screen's results go into its record list.
enum class RecordSwitch { On, Off };

// One data column of the grid (columns 1 on; column 0 holds the row labels).
struct RecordColumn {
  const char* heading;  // row 0, UTF-8
  int width;            // twips
  // The cell's text for a slot: as an append writes it, and as a delete rewrites a moved row.
  std::function<QString(int slot)> appended;
  std::function<QString(int slot)> rewritten;
  // The cell's text as showRing paints it; empty: as appended.
  std::function<QString(int slot)> redrawn{};
};

// A ring as the grid shows it: its columns, and whether the screen's load sets its count to 0.
struct RecordRingView {
  kinrido::RingBase* Ring = nullptr;
  std::vector<RecordColumn> Columns;
  bool ResetAtLoad = true;
};

struct SwitchCaption {
  const char* caption;  // UTF-8
  std::uint32_t color;  // &H00BBGGRR
};

// The recording switch's captions on most screens: "記 録" while on, "無記録" while off.
inline constexpr char kRecordingOnCaption[] = "記 録";
inline constexpr char kRecordingOffCaption[] = "無記録";

// Keys of the list's commands (0: none); the screen runs them after its own key table.
struct RecordListKeys {
  int Switch = 0;       // toggleSwitch
  int Detail = 0;       // showDetail
  int ListClear = 0;    // listClear
  int RecordClear = 0;  // recordClear
  int Delete = 0;       // recordDelete
};

struct RecordListParameters {
  const char* Grid = "MSFlexGrid1";
  int LabelColumnWidth = 250;
  // Height of every grid row, twips: the heading and ten records fit the grid with room for a
  // horizontal scroll bar.
  int RowHeight = 225;
  // The rings the grid can show; the first is shown after the load.
  std::vector<RecordRingView> Rings;
  // Whether the load writes the headings, the row labels and the column widths.
  bool SetUpAtLoad = true;
  // Recording switch: the button that toggles it and the label that shows it.
  const char* SwitchButton = "Command17";
  const char* SwitchLabel = "Label12";
  SwitchCaption On{kRecordingOnCaption, styles::kRecordingOn};
  SwitchCaption Off{kRecordingOffCaption, styles::kRecordingOff};
  // Detail: the button and the screen it shows (the key is in the screen's key table).
  const char* DetailButton = "Command19";
  const char* DetailForm = nullptr;
  const char* ClearButton = "Command18";
  const char* DeleteButton = "Command20";
  RecordListKeys Keys;
  // Title of the error box of a run-time error trapped by the delete command.
  const char* DeleteErrorTitle = kErrorMessageTitle;
};

class RecordList : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSlots = kinrido::RingBase::kSlots;

  // `recordSwitch` is the screen's RecordSwitch; `giveFocus` hands the keyboard back to the
  // screen's focus holder.
  RecordList(platform::Window* screen, const RecordListParameters& params, RecordSwitch* recordSwitch,
             std::function<void()> giveFocus);

  // The list's part of the screen's load: the first ring shown; the counts of the rings that
  // ask for it set to 0 (their slots keep what they hold); headings, row labels and widths when
  // SetUpAtLoad. The record rows start empty.
  void setUp();

  bool recording() const { return *recordSwitch_ == RecordSwitch::On; }
  // The ring shown and its index in RecordListParameters::Rings.
  kinrido::RingBase& ring() const { return *params_.Rings[shown_].Ring; }
  std::size_t ringIndex() const { return shown_; }
  int recordCount() const { return ring().count(); }

  // Shows another ring: the data rows emptied, its headings and widths, then its rows 1 to its
  // count painted in their redrawn text forms. The grid's current row is the last row painted, or
  // 0 for an empty list.
  void showRing(std::size_t index);

  // While recording, appends `record` to the ring shown (which must hold that record type) and
  // paints its row in the appended text forms; the grid's current row is left on it. Returns
  // the slot written, 0 when recording is off.
  template <class Record>
  int append(const Record& record) {
    if (!recording()) return 0;
    auto& typed = dynamic_cast<kinrido::RecordRing<Record>&>(ring());
    return painted(typed.append(record));
  }

  // True when grid row `row` shows a record: the list painted it (no delete, clear or load has
  // emptied it since) and the ring's slot of that number still holds it. Commands that act on a
  // chosen record ask this first.
  bool showsRecord(int row) const;
  // The check of a command that acts on the chosen record: true when grid row `row` shows a
  // record and `holds` (the screen's own test of that record, asked only then) agrees; otherwise
  // the box "選択行にはデータがありません" (no beep) and false.
  bool chosenRecord(int row, const std::function<bool()>& holds = {}) const;

  // The commands. The buttons give the focus back to the focus holder first; the keys call
  // these directly.
  void toggleSwitch();
  void showDetail();
  void recordClear();  // grid rows, slots and count emptied
  void listClear();    // grid rows and count emptied, slots kept
  // Deletes the selected rows among rows 1 to the count; the others keep their order and are
  // rewritten in their moved text forms. Runs its own error trap.
  void recordDelete();
  // Runs the command of a key of RecordListParameters::Keys; false when the key is none of them.
  bool keyDown(int keyCode);

  platform::Grid* grid() const { return grid_; }
  const RecordListParameters& params() const { return params_; }

 private:
  enum class RowText { Appended, Rewritten, Redrawn };
  int painted(int slot, RowText form = RowText::Appended);
  void writeRow(int slot, RowText form);
  void emptyRow(int row);
  void writeHeadings();

  platform::Window* screen_;
  RecordListParameters params_;
  RecordSwitch* recordSwitch_;
  std::function<void()> giveFocus_;
  platform::Grid* grid_;
  platform::Label* switchLabel_;
  std::size_t shown_ = 0;
  std::array<bool, kSlots + 1> rowShown_{};
};

}  // namespace frames
