// One description of each column of a table output: the grid's heading, width and cell text, the
// whole-grid copy's pad, and the print's kind and place, all from one value per row. Comparison
// and table screens state their columns once in this form; the grid, the copy and the print are
// made from it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/gridcopy.h"
#include "frames/CellText.h"
#include "frames/TablePrint.h"

namespace platform {
class Grid;
}

namespace frames {

struct TableColumn {
  QString heading{};  // row 0
  int width = 0;    // twips, the width preset in force at load
  // The pad width of the whole-grid copy: a data cell gets blanks up to it. None: copied as it is.
  std::optional<int> copyPad{};
  CellFormat format = CellFormat::Text;
  // The value of data row `row` (1 to N); not used by a row-number column.
  std::function<CellValue(int row)> value{};
  // Where the print puts the column; none: not printed. Printed columns appear in the print in
  // the order of the columns.
  std::optional<PrintColumn> print{};
  // The width in the second width preset (0: the same as in the first).
  int secondWidth = 0;
  // Back colour of the data cells, set on each cell before its text; none: the grid's own.
  std::optional<std::uint32_t> backColor{};
  // The heading's own font size in points (0: the grid's font).
  double headingPoints = 0;
};

using TableColumns = std::vector<TableColumn>;

// The value of a column that counts the rows: row `row` holds the number `row`.
inline CellValue countedRow(int row) { return number(row); }

// The text the grid shows in data row `row` of `column`.
QString cellText(const TableColumn& column, int row);

// The column's width in preset 0 or 1.
int presetWidth(const TableColumn& column, int preset);

// The copy's pads, one per column.
kinrido::CopyWidths copyPads(const TableColumns& columns);

// The print's row columns, in column order.
std::vector<PrintColumn> printColumns(const TableColumns& columns);

// Data rows 1 to `rows` of the printed columns, as values the print keeps.
std::vector<std::vector<PrintCell>> printRows(const TableColumns& columns, int rows);

// Writes the headings into row 0 with their own sizes, the row numbers of row-number columns into
// rows 1 to the last row, and the widths of `preset`; the grid fits each heading to its column.
void writeHeadings(platform::Grid& grid, const TableColumns& columns, int preset);
void applyWidths(platform::Grid& grid, const TableColumns& columns, int preset);

// The last column that is not a row-number column (-1 for none).
int lastDataColumn(const TableColumns& columns);

// Writes data row `row`, left to right, row-number columns left alone.
void writeRow(platform::Grid& grid, const TableColumns& columns, int row);

// Empties the data cells of rows `first` to `last`; row-number columns keep their numbers.
void clearRows(platform::Grid& grid, const TableColumns& columns, int first, int last);

}  // namespace frames
