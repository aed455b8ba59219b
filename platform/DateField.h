// The date field of the table screens (the kit's `xDate`): a date value within a range, shown as
// the year and the month ("1998/ 5": four-digit year, "/", the month in two characters padded
// with a blank). The user types a year and a month ("2030/4", Enter or leaving the field takes
// it), steps it a month at a time with the arrow keys or the wheel, a year at a time with
// Page Up / Page Down, or picks a day in a calendar (its drop-down button, F4, Alt+Down or a
// double click). The screens read the displayed text. The button stands at the right, or under
// the text in a field too narrow for both side by side.
#pragma once

#include <QAbstractSpinBox>
#include <QDate>
#include <QString>

namespace platform {

class DateField : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(QString displayText READ displayString)
  Q_PROPERTY(QString text READ displayString)

 public:
  // A new field holds today's date (clamped to the range 1950/1/1 to 2059/12/31).
  explicit DateField(const QString& name, QWidget* parent = nullptr);

  QDate value() const { return value_; }
  // Sets the value, clamped to the range; an invalid date changes nothing.
  void setValue(const QDate& date);
  QDate minimum() const { return minimum_; }
  QDate maximum() const { return maximum_; }
  void setRange(const QDate& minimum, const QDate& maximum);

  // The text the field shows: "2026/11", "1998/ 5".
  QString displayString() const;

  void stepBy(int steps) override;

 public slots:
  // Sets the date "YYYY/MM/DD" (or "YYYY/MM", day 1) as a user picking that date would,
  // whatever the field displays. A text that is no date changes nothing.
  void setByUser(const QString& text);

 signals:
  // The user changed the value (stepping or picking); setValue does not emit it.
  void changedByUser(const QDate& date);

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 public:
  // The drop-down button that opens the calendar, in the field's coordinates.
  QRect calendarButton() const;

 private:
  void userSets(const QDate& date);
  void openCalendar();
  void refresh();
  // Takes what the user typed; a text that is no year and month shows the value again.
  void takeTyped();
  void fitText();

  QDate value_;
  QDate minimum_;
  QDate maximum_;
  QRect button_;
};

}  // namespace platform
