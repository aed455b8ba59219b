#include "platform/controls.h"

#include <QKeyEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace platform {

QFont gothicFont(double points, bool bold) {
  QFont f(QStringLiteral("IPAGothic"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont proportionalGothicFont(double points, bool bold) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

KitButton::KitButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), backColor_(colors::kButtonFace) {
  setObjectName(name);
  setAutoDefault(false);
}

void KitButton::setBackColor(std::uint32_t bgr) {
  // A palette, not a style sheet: style sheets make every window noticeably slower to open.
  backColor_ = bgr;
  QPalette p = palette();
  p.setColor(QPalette::Button, colorFromBgr(bgr));
  setPalette(p);
}

bool KitButton::event(QEvent* event) {
  // Tab would move the focus away; a button with key handlers keeps it and passes the key on.
  if (event->type() == QEvent::KeyPress && (onKeyDown || onKeyPress)) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QPushButton::event(event);
}

void KitButton::keyPressEvent(QKeyEvent* event) {
  if (!onKeyDown && !onKeyPress) {
    QPushButton::keyPressEvent(event);
    return;
  }
  const KeyStroke k = translateKey(event);
  // Copies: a handler may unload and destroy this button's window.
  auto down = onKeyDown;
  auto press = onKeyPress;
  const WindowWatch still(*this);
  if (k.keyCode && down) down(k.keyCode, k.shift);
  if (still && k.ascii && press) press(k.ascii);
  event->accept();
}

void KitButton::paintEvent(QPaintEvent*) {
  // The kit's plain raised face, drawn here: a face in the back colour with a light top-left edge
  // and a dark bottom-right one, sunken while pressed, the caption in the middle. (The style's
  // rounded gradient costs more than all else in the main menu's first frame.) A focus holder
  // too small for a caption is the bare face.
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown() || isChecked();
  p.fillRect(r, palette().color(QPalette::Button));
  const QColor white(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
  auto edges = [&p](const QRect& e, const QColor& topLeft, const QColor& bottomRight) {
    p.fillRect(e.left(), e.top(), e.width(), 1, topLeft);
    p.fillRect(e.left(), e.top(), 1, e.height(), topLeft);
    p.fillRect(e.left(), e.bottom(), e.width(), 1, bottomRight);
    p.fillRect(e.right(), e.top(), 1, e.height(), bottomRight);
  };
  const bool small = width() < 20 || height() < 20;
  if (down) {
    edges(r, dark, white);
    if (!small) edges(r.adjusted(1, 1, -1, -1), shadow, palette().color(QPalette::Button));
  } else {
    edges(r, white, dark);
    if (!small) edges(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Button), shadow);
  }
  if (text().isEmpty()) return;
  QRect textRect = r.adjusted(3, 2, -3, -2);
  if (down) textRect.translate(1, 1);
  p.setFont(font());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  // A caption wider than the face wraps between characters onto further lines when they fit
  // its height.
  const QFontMetrics fm(font());
  const bool wrap = fm.horizontalAdvance(text()) > textRect.width() &&
                    fm.boundingRect(textRect, Qt::AlignCenter | Qt::TextWrapAnywhere, text()).height() <= textRect.height();
  p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic | (wrap ? Qt::TextWrapAnywhere : 0), text());
  if (hasFocus() && !small) {
    QPen pen(dark, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

namespace {

// A label's border: a child drawn over the label's edge in black, so that the label's fore colour
// colours its caption only.
class LabelBorder : public QFrame {
 public:
  explicit LabelBorder(QWidget* label) : QFrame(label) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setGeometry(label->rect());
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
  }
};

}  // namespace

Label::Label(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(caption, parent), backColor_(colors::kButtonFace) {
  setObjectName(name);
  transparent_ = true;
  applyStyle();
}

void Label::setBackColor(std::uint32_t bgr) {
  backColor_ = bgr;
  transparent_ = false;
  applyStyle();
}

void Label::setForeColor(std::uint32_t bgr) {
  foreColor_ = bgr;
  applyStyle();
}

void Label::setTransparent() {
  transparent_ = true;
  applyStyle();
}

void Label::setBorder(bool on) {
  border_ = on;
  applyStyle();
}

void Label::applyStyle() {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colorFromBgr(foreColor_));
  p.setColor(QPalette::Window, colorFromBgr(backColor_));
  setPalette(p);
  setAutoFillBackground(!transparent_);
  // The caption keeps the room inside the border.
  if (border_ && !borderBox_) borderBox_ = new LabelBorder(this);
  if (borderBox_) borderBox_->setVisible(border_);
  const int inset = border_ ? 1 : 0;
  setContentsMargins(inset, inset, inset, inset);
}

void Label::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

void Label::addGroupLine(QWidget* line) {
  groupLines_.emplace_back(line);
  line->installEventFilter(this);
  update();
}

void Label::addRulerMark(QWidget* caption) {
  ruler_.emplace_back(caption);
  caption->installEventFilter(this);
  update();
}

bool Label::eventFilter(QObject* watched, QEvent* event) {
  // A mark shown, hidden or moved moves the cells.
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize: update(); break;
    default: break;
  }
  return QLabel::eventFilter(watched, event);
}

// The middle of a mark, in this label's coordinates.
double Label::markX(const QWidget* mark) const {
  const QWidget* top = window();
  return mark->mapTo(top, QPoint(0, 0)).x() - mapTo(top, QPoint(0, 0)).x() + mark->width() / 2.0;
}

std::vector<Label::Cell> Label::digitCells(int count) const {
  std::vector<Cell> cells;
  // The pixels that each visible mark covers, in this label's coordinates, from the left.
  auto visibleSpans = [this](const std::vector<QPointer<QWidget>>& marks) {
    std::vector<Cell> spans;
    for (const auto& m : marks)
      if (m && !m->isHidden()) spans.push_back({markX(m) - m->width() / 2.0, markX(m) + m->width() / 2.0});
    std::sort(spans.begin(), spans.end(), [](const Cell& a, const Cell& b) { return a.left < b.left; });
    return spans;
  };
  const std::vector<Cell> lines = visibleSpans(groupLines_);
  double pitch = 0;
  double next = 0;  // where the cells beyond the marks go on leftwards from
  if (!lines.empty()) {
    // Three digits to a group in the room between two lines (a line's own pixels belong to no
    // cell): after the last line, between every two lines, then on leftwards of the first.
    double room = 0;
    for (std::size_t j = 1; j < lines.size(); ++j) room += lines[j].left - lines[j - 1].right;
    pitch = lines.size() > 1 ? room / (3.0 * double(lines.size() - 1))
                             : QFontMetricsF(font()).horizontalAdvance(QChar(0xFF10));
    for (int k = 2; k >= 0; --k) cells.push_back({lines.back().right + k * pitch, lines.back().right + (k + 1) * pitch});
    for (std::size_t j = lines.size() - 1; j > 0; --j) {
      const double w = (lines[j].left - lines[j - 1].right) / 3.0;
      for (int k = 2; k >= 0; --k) cells.push_back({lines[j - 1].right + k * w, lines[j - 1].right + (k + 1) * w});
    }
    next = lines.front().left;
  } else {
    std::vector<double> marks;
    for (const Cell& span : visibleSpans(ruler_)) marks.push_back((span.left + span.right) / 2);
    if (marks.empty()) return {};
    pitch = marks.size() > 1 ? (marks.back() - marks.front()) / double(marks.size() - 1)
                             : QFontMetricsF(font()).horizontalAdvance(QChar(0xFF10));
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) cells.push_back({*it - pitch / 2, *it + pitch / 2});
    next = cells.back().left;
  }
  while (static_cast<int>(cells.size()) < count) {
    cells.push_back({next - pitch, next});
    next -= pitch;
  }
  cells.resize(static_cast<std::size_t>(std::max(count, 0)));
  return cells;
}

int Label::digitCellsThatFit() const {
  const QRect inside = contentsRect();
  int n = 0;
  for (const Cell& c : digitCells(64)) {
    if (c.left < inside.left() || c.right > inside.right() + 1) break;
    ++n;
  }
  return n;
}

bool Label::plainOneLine() const {
  const QString caption = text();
  if (wordWrap() || caption.contains(QLatin1Char('\n')) || textFormat() == Qt::RichText) return false;
  return textFormat() == Qt::PlainText || !Qt::mightBeRichText(caption);
}

QRect Label::asIsRect() const {
  // As QLabel lays out its text: the inside, less the indent on the aligned side (half an "x"
  // when the label has a frame and no indent of its own).
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int m = indent();
  if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  if (m > 0) {
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    if (a & Qt::AlignLeft) r.setLeft(r.left() + m);
    if (a & Qt::AlignRight) r.setRight(r.right() - m);
  }
  return r;
}

QRect Label::fitRoom() const {
  // A visible box (a border or a back colour) keeps a blank between the text and its edge.
  const int blank = border_ || !transparent_ ? kFitBlank : 0;
  return asIsRect().intersected(contentsRect().adjusted(blank, 0, -blank, 0));
}

TextFit Label::captionFit() const {
  const QString caption = text();
  if (hasDigitMarks()) {
    const std::vector<Cell> cells = digitCells(1);
    if (!cells.empty()) {
      // Leading blanks may fall outside the cells; they show nothing.
      qsizetype shown = caption.size();
      while (shown > 0 && caption[caption.size() - shown].isSpace()) --shown;
      if (shown <= digitCellsThatFit()) return {TextFit::Form::AsIs, caption, font()};
      // Too many characters for the cells: the caption as one line, without the cells' pitch
      // and the blanks around it.
      QFont plain = font();
      plain.setLetterSpacing(QFont::PercentageSpacing, 100);
      TextFit fit = fitText(caption.trimmed(), plain, contentsRect().width() - 2 * kFitBlank);
      if (fit.form == TextFit::Form::AsIs) fit.form = TextFit::Form::Condensed;
      return fit;
    }
  }
  if (!plainOneLine()) return {TextFit::Form::AsIs, caption, font()};
  return fitText(caption, font(), fitRoom().width());
}

bool Label::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    // The whole caption, when the label shows less of it.
    const TextFit fit = captionFit();
    if (!fit.whole()) QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent* event) {
  const QString caption = text();
  const TextFit fit = captionFit();
  const bool hasCells = hasDigitMarks() && !digitCells(1).empty();
  const bool inCells = fit.form == TextFit::Form::AsIs && hasCells;
  // A caption drawn as one line over the cells would be crossed by their group lines.
  if (linesMuted_ != (hasCells && !inCells)) {
    linesMuted_ = hasCells && !inCells;
    for (const auto& line : groupLines_)
      if (auto* shape = qobject_cast<platform::Shape*>(line.data())) shape->setMuted(linesMuted_);
  }
  if (fit.form == TextFit::Form::AsIs && !inCells) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setPen(palette().color(QPalette::WindowText));
  const QRect inside = contentsRect();
  painter.setClipRect(inside);
  if (!inCells) {
    // One line, condensed or replaced, in the room that keeps its blank to the border; a caption
    // that left its digit cells keeps their right alignment.
    const QRect room = hasCells ? inside.adjusted(kFitBlank, 0, -kFitBlank, 0) : fitRoom();
    const Qt::Alignment align = hasCells ? (Qt::AlignRight | Qt::AlignVCenter)
                                      : QStyle::visualAlignment(layoutDirection(), alignment());
    painter.setFont(fit.font);
    painter.drawText(room, int(align | Qt::TextSingleLine), fit.text);
    return;
  }
  const std::vector<Cell> cells = digitCells(static_cast<int>(caption.size()));
  const QFont drawn = cellFont(cells, caption);
  painter.setFont(drawn);
  const bool condensed = drawn.stretch() != font().stretch();
  const QFontMetricsF metrics(drawn, this);
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const Cell& c = cells[static_cast<std::size_t>(caption.size() - 1 - i)];
    const QRectF cell(c.left, inside.top(), c.right - c.left, inside.height());
    if (!condensed) {
      painter.drawText(cell, Qt::AlignCenter, QString(caption[i]));
      continue;
    }
    // A condensed digit's ink, not its advance, is centred, so that its blanks to the lines match.
    const QRectF ink = metrics.boundingRect(caption[i]);
    const double baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPointF(cell.center().x() - ink.center().x(), baseline), QString(caption[i]));
  }
}

QFont Label::cellFont(const std::vector<Cell>& cells, const QString& caption) const {
  QFont f = font();
  if (groupLines_.empty() || cells.empty()) return f;
  double narrowest = cells.front().right - cells.front().left;
  for (const Cell& c : cells) narrowest = std::min(narrowest, c.right - c.left);
  // A blank pixel each side.
  const double room = narrowest - 2;
  // A digit stands for every digit of its width, so that a box keeps one font whatever it shows;
  // each character is measured once.
  const QString halfWidth = QStringLiteral("0123456789");
  const QString fullWidth = QString::fromUtf16(u"０１２３４５６７８９");
  QString measured;
  for (QChar ch : caption) {
    const QString& stands = halfWidth.contains(ch) ? halfWidth : fullWidth.contains(ch) ? fullWidth : QString(ch);
    for (QChar c : stands)
      if (!measured.contains(c)) measured += c;
  }
  auto widestInk = [this, &measured](const QFont& font) {
    const QFontMetricsF metrics(font, this);
    double widest = 0;
    for (QChar ch : measured) widest = std::max(widest, metrics.boundingRect(ch).width());
    return widest;
  };
  for (int stretch = 100; stretch > kFloorStretch && widestInk(f) > room;) {
    stretch = std::max(kFloorStretch, stretch - 5);
    f.setStretch(stretch);
  }
  return f;
}

Shape::Shape(const QString& name, std::uint32_t fill, QWidget* parent) : QFrame(parent), fill_(fill) {
  setObjectName(name);
  applyStyle();
}

void Shape::setFill(std::uint32_t bgr) {
  fill_ = bgr;
  applyStyle();
}

void Shape::setBorder(std::uint32_t bgr, int pixels) {
  border_ = bgr;
  borderWidth_ = pixels;
  applyStyle();
}

void Shape::setOutlineOnly(bool on) {
  outlineOnly_ = on;
  setAttribute(Qt::WA_TransparentForMouseEvents, on);
  applyStyle();
}

void Shape::setMuted(bool on) {
  if (muted_ == on) return;
  muted_ = on;
  update();
}

void Shape::applyStyle() { update(); }

void Shape::paintEvent(QPaintEvent*) {
  if (muted_) return;
  QPainter painter(this);
  if (!outlineOnly_) painter.fillRect(rect(), colorFromBgr(fill_));
  if (borderWidth_ > 0) {
    const QColor c = colorFromBgr(border_);
    const int w = borderWidth_;
    painter.fillRect(0, 0, width(), w, c);
    painter.fillRect(0, height() - w, width(), w, c);
    painter.fillRect(0, 0, w, height(), c);
    painter.fillRect(width() - w, 0, w, height(), c);
  }
}

Picture::Picture(const QString& name, const QIcon& icon, QWidget* parent) : QLabel(parent), icon_(icon) {
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
}

void Picture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

void Picture::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  const int side = qMin(width(), height());
  setPixmap(icon_.pixmap(QSize(side, side), devicePixelRatioF()));
}

}  // namespace platform
