/*
 * A spin box whose value is a QDate kept in value_, clamped to minimum_..maximum_ and shown as
 * year and month. validate screens text while it is typed, and takeTyped takes it on Enter or on
 * focus loss. Stepping, calendar picks, typed text and setByUser all pass through userSets, which
 * clamps through setValue and emits changedByUser only when the value really changed. refresh
 * keeps the line edit's text equal to displayString. fitText places the drop-down button and
 * chooses the font on resize and show; paintEvent draws the button, and the mouse and keys open a
 * calendar popup.
 */
#include "platform/DateField.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

#include "platform/textfit.h"

namespace platform {

DateField::DateField(const QString& name, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(1950, 1, 1), maximum_(2059, 12, 31) {
  setObjectName(name);
  // Its own drop-down button for the calendar stands where spin buttons would.
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setAccelerated(true);
  // editingFinished comes on Enter and on focus loss. focusOutEvent calls takeTyped as well, but
  // that second call finds the text already canonical and returns at once.
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { takeTyped(); });
  setValue(QDate::currentDate());
}

namespace {

constexpr int kButtonWidth = 11;  // pixels
// The widest text that displayString can produce, seven characters, which sets the font size.
const QString kWidestText = QStringLiteral("0000/00");

// "2030/4", "2030/ 4", "2030/04": a year and a month.
const QRegularExpression& yearMonth() {
  // "2030/ 4" captures 2030 and 4. Any one or two digits match as the month, so 0 or 13 match here
  // too, and takeTyped rejects them.
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{4})\\s*/\\s*(\\d{1,2})\\s*$"));
  return pattern;
}

}  // namespace

QRect DateField::calendarButton() const { return button_; }

void DateField::fitText() {
  // The drop-down button stands at the right when the text fits beside it in the field's font;
  // in a field too narrow for that but tall enough, it runs along the bottom under the text;
  // otherwise it stands at the right and the font shrinks until the widest text fits.
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const QRect inside = rect().adjusted(frame, frame, -frame, -frame);
  QFont f = font();
  // The extra 4 pixels are the line edit's two-pixel margin on each side.
  const auto textWidth = [](const QFont& font) { return QFontMetrics(font).horizontalAdvance(kWidestText) + 4; };
  QRect edit;
  // For example, an inside 80 wide with a text width of 60 gives 80 - 11 = 69 ≥ 60, so the button
  // goes at the right.
  if (inside.width() - kButtonWidth >= textWidth(f)) {
    button_ = QRect(inside.right() - kButtonWidth + 1, inside.top(), kButtonWidth, inside.height());
  } else if (inside.width() >= textWidth(f) && inside.height() >= QFontMetrics(f).height() + kButtonWidth - 2) {
    button_ = QRect(inside.left(), inside.bottom() - (kButtonWidth - 2) + 1, inside.width(), kButtonWidth - 2);
  } else {
    button_ = QRect(inside.right() - kButtonWidth + 1, inside.top(), kButtonWidth, inside.height());
    while (textWidth(f) > inside.width() - kButtonWidth && f.pointSizeF() > 6.5) f.setPointSizeF(f.pointSizeF() - 0.25);
    // Still too wide at the smallest size: a condensed form of it, so that no digit is lost (the
    // line edit keeps two pixels each side and one for the cursor).
    const TextFit fit = platform::fitText(kWidestText, f, inside.width() - kButtonWidth - 5);
    if (fit.form == TextFit::Form::Condensed) f = fit.font;
  }
  edit = inside;
  // Only the bottom strip starts below the inside top, so the edit then ends above the button;
  // otherwise it ends left of the button.
  if (button_.top() > inside.top()) edit.setBottom(button_.top() - 1);
  else edit.setRight(button_.left() - 1);
  lineEdit()->setGeometry(edit);
  // The font is set only when it differs, so a resize that changes nothing leaves the line edit's
  // font as it is.
  if (f != lineEdit()->font()) lineEdit()->setFont(f);
}

void DateField::resizeEvent(QResizeEvent* event) {
  QAbstractSpinBox::resizeEvent(event);
  fitText();
}

void DateField::showEvent(QShowEvent* event) {
  QAbstractSpinBox::showEvent(event);
  fitText();
}

void DateField::paintEvent(QPaintEvent* event) {
  QAbstractSpinBox::paintEvent(event);
  // The drop-down button: a raised face with a small triangle pointing down.
  QPainter p(this);
  const QRect b = calendarButton();
  p.fillRect(b, palette().color(QPalette::Button));
  p.setPen(palette().color(QPalette::Mid));
  // A top above 2 means the bottom strip, which gets its line along the top; the right-hand button
  // gets its line along its left edge.
  if (b.top() > 2) p.drawLine(b.topLeft(), b.topRight());
  else p.drawLine(b.topLeft(), b.bottomLeft());
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
  const QPointF c = QRectF(b).center();
  // For an 11×20 right button, min(11, 40) - 3 = 8, halved to 4 and capped at 3.5, so the triangle
  // is 7 pixels wide.
  const qreal half = std::min(3.5, (std::min(b.width(), b.height() * 2) - 3) / 2.0);
  const QPointF triangle[] = {{c.x() - half, c.y() - half / 2}, {c.x() + half, c.y() - half / 2},
                              {c.x(), c.y() + half / 2 + 1}};
  p.drawPolygon(triangle, 3);
}

void DateField::mousePressEvent(QMouseEvent* event) {
  // Only a left press on the button opens the calendar; other presses go to the spin box as usual.
  if (event->button() == Qt::LeftButton && calendarButton().contains(event->position().toPoint())) {
    openCalendar();
    event->accept();
    return;
  }
  QAbstractSpinBox::mousePressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event) {
  takeTyped();
  QAbstractSpinBox::focusOutEvent(event);
}

void DateField::takeTyped() {
  const QString typed = lineEdit()->text();
  // If the text is unchanged, nothing was typed, so the value stays as it is.
  if (typed == displayString()) return;
  const QRegularExpressionMatch m = yearMonth().match(typed);
  if (m.hasMatch()) {
    const int year = m.captured(1).toInt(), month = m.captured(2).toInt();
    // A month outside 1..12 is ignored, and the refresh below shows the old value again.
    if (month >= 1 && month <= 12) {
      const QDate first(year, month, 1);
      // The day is kept where the month allows it: 2030/1/31 with "2030/2" typed gives min(31,
      // 28), so 2030/2/28. A year outside the range is clamped; year 0 makes an invalid date,
      // which setValue ignores.
      userSets(QDate(year, month, std::min(value_.day(), first.daysInMonth())));
    }
  }
  // Refresh runs in every case, so accepted text is rewritten in its standard form: "2030/4"
  // becomes "2030/ 4".
  refresh();
}

void DateField::setValue(const QDate& date) {
  if (!date.isValid()) return;
  // For example, 2070/3/1 becomes 2059/12/31.
  value_ = std::clamp(date, minimum_, maximum_);
  refresh();
}

void DateField::setRange(const QDate& minimum, const QDate& maximum) {
  // An invalid or reversed range is ignored. A new range clamps the current value again through
  // setValue.
  if (!minimum.isValid() || !maximum.isValid() || maximum < minimum) return;
  minimum_ = minimum;
  maximum_ = maximum;
  setValue(value_);
}

QString DateField::displayString() const {
  // 1998/5 gives "1998/ 5": the year is zero-padded to four digits and the month blank-padded to
  // two characters.
  return QStringLiteral("%1/%2").arg(value_.year(), 4, 10, QLatin1Char('0')).arg(value_.month(), 2, 10, QLatin1Char(' '));
}

void DateField::refresh() {
  // setText resets the line edit's cursor and undo history, so it is called only when the text
  // differs.
  if (lineEdit()->text() != displayString()) lineEdit()->setText(displayString());
  update();
}

void DateField::userSets(const QDate& date) {
  const QDate before = value_;
  setValue(date);
  // The comparison comes after clamping, so stepping up at the maximum month, or picking the
  // current date, emits nothing.
  if (value_ != before) emit changedByUser(value_);
}

void DateField::setByUser(const QString& text) {
  // Unlike typing, this takes the day as given, and a missing day means the 1st. "2030/2/30" is no
  // valid date and changes nothing.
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
  // Months are counted as year × 12 + month, so only the month matters: a value of 2059/12/1
  // already disables stepping up against the maximum 2059/12/31.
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
  // Escape only reverts text that differs from the value; otherwise it goes on to the spin box.
  if (event->key() == Qt::Key_Escape && lineEdit()->text() != displayString()) {
    refresh();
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
  // Digits, one "/" and blanks, up to the length of a year and a month.
  static const QRegularExpression partial(QStringLiteral("^\\s*\\d{0,4}\\s*(/\\s*\\d{0,2}\\s*)?$"));
  // The longest accepted form is nine characters, such as "2030 / 04". Partial text like "2030/"
  // is Intermediate, and letters are Invalid.
  if (input.size() > 9 || !partial.match(input).hasMatch()) return QValidator::Invalid;
  return yearMonth().match(input).hasMatch() ? QValidator::Acceptable : QValidator::Intermediate;
}

void DateField::fixup(QString& input) const { input = displayString(); }

void DateField::openCalendar() {
  auto* calendar = new QCalendarWidget(this);
  calendar->setObjectName(objectName() + QStringLiteral("_calendar"));
  calendar->setWindowFlags(Qt::Popup);
  // As a popup it closes when the user clicks outside it, and on close it deletes itself.
  calendar->setAttribute(Qt::WA_DeleteOnClose);
  // The calendar's range matches the field's, so it cannot pick a date outside it.
  calendar->setDateRange(minimum_, maximum_);
  calendar->setSelectedDate(value_);
  // Both activation (Enter or a double click) and a single click take the date, with the day
  // picked, and close the popup.
  connect(calendar, &QCalendarWidget::activated, this, [this, calendar](QDate date) {
    userSets(date);
    calendar->close();
  });
  connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](QDate date) {
    userSets(date);
    calendar->close();
  });
  // The popup opens under the field, at its bottom-left corner in global coordinates.
  calendar->move(mapToGlobal(rect().bottomLeft()));
  calendar->show();
  calendar->setFocus();
}

}  // namespace platform
