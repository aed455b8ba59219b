// The table screen: one recorded result of a calculator as a table with one row per payment,
// instalment or year. Toolbar and menus, summary labels, the grid, a start date with its
// recompute button and a back button. Every activation (and the recompute button) rebuilds the
// whole table from the calculator's record; the screen prints the table on A4, copies it to the
// clipboard, and offers the commands common to every screen. A screen states its parameters as
// TableScreenParameters; the frame does the rest.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frames/ControlTable.h"
#include "frames/TableColumns.h"
#include "frames/TablePrint.h"
#include "frames/commands.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace platform {
class DateField;
class Grid;
class KitButton;
class Label;
}  // namespace platform

namespace frames {

// The looks of a summary above or beside the table: captions in the window's font, and value
// labels white and bordered, amounts right-aligned and the other values centred. An amount keeps
// the blank to the border that a condensed one keeps, whether it fits as it is or not.
inline const Style kSummaryCaptionCentre{Face::Window, 0, false, kDefaultColor, kDefaultColor, Align::Centre};
inline const Style kSummaryCaptionRight{Face::Window, 0, false, kDefaultColor, kDefaultColor, Align::Right};
inline const Style kSummaryValue{Face::Window, 0, false, platform::colors::kWhite, kDefaultColor, Align::Centre, true};
inline const Style kSummaryAmount{Face::Window, 0, false, platform::colors::kWhite, kDefaultColor, Align::Right, true, 0,
                                  platform::pixelsToTwips(platform::kFitBlank)};

// What the recompute takes from the start date's displayed text.
enum class StartDateUse {
  YearAndMonth,  // the year at characters 1 to 4, the month at characters 6 and 7
  Year,          // the year only (the month is passed as 0)
};

enum class SummaryWhen { BeforeComputation, AfterComputation };

// A summary value label: the label's name, when the recompute sets it, its new caption (nullopt
// keeps the caption it has), and where the print's summary line shows the caption (none: not
// printed). The print shows the printed labels in the order of the summary.
struct SummaryValue {
  QString label;
  SummaryWhen when = SummaryWhen::BeforeComputation;
  std::function<std::optional<QString>()> caption;
  std::optional<PrintSummaryItem> print;
};

// A summary value whose caption is always the text `caption` gives.
SummaryValue summaryText(QString label, SummaryWhen when, std::function<std::string()> caption,
                         std::optional<PrintSummaryItem> print);

// What the back button does to the screen before its calculator is shown again.
enum class BackAction { Unload, Hide };

// A grid whose width follows the row count: `width` for up to `rows` data rows, `widerWidth`
// (room for the vertical scroll bar) beyond, and whenever the rows need the vertical scroll bar.
struct GridWidthRule {
  int rows = 20;
  int width = 0;
  int widerWidth = 0;
};

// A button that toggles the columns between their two width presets, its caption following the
// preset in force (captions[0] while preset 0 is in force).
struct ColumnToggle {
  QString name;
  TwipsRect place;
  std::array<QString, 2> captions;
};

struct TableScreenParameters {
  // The window.
  QString FormName;
  QString Caption;
  int ClientWidth = 9375;  // twips; the size of most result screens
  int ClientHeight = 6315;
  std::uint32_t BackColor = platform::colors::kPaleGrey;
  double FontPoints = 9;  // "ＭＳ ゴシック"
  // The screen's own controls (caption and value labels), created before the frame's.
  std::span<const ControlSpec> Controls;
  // The frame's controls: MSFlexGrid1, xDate1, the recompute button and the back button ("戻る").
  TwipsRect Grid;
  bool FixedColumn = true;  // column 0 is a fixed (grey) column
  const Style* GridStyle = nullptr;  // the grid's own font; none: the window's
  TwipsRect StartDate;
  TwipsRect Recompute;
  QString RecomputeName = QStringLiteral("xCmdBtn2");
  QString RecomputeCaption;
  TwipsRect Back;
  QString BackName = QStringLiteral("xCmdBtn1");
  std::optional<frames::ColumnToggle> ColumnToggle;

  // OwnerCalculator: shown by F1 and by the back button.
  QString OwnerCalculator;
  frames::StartDateUse StartDateUse = frames::StartDateUse::YearAndMonth;
  // After every fill the start date shows today again.
  bool StartDateTodayAfterFill = false;
  // TableComputation: reads the SourceRecord, computes the table from the start year and month
  // and returns its row count N (TableRowCount). A count above maxRows (when maxRows is not 0)
  // is subscript out of range.
  std::function<int(int startYear, int startMonth)> TableComputation;
  int MaxRows = 0;
  // ColumnTable: the Grid, the whole-grid copy and the print rows.
  TableColumns ColumnTable;
  // SummaryTable, and the print's summary items.
  std::vector<SummaryValue> SummaryTable;
  // SizeRule: none when the grid keeps its width.
  std::optional<GridWidthRule> SizeRule;
  // The row count as the record gives it before the computation (none: only the computation
  // tells it). With it the grid takes its width, and with `rowsFirst` its row count too, before
  // the computation runs, so that a computation that fails leaves the grid sized.
  std::function<int()> PlannedRows;
  bool RowsFirst = false;
  // The grid row count kept for the whole-grid copy (LastRow): the screen's own variable, which
  // outlives the window. LastCol is the last column of the ColumnTable.
  std::int16_t* KeptRowCount = nullptr;
  // The last row of the whole-grid copy when it is not the kept row count.
  std::function<int()> CopyLastRow;

  // TablePrintLayout without its summary items and row ColumnTable, which come from the summary and
  // the ColumnTable; none for a screen that does not print its table.
  std::optional<TablePrintLayout> PrintLayout;

  // Menus, toolbar, F1/F10 and navigation. Without key handling the window sees no keys at all
  // (its menu shortcuts still work).
  CommandSet Commands;
  bool KeyHandling = true;
  frames::BackAction BackAction = frames::BackAction::Unload;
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
  // The A4 print of the table as the last recompute left it; the print keeps its own copy of the
  // layout, the summary captions and the rows.
  void TablePrint();
  void CopyAll();
  void CopySelection();
  // The back button: unload (or hide) this screen, then show the calculator.
  void Back();
  // Width preset 0 or 1 on every column, and the toggle's caption.
  void setWidthPreset(int preset);
  int widthPreset() const { return preset_; }

  platform::Grid* grid() const { return grid_; }
  platform::DateField* startDate() const { return startDate_; }
  const TableScreenParameters& parameters() const { return p_; }
  // The layout the print gets: the screen's with the summary items and row columns filled in.
  TablePrintLayout printLayout() const;

 private:
  void recompute();
  void setSummary(SummaryWhen when);
  void fitWidth(int rows);

  TableScreenParameters p_;
  // The value label of each row of the SummaryTable, in its order.
  std::vector<platform::Label*> summaryLabels_;
  platform::Grid* grid_ = nullptr;
  platform::DateField* startDate_ = nullptr;
  platform::KitButton* toggle_ = nullptr;
  int preset_ = 0;
  int rows_ = 0;  // rows of the last complete fill
};

}  // namespace frames

// The layout names (see frames/CalculatorStyles.h) that a table screen's summary and cell texts
// add: one using-directive brings in both.
namespace frames::layout {
using frames::Align;
using frames::ControlSpec;
using frames::Ctl;
using frames::Face;
using frames::Style;
using frames::kSummaryAmount;
using frames::kSummaryCaptionCentre;
using frames::kSummaryCaptionRight;
using frames::kSummaryValue;
using frames::money;
using frames::plain;
}  // namespace frames::layout
