#include "platform/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/keys.h"
#include "platform/twips.h"

namespace platform {

namespace {

QString cssColor(std::uint32_t bgr) { return colorFromBgr(bgr).name(); }

}  // namespace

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
  backColor_ = bgr;
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }")
                    .arg(cssColor(bgr)));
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
  QString css = QStringLiteral("QLabel { color: %1; ").arg(cssColor(foreColor_));
  css += transparent_ ? QStringLiteral("background: transparent; ")
                      : QStringLiteral("background-color: %1; ").arg(cssColor(backColor_));
  if (border_) css += QStringLiteral("border: 1px solid #404040; ");
  css += QStringLiteral("}");
  setStyleSheet(css);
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

void Shape::applyStyle() {
  QString css = QStringLiteral("QFrame { ");
  css += outlineOnly_ ? QStringLiteral("background: transparent; ")
                      : QStringLiteral("background-color: %1; ").arg(cssColor(fill_));
  if (borderWidth_ > 0)
    css += QStringLiteral("border: %1px solid %2; ").arg(borderWidth_).arg(cssColor(border_));
  css += QStringLiteral("}");
  setStyleSheet(css);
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
