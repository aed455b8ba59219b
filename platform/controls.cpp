#include "platform/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
  // Copies: a handler may destroy this button's window.
  auto down = onKeyDown;
  auto press = onKeyPress;
  QPointer<KitButton> alive(this);
  if (k.keyCode && down) down(k.keyCode, k.shift);
  if (alive && k.ascii && press) press(k.ascii);
  event->accept();
}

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
  setFrameShape(border_ ? QFrame::Box : QFrame::NoFrame);
  setLineWidth(1);
}

void Label::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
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

void Shape::applyStyle() { update(); }

void Shape::paintEvent(QPaintEvent*) {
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
  setPixmap(icon_.pixmap(side, side));
}

}  // namespace platform
