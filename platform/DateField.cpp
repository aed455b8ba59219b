#include "platform/DateField.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace platform {

DateField::DateField(const QString& name, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(1950, 1, 1), maximum_(2059, 12, 31) {
  setObjectName(name);
  // The text is never typed: the date changes by stepping or by the calendar only.
  lineEdit()->setReadOnly(true);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(true);
  setValue(QDate::currentDate());
}

void DateField::setValue(const QDate& date) {
  if (!date.isValid()) return;
  value_ = std::clamp(date, minimum_, maximum_);
  refresh();
}

void DateField::setRange(const QDate& minimum, const QDate& maximum) {
  if (!minimum.isValid() || !maximum.isValid() || maximum < minimum) return;
  minimum_ = minimum;
  maximum_ = maximum;
  setValue(value_);
}

QString DateField::displayString() const {
  return QStringLiteral("%1/%2").arg(value_.year(), 4, 10, QLatin1Char('0')).arg(value_.month(), 2, 10, QLatin1Char(' '));
}

void DateField::refresh() {
  lineEdit()->setText(displayString());
  update();
}

void DateField::userSets(const QDate& date) {
  const QDate before = value_;
  setValue(date);
  if (value_ != before) emit changedByUser(value_);
}

void DateField::setByUser(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,4})/(\\d{1,2})(?:/(\\d{1,2}))?\\s*$"));
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 1 : m.captured(3).toInt());
  if (date.isValid()) userSets(date);
}

void DateField::stepBy(int steps) {
  // A month at a time; the day moves to the month's last day when the month is shorter.
  userSets(value_.addMonths(steps));
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const {
  StepEnabled e = StepNone;
  const auto monthOf = [](const QDate& d) { return d.year() * 12 + d.month(); };
  if (monthOf(value_) < monthOf(maximum_)) e |= StepUpEnabled;
  if (monthOf(value_) > monthOf(minimum_)) e |= StepDownEnabled;
  return e;
}

void DateField::keyPressEvent(QKeyEvent* event) {
  const bool alt = event->modifiers() & Qt::AltModifier;
  if (event->key() == Qt::Key_F4 || (alt && event->key() == Qt::Key_Down)) {
    openCalendar();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    stepBy(event->key() == Qt::Key_PageUp ? 12 : -12);
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void DateField::mouseDoubleClickEvent(QMouseEvent* event) {
  openCalendar();
  event->accept();
}

QValidator::State DateField::validate(QString& input, int&) const {
  return input == displayString() ? QValidator::Acceptable : QValidator::Invalid;
}

void DateField::openCalendar() {
  auto* calendar = new QCalendarWidget(this);
  calendar->setObjectName(objectName() + QStringLiteral("_calendar"));
  calendar->setWindowFlags(Qt::Popup);
  calendar->setAttribute(Qt::WA_DeleteOnClose);
  calendar->setDateRange(minimum_, maximum_);
  calendar->setSelectedDate(value_);
  connect(calendar, &QCalendarWidget::activated, this, [this, calendar](QDate date) {
    userSets(date);
    calendar->close();
  });
  connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](QDate date) {
    userSets(date);
    calendar->close();
  });
  calendar->move(mapToGlobal(rect().bottomLeft()));
  calendar->show();
  calendar->setFocus();
}

}  // namespace platform
