// Grid copies to the clipboard as plain text: the whole grid with its number columns padded to
// line up, or the cells the user selected.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinrido {

// Cell texts of a grid as displayed (UTF-8), row by row; row 0 holds the headings and column 0
// the row numbers. A cell beyond the end of a row or of the grid reads as empty.
using CellTexts = std::vector<std::vector<std::string>>;

// Pad width in characters of each column, or none for a column copied unchanged. Columns beyond
// the end have none.
using CopyWidths = std::vector<std::optional<int>>;

// Whole-grid copy of rows 0 to lastRow and columns 0 to lastCol: cells separated by TAB, each row
// ended by CR LF. In rows 1 and below a column with a width W gets W minus the cell's length
// (in characters; a full-width character counts as one) blanks before the cell, none when the
// text already fills or exceeds the width. The last cell of each row is copied without blanks or
// ideographic blanks (U+3000) at either end; its pad is counted on the untrimmed text.
std::string CopyAll(const CellTexts& cells, const CopyWidths& copyWidth, int lastRow,
                    int lastCol);

// The grid's selection text of the rectangle of rows top to bottom and columns left to right:
// TAB between the cells of a row, CR between rows, nothing after the last row.
std::string selectionText(const CellTexts& cells, int top, int left, int bottom, int right);

// The selection text as it goes to the clipboard: every CR becomes CR LF, nothing else changes.
std::string CopySelection(std::string_view selection);

}  // namespace kinrido
