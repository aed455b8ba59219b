// The grid's model: shape, cell texts, the current cell and the selection, sizes and alignment.
#include "platform/grid.h"

#include <QScrollBar>
#include <algorithm>

#include "core/numbers.h"
#include "platform/twips.h"

namespace platform {

namespace {

// 960 twips is 64 pixels at 15 twips a pixel; a column width of -1 restores this value.
constexpr int kDefaultColTwips = 960;

}  // namespace

Grid::Grid(const QString& name, QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(name);
  viewport()->setObjectName(name + QStringLiteral("_cells"));
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  // Rows without their own height take the font's line height plus 4 pixels.
  fontRowPixels_ = fontMetrics().height() + 4;
  // The grid starts at 0 columns, so this first reshape takes the copying branch with nothing to
  // copy. The fixed counts are then set directly, which skips setFixedRows' move of the current
  // cell.
  reshape(2, 2);
  fixedRows_ = 1;
  fixedCols_ = 1;
  row_ = rowSel_ = 1;
  col_ = colSel_ = 1;
  updateScrollBars();
}

// ---- shape ----

void Grid::reshape(int rows, int cols) {
  const auto newSize = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  // With the column count unchanged, the row-major index of every kept cell stays the same, so
  // resizing appends or drops whole rows at the end.
  if (cols == cols_) {
    cells_.resize(newSize);
    cellAlign_.resize(newSize, -1);
    cellBack_.resize(newSize, kNoCellBack);
  } else {
    std::vector<QString> cells(newSize);
    std::vector<std::int8_t> align(newSize, -1);
    std::vector<std::uint32_t> back(newSize, kNoCellBack);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows; ++r) {
      for (int c = 0; c < keepCols; ++c) {
        const std::size_t to = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
        // index() still uses the old cols_ here, which is why rows_ and cols_ are assigned only at
        // the end.
        cells[to] = std::move(cells_[index(r, c)]);
        align[to] = cellAlign_[index(r, c)];
        back[to] = cellBack_[index(r, c)];
      }
    }
    cells_ = std::move(cells);
    cellAlign_ = std::move(align);
    cellBack_ = std::move(back);
  }
  // New rows follow the font (-1), and new columns get the default width, General alignment and
  // the grid's heading font; existing entries keep their values.
  rowTwips_.resize(static_cast<std::size_t>(rows), -1);
  colTwips_.resize(static_cast<std::size_t>(cols), kDefaultColTwips);
  colAlign_.resize(static_cast<std::size_t>(cols), Align::General);
  headingPoints_.resize(static_cast<std::size_t>(cols), 0);
  rows_ = rows;
  cols_ = cols;
}

void Grid::setHeadingFontPoints(int col, double points) {
  checkCol(col);
  headingPoints_[static_cast<std::size_t>(col)] = points;
  refresh();
}

double Grid::headingFontPoints(int col) const {
  checkCol(col);
  return headingPoints_[static_cast<std::size_t>(col)];
}

void Grid::setCellBackColor(int row, int col, std::uint32_t bgr) {
  checkCell(row, col);
  cellBack_[index(row, col)] = bgr;
  refresh();
}

std::optional<std::uint32_t> Grid::cellBackColor(int row, int col) const {
  checkCell(row, col);
  const std::uint32_t back = cellBack_[index(row, col)];
  // Storing kNoCellBack itself reads back as no colour, that is, white.
  if (back == kNoCellBack) return std::nullopt;
  return back;
}

void Grid::setRows(int rows) {
  // Rows may equal the fixed rows but never be fewer, and never below 1. With 2 fixed rows,
  // setRows(1) throws.
  if (rows < std::max(1, fixedRows_)) throw kinrido::RuntimeError(kinrido::kInvalidArgument);
  if (rows != rows_) setShape(rows, cols_);
}

void Grid::setCols(int cols) {
  if (cols < std::max(1, fixedCols_)) throw kinrido::RuntimeError(kinrido::kInvalidArgument);
  if (cols != cols_) setShape(rows_, cols);
}

// The new size; the current cell and the selection's end move back into it where they fall out.
void Grid::setShape(int rows, int cols) {
  reshape(rows, cols);
  // Clamping only lowers: row 9 of a grid cut to 5 rows becomes row 4.
  row_ = std::min(row_, rows_ - 1);
  rowSel_ = std::min(rowSel_, rows_ - 1);
  col_ = std::min(col_, cols_ - 1);
  colSel_ = std::min(colSel_, cols_ - 1);
  updateScrollBars();
  refresh();
}

void Grid::setFixedRows(int count) {
  // A count equal to rows_ is allowed and leaves no scrolling row.
  if (count < 0 || count > rows_) throw kinrido::RuntimeError(kinrido::kInvalidArgument);
  fixedRows_ = count;
  // The current cell leaves the new headings when there is a row to go to.
  if (row_ < fixedRows_ && fixedRows_ < rows_) setCurrent(fixedRows_, col_);
  updateScrollBars();
  refresh();
}

void Grid::setFixedCols(int count) {
  if (count < 0 || count > cols_) throw kinrido::RuntimeError(kinrido::kInvalidArgument);
  fixedCols_ = count;
  // With column 0 current, setFixedCols(1) makes column 1 current and collapses the selection onto
  // it.
  if (col_ < fixedCols_ && fixedCols_ < cols_) setCurrent(row_, fixedCols_);
  updateScrollBars();
  refresh();
}

void Grid::checkRow(int row) const {
  // Every accessor checks here before indexing the flat vectors, because index() does no bounds
  // check.
  if (row < 0 || row >= rows_) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
}

void Grid::checkCol(int col) const {
  if (col < 0 || col >= cols_) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);
}

void Grid::checkCell(int row, int col) const {
  checkRow(row);
  checkCol(col);
}

// ---- texts ----

QString Grid::textMatrix(int row, int col) const {
  checkCell(row, col);
  return cells_[index(row, col)];
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  cells_[index(row, col)] = text;
  refresh();
}

void Grid::clearRange(int row1, int col1, int row2, int col2) {
  // Both corners are checked before anything is emptied, so a bad corner leaves every text
  // unchanged.
  checkCell(row1, col1);
  checkCell(row2, col2);
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) cells_[index(r, c)].clear();
  refresh();
}

void Grid::clear() {
  for (QString& s : cells_) s.clear();
  refresh();
}

QString Grid::selectionText() const {
  // The rectangle is normalised, so a current cell at (3, 2) with the selection end at (1, 4)
  // gives rows 1 to 3 and columns 2 to 4.
  const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  QString out;
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      out += cells_[index(r, c)];
      if (c < c2) out += QLatin1Char('\t');
    }
    if (r < r2) out += QLatin1Char('\r');
  }
  return out;
}

// ---- current cell and selection ----

void Grid::setCurrent(int row, int col) {
  // Refreshes only on a change. Nothing is range-checked here; setRow and setCol check first, and
  // the other callers pass clamped values.
  const bool moved = row != row_ || col != col_ || row != rowSel_ || col != colSel_;
  row_ = rowSel_ = row;
  col_ = colSel_ = col;
  if (moved) refresh();
}

void Grid::setSelectionEnd(int rowSel, int colSel) {
  const bool moved = rowSel != rowSel_ || colSel != colSel_;
  rowSel_ = rowSel;
  colSel_ = colSel;
  if (moved) refresh();
}

void Grid::setRow(int row) {
  checkRow(row);
  setCurrent(row, col_);
}

void Grid::setCol(int col) {
  checkCol(col);
  setCurrent(row_, col);
}

void Grid::setRowSel(int row) {
  checkRow(row);
  setSelectionEnd(row, colSel_);
}

void Grid::setColSel(int col) {
  checkCol(col);
  setSelectionEnd(rowSel_, col);
}

// ---- sizes and alignment ----

void Grid::setColWidthTwips(int col, int twips) {
  if (twips < -1) throw kinrido::RuntimeError(kinrido::kInvalidArgument);
  // A width of -1 restores the default, and column -1 gives the value to every column.
  const int value = twips == -1 ? kDefaultColTwips : twips;
  if (col == -1) {
    std::fill(colTwips_.begin(), colTwips_.end(), value);
  } else {
    checkCol(col);
    colTwips_[static_cast<std::size_t>(col)] = value;
  }
  updateScrollBars();
  refresh();
}

int Grid::colWidthTwips(int col) const {
  checkCol(col);
  return colTwips_[static_cast<std::size_t>(col)];
}

void Grid::setRowHeightTwips(int row, int twips) {
  if (twips < -1) throw kinrido::RuntimeError(kinrido::kInvalidArgument);
  if (row == -1) {
    // Row -1 sets every row; a height of -1 makes the rows follow the font again.
    std::fill(rowTwips_.begin(), rowTwips_.end(), twips);
  } else {
    checkRow(row);
    rowTwips_[static_cast<std::size_t>(row)] = twips;
  }
  updateScrollBars();
  refresh();
}

int Grid::rowHeightTwips(int row) const {
  checkRow(row);
  const int twips = rowTwips_[static_cast<std::size_t>(row)];
  // An unset row reports the font height converted to twips, so this getter never returns -1.
  return twips < 0 ? pixelsToTwips(fontRowPixels_) : twips;
}

void Grid::setColAlignment(int col, Align align) {
  checkCol(col);
  colAlign_[static_cast<std::size_t>(col)] = align;
  refresh();
}

void Grid::setCellAlignment(int row, int col, Align align) {
  checkCell(row, col);
  cellAlign_[index(row, col)] = static_cast<std::int8_t>(align);
  refresh();
}

Grid::Align Grid::cellAlignment(int row, int col) const {
  checkCell(row, col);
  const std::int8_t own = cellAlign_[index(row, col)];
  // The cell's own alignment wins. Otherwise heading rows are General, while fixed columns in
  // scrolling rows take their column's alignment.
  if (own >= 0) return static_cast<Align>(own);
  return row < fixedRows_ ? Align::General : colAlign_[static_cast<std::size_t>(col)];
}

}  // namespace platform
