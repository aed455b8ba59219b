#include "platform/NumField.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "core/textvalue.h"

namespace platform {

NumField::NumField(const QString& name, const QString& unit, int integerDigits, int decimals, QWidget* parent)
    : QLineEdit(parent), unit_(new QLabel(unit, this)), integerDigits_(integerDigits), decimals_(decimals) {
  setObjectName(name);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Digits, blanks, sign, point and separators; whether the text is a number is checked when
  // the program reads it.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 .,+\\-]{0,20}")), this));
  unit_->setObjectName(name + QStringLiteral("_unit"));
  unit_->setAlignment(Qt::AlignCenter);
  unit_->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(this, &QLineEdit::textEdited, this, &NumField::takeTypedText);
  connect(this, &QLineEdit::textChanged, this, &NumField::fitFont);
  base_ = font();
  unit_->setFont(base_);  // the unit keeps the field's own font when the text is condensed
  setValue(0);
}

void NumField::setValue(double v) {
  value_ = v;
  setText(QString::fromStdString(kinrido::fieldText(v, integerDigits_, decimals_)));
}

QString NumField::unit() const { return unit_->text(); }

void NumField::setByUser(const QString& text) {
  QString t = text;
  int pos = 0;
  if (validator()->validate(t, pos) == QValidator::Invalid) return;
  setText(t);
  takeTypedText(t);
}

void NumField::takeTypedText(const QString& text) {
  if (auto v = kinrido::textToNumber(text.toStdString())) value_ = *v;
}

void NumField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int unitWidth = QFontMetrics(base_).horizontalAdvance(unit_->text()) + 6;
  unit_->setGeometry(width() - unitWidth - 2, 0, unitWidth, height());
  setTextMargins(0, 0, unitWidth, 0);
  fitFont();
}

QRect NumField::textRoom() const {
  // Where the line edit draws its text: its contents less the text margins and its own
  // two-pixel margin on each side (the cursor's pixel included), and one pixel more beside the
  // frame's shade.
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
  return contents.adjusted(3, 0, -3, 0);
}

TextFit NumField::textFit() const { return fitText(text(), base_, textRoom().width()); }

void NumField::fitFont() {
  const TextFit fit = textFit();
  const QFont wanted = fit.form == TextFit::Form::Condensed ? fit.font : base_;
  if (font() != wanted) {
    fitting_ = true;
    setFont(wanted);
    fitting_ = false;
  }
  update();
}

void NumField::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && !fitting_) {
    base_ = font();
    unit_->setFont(base_);
    fitFont();
  }
  QLineEdit::changeEvent(event);
}

bool NumField::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    if (!textFit().whole()) QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else QToolTip::hideText();
    return true;
  }
  return QLineEdit::event(event);
}

void NumField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  const TextFit fit = textFit();
  if (fit.whole() || hasFocus()) return;
  // Too long even condensed: the mark over the text, right-aligned as the number stands.
  QPainter p(this);
  const QRect room = textRoom();
  p.fillRect(room.adjusted(-3, 0, 2, 0), palette().color(QPalette::Base));
  p.setFont(fit.font);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(room, int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine), fit.text);
}

}  // namespace platform
