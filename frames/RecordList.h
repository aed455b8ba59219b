// The record list of a calculator screen: a grid of ten record rows over the calculator's
// program-wide record arrays (slots 1 to 10) and their RecordCount, used as a ring (the eleventh
// result overwrites row 1); a switch that turns recording on and off; a detail button; and the
// commands that empty the list or delete selected rows. A screen states its list as
// RecordListParams; the list finds its controls on the window by the names given there.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class Grid;
class KitButton;
class Label;
class Window;
}  // namespace platform

namespace frames {

// One data column of the grid (columns 1 on; column 0 holds the row labels).
struct RecordColumn {
  const char* heading;  // row 0, UTF-8
  int width;            // twips
  // The cell's text for a slot: as an append writes it, and as a delete rewrites a moved row.
  std::function<QString(int slot)> appended;
  std::function<QString(int slot)> rewritten;
};

struct SwitchCaption {
  const char* caption;  // UTF-8
  std::uint32_t color;  // &H00BBGGRR
};

struct RecordListParams {
  const char* Grid = "MSFlexGrid1";
  int LabelColumnWidth = 250;
  // Height of every grid row, twips: the heading and ten records fit the grid with room for a
  // horizontal scroll bar.
  int RowHeight = 225;
  std::vector<RecordColumn> RecordColumns;
  // The record arrays: the slot written last, moving a whole record from one slot to another,
  // and emptying a slot.
  int* RecordCount = nullptr;
  std::function<void(int to, int from)> CopySlot;
  std::function<void(int slot)> ClearSlot;
  // Recording switch: the button that toggles it and the label that shows it.
  const char* SwitchButton = "Command17";
  const char* SwitchLabel = "Label12";
  SwitchCaption On{};
  SwitchCaption Off{};
  // Detail: the button and the screen it shows (the key is in the screen's key table).
  const char* DetailButton = "Command19";
  const char* DetailForm = nullptr;
  const char* ClearButton = "Command18";
  const char* DeleteButton = "Command20";
  // Title of the error box of a run-time error trapped by the delete command.
  const char* DeleteErrorTitle = "エラーメッセージ";
};

class RecordList : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSlots = 10;

  // `recordSwitch` is the screen's RecordSwitch ('A' on, 'B' off); `giveFocus` hands the
  // keyboard back to the screen's focus holder.
  RecordList(platform::Window* screen, const RecordListParams& params, char* recordSwitch,
             std::function<void()> giveFocus);

  // Grid set-up at the screen's load: headings, row labels, widths; RecordCount 0. The record
  // arrays keep what they hold.
  void setUp();

  bool recording() const { return *recordSwitch_ == 'A'; }
  int recordCount() const { return *params_.RecordCount; }

  // RingAppend: while recording, takes the next slot (10 wraps to 1), lets `store` fill it and
  // writes its grid row in the appended text forms; the grid's current row is left on it.
  // Returns the slot written, 0 when recording is off.
  int append(const std::function<void(int slot)>& store);

  // The commands. The buttons give the focus back to the focus holder first; the keys call
  // these directly.
  void toggleSwitch();
  void showDetail();
  void recordClear();  // grid rows, slots and count emptied
  void listClear();    // grid rows and count emptied, slots kept
  // Deletes the selected rows among rows 1 to RecordCount; the others keep their order. Runs
  // its own error trap.
  void recordDelete();

  platform::Grid* grid() const { return grid_; }
  const RecordListParams& params() const { return params_; }

 private:
  void writeRow(int slot, bool appended);
  void emptyRow(int row);

  platform::Window* screen_;
  RecordListParams params_;
  char* recordSwitch_;
  std::function<void()> giveFocus_;
  platform::Grid* grid_;
  platform::Label* switchLabel_;
};

}  // namespace frames
