/*
 * Builds clipboard text from a grid's cell texts. CopyAll walks every row and column up to the
 * given last indices. It pads data cells to their copy width, joins cells with tabs, and ends each
 * row with CR LF after trimming the last cell. selectionText joins a rectangle of cells with tabs
 * and bare CRs, and CopySelection widens each CR to CR LF. Indices outside the arrays read as an
 * empty cell or an absent width instead of failing.
 */
#include "core/gridcopy.h"

#include "core/numbers.h"

namespace kinrido {

namespace {

const std::string& cellText(const CellTexts& cells, int row, int col) {
  static const std::string empty;
  // The empty string is static because the cell is returned by reference.
  if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= cells.size()) return empty;
  const auto& line = cells[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(col) < line.size() ? line[static_cast<std::size_t>(col)] : empty;
}

std::optional<int> widthOf(const CopyWidths& copyWidth, int col) {
  if (col < 0 || static_cast<std::size_t>(col) >= copyWidth.size()) return std::nullopt;
  return copyWidth[static_cast<std::size_t>(col)];
}

// The text without blanks (U+0020) and ideographic blanks (U+3000) at either end.
std::string_view trimBlanks(std::string_view text) {
  static constexpr std::string_view kIdeographicBlank = "\xE3\x80\x80";
  // Repeats until neither end changes, so mixed runs such as a blank, an ideographic blank and
  // another blank all go.
  for (bool changed = true; changed;) {
    changed = false;
    if (text.starts_with(' ')) text.remove_prefix(1), changed = true;
    if (text.starts_with(kIdeographicBlank)) text.remove_prefix(3), changed = true;
    if (text.ends_with(' ')) text.remove_suffix(1), changed = true;
    if (text.ends_with(kIdeographicBlank)) text.remove_suffix(3), changed = true;
  }
  return text;
}

}  // namespace

std::string CopyAll(const CellTexts& cells, const CopyWidths& copyWidth, int lastRow,
                    int lastCol) {
  std::string text;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      const std::string& cell = cellText(cells, r, c);
      std::size_t pad = 0;
      // Row 0 is never padded. A width of 8 with "12,345" (6 characters) puts 2 blanks before the
      // text. A width of 0 or less, or a missing width, adds none.
      if (auto width = widthOf(copyWidth, c); r >= 1 && width) {
        // A cell longer than its width gets no blanks rather than stopping the copy.
        const std::size_t length = characterCount(cell);
        if (*width > 0 && static_cast<std::size_t>(*width) > length)
          pad = static_cast<std::size_t>(*width) - length;
      }
      text.append(pad, ' ');
      // Only the last column is trimmed. Its padding stays in front of the trimmed text.
      if (c == lastCol) {
        text += trimBlanks(cell);
        text += "\r\n";
      } else {
        text += cell;
        text += '\t';
      }
    }
  }
  return text;
}

std::string selectionText(const CellTexts& cells, int top, int left, int bottom, int right) {
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    // Rows are separated by a bare CR, and nothing follows the last row.
    if (r > top) text += '\r';
    for (int c = left; c <= right; ++c) {
      if (c > left) text += '\t';
      text += cellText(cells, r, c);
    }
  }
  return text;
}

std::string CopySelection(std::string_view selection) {
  std::string text;
  text.reserve(selection.size());
  for (char ch : selection) {
    text += ch;
    // A CR LF already in the text becomes CR LF LF.
    if (ch == '\r') text += '\n';
  }
  return text;
}

}  // namespace kinrido
