// The grid of the record lists, comparison tables and table screens: a matrix of cell texts with
// fixed heading rows and columns, a current cell (row, col) and the other end of the selection
// (rowSel, colSel), column widths in twips and per-cell alignment. The grid paints only the
// cells in view, so filling hundreds of rows costs little more than storing the texts.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/textfit.h"

namespace platform {

// The smallest legible size of a grid heading, in points.
inline constexpr double kSmallestHeadingPoints = 6.75;

class Grid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Horizontal placement of a cell's text; every cell is centred vertically. General puts text
  // that reads as a number on the right and any other text on the left.
  enum class Align : std::int8_t { General, Left, Centre, Right };

  // A new grid has 2 rows, 2 columns, one fixed row and one fixed column, and (1, 1) current.
  explicit Grid(const QString& name, QWidget* parent = nullptr);

  // Shape. Cells that stay keep their texts; new cells are empty. The current cell and the
  // selection end move inside when the grid shrinks. Fewer rows than fixed rows (or columns)
  // is invalid argument (5).
  void setRows(int rows);
  int rows() const { return rows_; }
  void setCols(int cols);
  int cols() const { return cols_; }
  // Fixed rows and columns are the grey headings: they stay in view while the rest scrolls and
  // the user cannot make them current (the program can, to write headings).
  void setFixedRows(int count);
  int fixedRows() const { return fixedRows_; }
  void setFixedCols(int count);
  int fixedCols() const { return fixedCols_; }

  // Cell texts. A row or column outside the grid is subscript out of range (9).
  QString textMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // The current cell's text.
  QString text() const { return textMatrix(row_, col_); }
  void setText(const QString& text) { setTextMatrix(row_, col_, text); }
  // Empties the texts of the rectangle between the two corners (in either order).
  void clearRange(int row1, int col1, int row2, int col2);
  // Empties every cell's text; shape, widths and alignments stay.
  void clear();

  // The current cell. Setting it collapses the selection to it and does not scroll.
  int row() const { return row_; }
  void setRow(int row);
  int col() const { return col_; }
  void setCol(int col);
  // The other end of the selection; it may lie above or left of the current cell.
  int rowSel() const { return rowSel_; }
  void setRowSel(int row);
  int colSel() const { return colSel_; }
  void setColSel(int col);
  // The texts of the selected rectangle, TAB between the cells of a row and CR between rows,
  // nothing after the last row; the current cell's text alone when nothing more is selected.
  QString selectionText() const;

  // Sizes. The pixel size is the twips at 15 twips a pixel; a row height of -1 (all rows)
  // applies to every row, and an unset row follows the font.
  void setColWidthTwips(int col, int twips);
  int colWidthTwips(int col) const;
  void setRowHeightTwips(int row, int twips);
  int rowHeightTwips(int row) const;

  // Alignment of a column's non-fixed cells and of one cell (which overrides its column's); a
  // fixed cell without its own is General. The current cell's alignment is
  // setCellAlignment(row(), col(), a).
  void setColAlignment(int col, Align align);
  void setCellAlignment(int row, int col, Align align);
  // The alignment the cell is drawn with (its own, else its column's, else General in the fixed rows).
  Align cellAlignment(int row, int col) const;

  // Font size in points of a column's heading cells (the fixed rows); 0: the grid's font.
  void setHeadingFontPoints(int col, double points);
  double headingFontPoints(int col) const;
  // The size the column's headings are drawn in: their own size when the heading of row 0 fits
  // its column (blanks after it take no room), otherwise the largest size below it, in steps of
  // one pixel, at which it fits, down to kSmallestHeadingPoints. A heading still too wide is then
  // condensed as any cell text is.
  double fittedHeadingPoints(int col) const;

  // Back colour (&H00BBGGRR) of one non-fixed cell; a cell without one is white.
  void setCellBackColor(int row, int col, std::uint32_t bgr);
  std::optional<std::uint32_t> cellBackColor(int row, int col) const;

  // The first scrolling row and column in view.
  int topRow() const;
  void setTopRow(int row);
  int leftCol() const;
  void setLeftCol(int col);
  // Scrolls the least needed to bring the cell into view (fixed cells are always in view).
  void showCell(int row, int col);

  // For tests and the scenario driver: the widget that receives the mouse, and the centre of a
  // cell in that widget's coordinates after scrolling the cell into view.
  QWidget* mouseTarget() const { return viewport(); }
  QPoint cellCenter(int row, int col);
  // The cell's rectangle in mouseTarget() coordinates as it is now drawn (empty when out of view).
  QRect cellRect(int row, int col) const;

  // A cell's text as drawn: as it is, condensed, or in a column too narrow even for that, an
  // overflow mark (a number) or the text elided. The tooltip of a cell that shows less than its
  // whole text is that text (empty otherwise).
  TextFit cellFit(int row, int col) const;
  QString cellToolTip(int row, int col) const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  QSize viewportSizeHint() const override;

 private:
  enum class Drag { None, Cells, Rows, Cols };

  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }
  void checkCell(int row, int col) const;
  void checkRow(int row) const;
  void checkCol(int col) const;
  void reshape(int rows, int cols);
  void setShape(int rows, int cols);
  int colPixels(int col) const;
  int rowPixels(int row) const;
  int fixedWidth() const;
  int fixedHeight() const;
  int maxTopRow() const;
  int maxLeftCol() const;
  void updateScrollBars();
  // Row or column under a viewport position: -1 outside the cells. With `clamp` a position
  // beyond the cells gives the nearest scrolling row or column, scrolling by one when it lies
  // past the edge of the view (dragging a selection out of the view).
  int rowAt(int y, bool clamp);
  int colAt(int x, bool clamp);
  void setCurrent(int row, int col);
  void setSelectionEnd(int rowSel, int colSel);
  void dragTo(const QPoint& pos);
  void refresh();

  int rows_ = 0;
  int cols_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int row_ = 0;
  int col_ = 0;
  int rowSel_ = 0;
  int colSel_ = 0;
  std::vector<QString> cells_;
  std::vector<std::int8_t> cellAlign_;  // -1: the column's alignment
  static constexpr std::uint32_t kNoCellBack = 0xFFFFFFFF;
  std::vector<std::uint32_t> cellBack_;  // kNoCellBack: white
  std::vector<int> colTwips_;
  std::vector<int> rowTwips_;  // -1: follows the font
  std::vector<Align> colAlign_;
  std::vector<double> headingPoints_;  // 0: the grid's font
  int fontRowPixels_ = 0;
  Drag drag_ = Drag::None;
  bool pressed_ = false;
  bool repaintPending_ = false;
};

}  // namespace platform
