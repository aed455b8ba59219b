#include "platform/NumField.h"

#include <QLabel>
#include <QRegularExpressionValidator>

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
  const int unitWidth = fontMetrics().horizontalAdvance(unit_->text()) + 6;
  unit_->setGeometry(width() - unitWidth - 2, 0, unitWidth, height());
  setTextMargins(0, 0, unitWidth, 0);
}

}  // namespace platform
