// The grid's view: geometry and scrolling, painting, and the mouse and the keyboard.
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/grid.h"
#include "platform/textfit.h"
#include "platform/twips.h"

namespace platform {

namespace {

constexpr int kTextMargin = 2;  // pixels between a cell's edge and its text
const QColor kBackground(0x80, 0x80, 0x80);  // the area beyond the last row and column
const QColor kGridLine(0xC0, 0xC0, 0xC0);
const QColor kFixedLine(0x00, 0x00, 0x00);

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Whether a cell text reads as a number ("1,280,084", "-6,000", "2.5", " .5", "1E+20"), which
// general alignment puts on the right. Full-width digits are text.
bool readsAsNumber(QStringView s) {
  qsizetype i = 0;
  qsizetype end = s.size();
  while (i < end && s[i] == QLatin1Char(' ')) ++i;
  while (end > i && s[end - 1] == QLatin1Char(' ')) --end;
  if (i < end && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) ++i;
  int digits = 0;
  while (i < end && (isDigit(s[i]) || (digits > 0 && s[i] == QLatin1Char(',')))) {
    if (isDigit(s[i])) ++digits;
    ++i;
  }
  if (i < end && s[i] == QLatin1Char('.')) {
    ++i;
    while (i < end && isDigit(s[i])) {
      ++digits;
      ++i;
    }
  }
  if (digits == 0) return false;
  if (i < end && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
    ++i;
    if (i < end && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) ++i;
    int exponentDigits = 0;
    while (i < end && isDigit(s[i])) {
      ++exponentDigits;
      ++i;
    }
    if (exponentDigits == 0) return false;
  }
  return i == end;
}

Qt::Alignment horizontalFlags(Grid::Align align, const QString& text) {
  switch (align) {
    case Grid::Align::Left: return Qt::AlignLeft;
    case Grid::Align::Centre: return Qt::AlignHCenter;
    case Grid::Align::Right: return Qt::AlignRight;
    case Grid::Align::General: break;
  }
  return readsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

// ---- geometry and scrolling ----

int Grid::colPixels(int col) const { return twipsToPixels(colTwips_[static_cast<std::size_t>(col)]); }

int Grid::rowPixels(int row) const {
  const int twips = rowTwips_[static_cast<std::size_t>(row)];
  return twips < 0 ? fontRowPixels_ : twipsToPixels(twips);
}

int Grid::fixedWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols_; ++c) w += colPixels(c);
  return w;
}

int Grid::fixedHeight() const {
  int h = 0;
  for (int r = 0; r < fixedRows_; ++r) h += rowPixels(r);
  return h;
}

// The last top row that still fills the view: scrolling stops when the last row is in view.
int Grid::maxTopRow() const {
  if (rows_ <= fixedRows_) return fixedRows_;
  const int avail = viewport()->height() - fixedHeight();
  int used = 0;
  int r = rows_ - 1;
  while (r >= fixedRows_ && used + rowPixels(r) <= avail) used += rowPixels(r--);
  return std::clamp(r + 1, fixedRows_, rows_ - 1);
}

int Grid::maxLeftCol() const {
  if (cols_ <= fixedCols_) return fixedCols_;
  const int avail = viewport()->width() - fixedWidth();
  int used = 0;
  int c = cols_ - 1;
  while (c >= fixedCols_ && used + colPixels(c) <= avail) used += colPixels(c--);
  return std::clamp(c + 1, fixedCols_, cols_ - 1);
}

void Grid::updateScrollBars() {
  QScrollBar* v = verticalScrollBar();
  const int top = maxTopRow();
  v->setRange(fixedRows_, top);
  v->setPageStep(std::max(1, rows_ - top));
  QScrollBar* h = horizontalScrollBar();
  const int left = maxLeftCol();
  h->setRange(fixedCols_, left);
  h->setPageStep(std::max(1, cols_ - left));
}

int Grid::topRow() const { return std::clamp(verticalScrollBar()->value(), fixedRows_, std::max(fixedRows_, rows_ - 1)); }

void Grid::setTopRow(int row) {
  checkRow(row);
  verticalScrollBar()->setValue(row);
}

int Grid::leftCol() const { return std::clamp(horizontalScrollBar()->value(), fixedCols_, std::max(fixedCols_, cols_ - 1)); }

void Grid::setLeftCol(int col) {
  checkCol(col);
  horizontalScrollBar()->setValue(col);
}

namespace {

// The first scrolled line (row or column) to show so that `line` stands wholly in view, along an
// axis with `room` pixels after the headings; `first` is the one shown now.
template <class Pixels>
int firstShowing(int line, int fixed, int room, int first, Pixels pixels) {
  if (line < first) return line;
  // The smallest first line with `line` still wholly in view.
  int used = 0;
  int f = line;
  while (f >= fixed && used + pixels(f) <= room) used += pixels(f--);
  return std::max(first, std::min(line, f + 1));
}

}  // namespace

void Grid::showCell(int row, int col) {
  checkCell(row, col);
  updateScrollBars();
  if (row >= fixedRows_) {
    const int top = firstShowing(row, fixedRows_, viewport()->height() - fixedHeight(), topRow(),
                                 [this](int r) { return rowPixels(r); });
    if (top != topRow()) setTopRow(top);
  }
  if (col >= fixedCols_) {
    const int left = firstShowing(col, fixedCols_, viewport()->width() - fixedWidth(), leftCol(),
                                  [this](int c) { return colPixels(c); });
    if (left != leftCol()) setLeftCol(left);
  }
}

QRect Grid::cellRect(int row, int col) const {
  checkCell(row, col);
  int x = 0;
  if (col < fixedCols_) {
    for (int c = 0; c < col; ++c) x += colPixels(c);
  } else {
    if (col < leftCol()) return {};
    x = fixedWidth();
    for (int c = leftCol(); c < col; ++c) x += colPixels(c);
  }
  int y = 0;
  if (row < fixedRows_) {
    for (int r = 0; r < row; ++r) y += rowPixels(r);
  } else {
    if (row < topRow()) return {};
    y = fixedHeight();
    for (int r = topRow(); r < row && y < viewport()->height(); ++r) y += rowPixels(r);
  }
  if (x >= viewport()->width() || y >= viewport()->height()) return {};
  return QRect(x, y, colPixels(col), rowPixels(row));
}

QPoint Grid::cellCenter(int row, int col) {
  showCell(row, col);
  const QRect r = cellRect(row, col);
  // The middle of the cell's inside, without its grid lines.
  return QPoint(r.x() + (r.width() - 1) / 2, r.y() + (r.height() - 1) / 2);
}

namespace {

// The line (row or column) at `pos` along one axis of the view, `extent` pixels long: the `fixed`
// heading lines first, then the scrolled ones from `first`; -1 when none is there. With `clamp`
// (a drag), a position off the lines gives the line the drag reaches: above or left of the view or
// on the headings, the line before the first in view; past the lines in view, one further when
// the view's edge was crossed, else the last line.
template <class Pixels>
int lineAt(int pos, bool clamp, int extent, int count, int fixed, int first, Pixels pixels) {
  const bool scrolls = count > fixed;
  if (pos < 0) return clamp && scrolls ? std::max(fixed, first - 1) : -1;
  int edge = 0;
  for (int line = 0; line < fixed; ++line) {
    edge += pixels(line);
    if (pos < edge) {
      if (!clamp) return line;
      return scrolls ? std::max(fixed, first - 1) : -1;
    }
  }
  if (!scrolls) return -1;
  int line = first;
  for (; line < count && edge < extent; ++line) {
    edge += pixels(line);
    if (pos < edge) return line;
  }
  if (!clamp) return -1;
  return pos >= extent ? std::min(count - 1, line) : count - 1;
}

}  // namespace

int Grid::rowAt(int y, bool clamp) {
  return lineAt(y, clamp, viewport()->height(), rows_, fixedRows_, topRow(), [this](int r) { return rowPixels(r); });
}

int Grid::colAt(int x, bool clamp) {
  return lineAt(x, clamp, viewport()->width(), cols_, fixedCols_, leftCol(), [this](int c) { return colPixels(c); });
}

// One repaint request until the next paint: a fill writes thousands of cells, and asking the
// window system for each would cost more than the texts themselves.
void Grid::refresh() {
  if (repaintPending_) return;
  repaintPending_ = true;
  viewport()->update();
}

void Grid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void Grid::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    fontRowPixels_ = fontMetrics().height() + 4;
    updateScrollBars();
    refresh();
  }
  QAbstractScrollArea::changeEvent(event);
}

void Grid::scrollContentsBy(int, int) { refresh(); }

QSize Grid::viewportSizeHint() const {
  int w = 0, h = 0;
  for (int c = 0; c < cols_; ++c) w += colPixels(c);
  for (int r = 0; r < std::min(rows_, 20); ++r) h += rowPixels(r);
  return QSize(w, h);
}

// ---- painting ----

void Grid::paintEvent(QPaintEvent*) {
  repaintPending_ = false;
  QPainter p(viewport());
  const QRect area = viewport()->rect();
  p.fillRect(area, kBackground);

  struct Span {
    int index, start, size;
  };
  std::vector<Span> rowsInView;
  std::vector<Span> colsInView;
  int y = 0;
  for (int r = 0; r < fixedRows_ && y < area.height(); ++r) {
    rowsInView.push_back({r, y, rowPixels(r)});
    y += rowPixels(r);
  }
  for (int r = topRow(); r < rows_ && r >= fixedRows_ && y < area.height(); ++r) {
    rowsInView.push_back({r, y, rowPixels(r)});
    y += rowPixels(r);
  }
  int x = 0;
  for (int c = 0; c < fixedCols_ && x < area.width(); ++c) {
    colsInView.push_back({c, x, colPixels(c)});
    x += colPixels(c);
  }
  for (int c = leftCol(); c < cols_ && c >= fixedCols_ && x < area.width(); ++c) {
    colsInView.push_back({c, x, colPixels(c)});
    x += colPixels(c);
  }

  const QPalette& pal = palette();
  const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  const bool block = r1 != r2 || c1 != c2;

  for (const Span& rs : rowsInView) {
    for (const Span& cs : colsInView) {
      if (rs.size <= 0 || cs.size <= 0) continue;
      const int r = rs.index, c = cs.index;
      const QRect cell(cs.start, rs.start, cs.size, rs.size);
      const QRect inside = cell.adjusted(0, 0, -1, -1);
      const bool fixed = r < fixedRows_ || c < fixedCols_;
      QColor textColor = pal.color(QPalette::Text);
      if (fixed) {
        p.fillRect(inside, pal.color(QPalette::Button));
        p.setPen(Qt::white);
        p.drawLine(inside.topLeft(), inside.topRight());
        p.drawLine(inside.topLeft(), inside.bottomLeft());
        p.setPen(kFixedLine);
        textColor = pal.color(QPalette::ButtonText);
      } else {
        const bool highlighted = block && r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == row_ && c == col_);
        const std::uint32_t back = cellBack_[index(r, c)];
        p.fillRect(inside, highlighted              ? pal.color(QPalette::Highlight)
                           : back == kNoCellBack ? QColor(Qt::white)
                                                 : colorFromBgr(back));
        if (highlighted) textColor = pal.color(QPalette::HighlightedText);
        p.setPen(kGridLine);
      }
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.drawLine(cell.bottomLeft(), cell.bottomRight());

      const QString& text = cells_[index(r, c)];
      QRect textBounds;
      if (!text.isEmpty()) {
        p.setPen(textColor);
        const TextFit fit = cellFit(r, c);
        p.setFont(fit.font);
        p.drawText(inside.adjusted(kTextMargin, 0, -kTextMargin, 0),
                   int(horizontalFlags(cellAlignment(r, c), text) | Qt::AlignVCenter | Qt::TextSingleLine), fit.text,
                   &textBounds);
      }
      if (!fixed && r == row_ && c == col_ && hasFocus()) {
        // The dotted focus rectangle along the cell's edges, broken where the text stands.
        QPen dotted(pal.color(QPalette::Text), 1, Qt::DotLine);
        p.setPen(dotted);
        QRegion clip(inside);
        if (!textBounds.isEmpty()) clip -= QRegion(textBounds.adjusted(-1, -1, 1, 1));
        p.setClipRegion(clip);
        p.drawRect(inside.adjusted(0, 0, -1, -1));
        p.setClipping(false);
      }
    }
  }
}

double Grid::fittedHeadingPoints(int col) const {
  checkCol(col);
  const double own = headingPoints_[static_cast<std::size_t>(col)];
  const double points = own > 0 ? own : font().pointSizeF();
  // The room of a cell's text: the cell less its line and the margin on each side.
  const qreal room = colPixels(col) - 1 - 2 * kTextMargin;
  QString heading = rows_ > 0 ? cells_[index(0, col)] : QString();
  while (!heading.isEmpty() && heading.back().isSpace()) heading.chop(1);
  QFont f = font();
  auto fits = [&](double size) {
    f.setPointSizeF(size);
    return QFontMetricsF(f).horizontalAdvance(heading) <= room;
  };
  if (room <= 0 || heading.isEmpty() || fits(points)) return points;
  constexpr double kStep = 0.75;  // one pixel of type at 96 dpi
  double fitted = std::max(kSmallestHeadingPoints, std::ceil(points / kStep - 1) * kStep);
  while (fitted - kStep >= kSmallestHeadingPoints - 1e-9 && !fits(fitted)) fitted -= kStep;
  return fitted;
}

TextFit Grid::cellFit(int row, int col) const {
  checkCell(row, col);
  QFont f = font();
  if (row < fixedRows_) {
    const double points = fittedHeadingPoints(col);
    if (points != f.pointSizeF()) f.setPointSizeF(points);
  }
  return fitText(cells_[index(row, col)], f, colPixels(col) - 1 - 2 * kTextMargin);
}

QString Grid::cellToolTip(int row, int col) const {
  const TextFit fit = cellFit(row, col);
  return fit.whole() ? QString() : textMatrix(row, col);
}

bool Grid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QPoint pos = static_cast<QHelpEvent*>(event)->pos();
    const int r = rowAt(pos.y(), false), c = colAt(pos.x(), false);
    const QString tip = r >= 0 && c >= 0 ? cellToolTip(r, c) : QString();
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, viewport(), cellRect(r, c));
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

// ---- mouse and keyboard ----

// The focus rectangle comes and goes with the focus.
void Grid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  refresh();
}

void Grid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  refresh();
}

void Grid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  pressed_ = true;
  drag_ = Drag::None;
  const QPoint pos = event->position().toPoint();
  const int r = rowAt(pos.y(), false);
  const int c = colAt(pos.x(), false);
  if (r < 0 || c < 0) return;
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool headingRow = r < fixedRows_;
  const bool headingCol = c < fixedCols_;
  if (!headingRow && !headingCol) {
    // A data cell: it becomes current, or with Shift the other end of the selection.
    if (extend) setSelectionEnd(r, c);
    else setCurrent(r, c);
    drag_ = Drag::Cells;
    showCell(r, c);
  } else if (!headingRow && headingCol && cols_ > fixedCols_) {
    // A row heading selects whole rows.
    const int from = extend && row_ >= fixedRows_ ? row_ : r;
    setCurrent(from, fixedCols_);
    setSelectionEnd(r, cols_ - 1);
    drag_ = Drag::Rows;
    showCell(r, leftCol());
  } else if (headingRow && !headingCol && rows_ > fixedRows_) {
    // A column heading selects whole columns.
    const int from = extend && col_ >= fixedCols_ ? col_ : c;
    setCurrent(fixedRows_, from);
    setSelectionEnd(rows_ - 1, c);
    drag_ = Drag::Cols;
    showCell(topRow(), c);
  }
}

void Grid::dragTo(const QPoint& pos) {
  switch (drag_) {
    case Drag::None: return;
    case Drag::Cells: {
      const int r = rowAt(pos.y(), true), c = colAt(pos.x(), true);
      if (r < 0 || c < 0) return;
      setSelectionEnd(r, c);
      showCell(r, c);
      return;
    }
    case Drag::Rows: {
      const int r = rowAt(pos.y(), true);
      if (r < 0) return;
      setSelectionEnd(r, cols_ - 1);
      showCell(r, leftCol());
      return;
    }
    case Drag::Cols: {
      const int c = colAt(pos.x(), true);
      if (c < 0) return;
      setSelectionEnd(rows_ - 1, c);
      showCell(topRow(), c);
      return;
    }
  }
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ && (event->buttons() & Qt::LeftButton)) dragTo(event->position().toPoint());
  else QAbstractScrollArea::mouseMoveEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  pressed_ = false;
  drag_ = Drag::None;
  emit clicked();
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (rows_ <= fixedRows_ || cols_ <= fixedCols_) {
    event->ignore();
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // Arrows move from the current cell, or with Shift move the other end of the selection.
  int r = extend ? rowSel_ : row_;
  int c = extend ? colSel_ : col_;
  const int page = std::max(1, verticalScrollBar()->pageStep());
  switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    case Qt::Key_Home:
      c = fixedCols_;
      if (ctrl) r = fixedRows_;
      break;
    case Qt::Key_End:
      c = cols_ - 1;
      if (ctrl) r = rows_ - 1;
      break;
    default: event->ignore(); return;
  }
  r = std::clamp(r, fixedRows_, rows_ - 1);
  c = std::clamp(c, fixedCols_, cols_ - 1);
  if (extend) setSelectionEnd(r, c);
  else setCurrent(r, c);
  showCell(r, c);
  event->accept();
}

}  // namespace platform
