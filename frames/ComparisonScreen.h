// The comparison screen of a calculator: every recorded result in one or two tables, compared with
// a chosen base record in yen and in percent, and, on most screens, the ten record slots as a
// ten-bar chart with an automatic scale. A screen gives its parameters (records, compared value,
// tables with their columns, base options, chart or width presets, calculator, layout) and the
// frame does the rest: load, rebuild at every activation, base choice by click and digit key,
// chart modes by button and F6 to F8 (or width presets by button and F6, F7), the clipboard
// copies, and the commands of its menu bar and toolbar.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/comparison.h"
#include "frames/BarChart.h"
#include "frames/ControlTable.h"
#include "frames/TableColumns.h"
#include "frames/commands.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace platform {
class Grid;
class KitButton;
}  // namespace platform

class QRadioButton;

namespace frames {

// The screen's own variables. They outlive the window: each screen keeps one for the life of the
// program, and the load sets only the chart mode and the base record.
struct ComparisonState {
  kinrido::ChartMode ChartMode = kinrido::ChartMode::ComparedValue;
  int BaseRecord = 0;   // 1 to 10
  kinrido::Comparison Comparison;
};

// The values of the two comparison columns: record i's percentage of the base and its difference
// from the base in yen, as the last rebuild left them.
std::function<CellValue(int record)> percentOfBase(const ComparisonState& state);
std::function<CellValue(int record)> yenAgainstBase(const ComparisonState& state);

// One table: a grid of 11 rows (headings and the ten record slots) with one fixed row and column.
// Column 0, and any other row-number column, shows the row numbers; the data columns show record
// i in row i.
struct ComparisonTableParameters {
  QString name = QStringLiteral("MSFlexGrid1");
  TwipsRect place;
  // The table's own font, the height of its data rows and of its heading row, in twips (0: the
  // window's font, rows follow the font). The heights put each data row beside its base option
  // and all eleven rows in the table's height.
  double fontPoints = 0;
  int rowHeight = 0;
  int headingHeight = 0;
  TableColumns columns;
};

// The base options Option1 to Option10, beside the rows of the first table.
struct BaseOptions {
  int left = 0;
  std::array<int, 10> tops{};
  int width = 240;
  int height = 210;
  bool circleAtRight = false;  // the option's circle at its right edge
};

// A button that puts one of the two column-width presets in force; it is disabled while its
// preset is in force.
struct WidthPresetButton {
  QString name;
  QString caption;
  TwipsRect place;
};

struct ComparisonParameters {
  QString FormName;
  QString Caption;
  int ClientWidth = 9375, ClientHeight = 6315;  // twips; the size of most result screens
  std::uint32_t BackColor = platform::colors::kPaleGrey;
  double FontPoints = 9;
  // The screen's own controls (frames, lines), created before the frame's.
  std::span<const ControlSpec> Controls;

  ComparisonState* State = nullptr;
  // The record arrays: the slot written last (0 for none) and the compared value of each slot.
  std::function<int()> RecordCount;
  std::function<kinrido::SlotValues()> ComparedValue;
  // Work on record i before its comparison (the deposit screen's principal-plus-interest).
  std::function<void(int record)> BeforeComparison;

  // One table, or two that are filled row for row and copied one after the other.
  std::vector<ComparisonTableParameters> Tables;
  BaseOptions Options;
  // The chart with its mode buttons and F6 to F8; none for a screen without a chart.
  std::optional<ChartParameters> Chart;
  // The buttons of width presets 0 and 1 (F6 and F7 as well); none: preset 0 only. Preset 0 is
  // in force after the load.
  std::optional<std::array<WidthPresetButton, 2>> WidthPresets;

  QString BackName = QStringLiteral("Command1");  // "戻る"
  TwipsRect BackButton;

  QString OwnerCalculator;  // shown by F1 and by the back button
  CommandSet Commands;
};

// The compared value of slots 1 to 10 as `value` reads each one; slot 0 stays 0.
kinrido::SlotValues slotValues(const std::function<double(int slot)>& value);

// Adds a table at `place` set in 9-point type, each data row 225 twips high beside its base option
// and the heading row `headingHeight` twips high; the caller gives its columns.
// The reference holds until the next table is added.
ComparisonTableParameters& addTable(ComparisonParameters& parameters, TwipsRect place, int headingHeight);

class ComparisonScreen : public platform::Window {
  Q_OBJECT

 public:
  explicit ComparisonScreen(ComparisonParameters parameters);
  ~ComparisonScreen() override;

  void formLoad() override;
  void formActivate() override;
  void formKeyDown(int keyCode, int shift) override;
  void formKeyPress(int ascii) override;

  // Fills the tables and draws the chart from the records; a run-time error shows the error box.
  void ComparisonRebuild();
  // The option of record k chosen: it turns green, the others button face, then a rebuild.
  void chooseBase(int k);
  // The chart's mode, then a rebuild.
  void setChartMode(kinrido::ChartMode mode);
  // Width preset 0 or 1 on every table; its button disabled, the other enabled.
  void setWidthPreset(int preset);
  void CopyAll();
  void CopySelection();

  // The bars as last drawn, in the screen's vertical unit (bar i is element i - 1); all flat on a
  // screen without a chart.
  const std::array<kinrido::ChartBar, 10>& bars() const;
  platform::Grid* grid(std::size_t table = 0) const { return grids_.at(table); }
  QRadioButton* option(int k) const { return options_.at(static_cast<std::size_t>(k - 1)); }
  BarChart* chart() const { return chart_.get(); }
  const ComparisonParameters& parameters() const { return p_; }

 private:
  void rebuild();

  ComparisonParameters p_;
  std::vector<platform::Grid*> grids_;
  std::array<QRadioButton*, 10> options_{};
  std::unique_ptr<BarChart> chart_;
  std::array<platform::KitButton*, 2> presetButtons_{};
};

}  // namespace frames
