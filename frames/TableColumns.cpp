/*
 * Turns one TableColumns description into what the grid, the whole-grid copy and the print need.
 * The grid functions index columns by their position in the vector, so grid column c is
 * columns[c]. Row-number columns are written only by writeHeadings and are skipped by writeRow and
 * clearRows, so their numbers survive row rewrites and clears.
 */
#include "frames/TableColumns.h"

#include <algorithm>

#include "platform/grid.h"

namespace frames {

QString cellText(const TableColumn& column, int row) {
  // A row-number column shows its row number even if it has a value function; a column without one
  // shows empty text.
  if (column.format == CellFormat::RowNumber) return rowNumber(row);
  return column.value ? formatCell(column.format, column.value(row)) : QString();
}

int presetWidth(const TableColumn& column, int preset) {
  // Only preset 1 uses secondWidth, and only when it is positive: width 1200 with secondWidth 0
  // gives 1200 in both presets.
  return preset == 1 && column.secondWidth > 0 ? column.secondWidth : column.width;
}

kinrido::CopyWidths copyPads(const TableColumns& columns) {
  kinrido::CopyWidths pads;
  pads.reserve(columns.size());
  for (const TableColumn& c : columns) pads.push_back(c.copyPad);
  return pads;
}

std::vector<PrintColumn> printColumns(const TableColumns& columns) {
  std::vector<PrintColumn> printed;
  for (const TableColumn& c : columns)
    if (c.print) printed.push_back(*c.print);
  return printed;
}

std::vector<std::vector<PrintCell>> printRows(const TableColumns& columns, int rows) {
  std::vector<std::vector<PrintCell>> printed;
  // A negative `rows` reserves nothing, and the loop then adds no rows.
  printed.reserve(static_cast<std::size_t>(std::max(rows, 0)));
  for (int r = 1; r <= rows; ++r) {
    std::vector<PrintCell>& cells = printed.emplace_back();
    // Columns without a value print their row number, so each printed row keeps one cell per entry
    // of printColumns, in the same order.
    for (const TableColumn& c : columns)
      if (c.print) cells.push_back(c.format == CellFormat::RowNumber || !c.value ? number(r) : c.value(r));
  }
  return printed;
}

void writeHeadings(platform::Grid& grid, const TableColumns& columns, int preset) {
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const TableColumn& column = columns[static_cast<std::size_t>(c)];
    grid.setTextMatrix(0, c, column.heading);
    grid.setHeadingFontPoints(c, column.headingPoints);
    // Numbers go into every grid row after the heading, not only the rows that hold data.
    if (column.format == CellFormat::RowNumber)
      for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, c, rowNumber(r));
  }
  applyWidths(grid, columns, preset);
}

void applyWidths(platform::Grid& grid, const TableColumns& columns, int preset) {
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const TableColumn& column = columns[static_cast<std::size_t>(c)];
    grid.setColWidthTwips(c, presetWidth(column, preset));
  }
}

int lastDataColumn(const TableColumns& columns) {
  for (int c = static_cast<int>(columns.size()) - 1; c >= 0; --c)
    if (columns[static_cast<std::size_t>(c)].format != CellFormat::RowNumber) return c;
  return -1;
}

void writeRow(platform::Grid& grid, const TableColumns& columns, int row) {
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const TableColumn& column = columns[static_cast<std::size_t>(c)];
    if (column.format == CellFormat::RowNumber) continue;
    if (column.backColor) grid.setCellBackColor(row, c, *column.backColor);
    grid.setTextMatrix(row, c, cellText(column, row));
  }
}

// When `first` is greater than `last`, nothing is written.
void clearRows(platform::Grid& grid, const TableColumns& columns, int first, int last) {
  for (int r = first; r <= last; ++r)
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
      if (columns[static_cast<std::size_t>(c)].format != CellFormat::RowNumber) grid.setTextMatrix(r, c, QString());
}

}  // namespace frames
