// The table screen: one recorded result of a calculator as a table with one row per payment,
// instalment or year. Toolbar and menus, summary labels, the grid, a start date with its
// recompute button and a back button. Every activation (and the recompute button) rebuilds the
// whole table from the calculator's record; the screen prints the table on A4, copies it to the
// clipboard, and offers the commands common to every screen. A screen states its parameters as
// TableScreenParameters; the frame does the rest.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "frames/ControlTable.h"
#include "frames/TablePrint.h"
#include "frames/commands.h"
#include "platform/window.h"

namespace platform {
class DateField;
class Grid;
class KitButton;
}  // namespace platform

namespace frames {

// A control's place in twips.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What the recompute takes from the start date's displayed text.
enum class StartDateUse {
  YearAndMonth,  // the year at characters 1 to 4, the month at characters 6 and 7
  Year,          // the year only (the month is passed as 0)
};

// A grid column: heading (row 0), width in twips, the pad width of the whole-grid copy (none:
// copied unchanged), and the text of data row `row` (1 to N).
struct TableColumn {
  QString heading;
  int width = 0;
  std::optional<int> copyWidth;
  std::function<QString(int row)> cell;
};

enum class SummaryWhen { BeforeComputation, AfterComputation };

// A summary value label: the label's name, when the recompute sets it, and its new caption
// (nullopt keeps the caption it has).
struct SummaryValue {
  QString label;
  SummaryWhen when = SummaryWhen::BeforeComputation;
  std::function<std::optional<QString>()> caption;
};

// What the back button does to the screen before its calculator is shown again.
enum class BackAction { Unload, Hide };

struct TableScreenParameters {
  // The window.
  QString formName;
  QString caption;
  int clientWidth = 0;  // twips
  int clientHeight = 0;
  std::uint32_t backColor = 0x00E0E0E0;
  double fontPoints = 9;  // "ＭＳ ゴシック"
  // The screen's own controls (caption and value labels), created before the frame's.
  std::span<const ControlSpec> controls;
  // The frame's controls: MSFlexGrid1, xDate1, the recompute button xCmdBtn2 and the back button
  // xCmdBtn1 ("戻る").
  Place grid;
  Place startDate;
  Place recompute;
  QString recomputeCaption;
  Place back;

  // OwnerCalculator: shown by F1 and by the back button.
  QString ownerCalculator;
  StartDateUse startDateUse = StartDateUse::YearAndMonth;
  // TableComputation: reads the SourceRecord, computes the table from the start year and month
  // and returns its row count N (TableRowCount, at most maxRows).
  std::function<int(int startYear, int startMonth)> computation;
  int maxRows = 0;
  // ColumnTable (column 0 is the grid's fixed column).
  std::vector<TableColumn> columns;
  // SummaryTable.
  std::vector<SummaryValue> summary;
  // SizeRule: how the window or grid follows N; none when the size is fixed.
  std::function<void(platform::Window& screen, platform::Grid& grid, int rows)> sizeRule;
  // The grid row count kept for the whole-grid copy (LastRow): the screen's own variable, which
  // outlives the window. LastCol is the last column of the ColumnTable.
  std::int16_t* keptRowCount = nullptr;

  // TablePrintLayout, the value labels whose captions the print's summary shows (in the order of
  // the layout's items), and the rows of the last computation as printed cells.
  TablePrintLayout printLayout;
  std::vector<QString> printSummaryLabels;
  std::function<std::vector<std::vector<PrintCell>>()> printRows;

  // Menus, toolbar, F1/F10 and navigation.
  CommandSet commands;
  BackAction backAction = BackAction::Unload;
};

class TableScreen : public platform::Window {
  Q_OBJECT

 public:
  explicit TableScreen(TableScreenParameters parameters);

  // Load: the start date today, the headings and the column widths. Nothing is computed.
  void formLoad() override;
  // Every activation recomputes, except the return from a dialog box (message box, printer
  // dialog), which is no visit to the screen.
  void formActivate() override;
  // F1 shows the calculator (this screen stays), F10 ends the program.
  void formKeyDown(int keyCode, int shift) override;

  // The recompute: summary labels, the computation, the grid, the kept row count. A run-time
  // error shows the error box and ends it, keeping what was written so far.
  void Recompute();
  void TablePrint();
  void CopyAll();
  void CopySelection();
  // The back button: unload (or hide) this screen, then show the calculator.
  void Back();

  platform::Grid* grid() const { return grid_; }
  platform::DateField* startDate() const { return startDate_; }
  const TableScreenParameters& parameters() const { return p_; }

 private:
  void recompute();
  void setSummary(SummaryWhen when);

  TableScreenParameters p_;
  platform::Grid* grid_ = nullptr;
  platform::DateField* startDate_ = nullptr;
};

}  // namespace frames
