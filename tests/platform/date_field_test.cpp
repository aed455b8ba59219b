// The date field of the table screens: its displayed text, the user's date and stepping.
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "support/ui_fixture.h"

namespace {

using platform::DateField;

// The month is padded to two places with a blank, not a zero. For example, May gives "1998/ 5",
// and the displayText property shows the same text.
TEST(DateFieldText, YearAndMonthWithTheMonthPaddedByABlank) {
  DateField f(QStringLiteral("xDate1"));
  struct Case {
    QDate date;
    const char* text;
  } cases[] = {{QDate(1998, 5, 20), "1998/ 5"}, {QDate(2026, 11, 1), "2026/11"}, {QDate(2059, 12, 31), "2059/12"}};
  for (const Case& c : cases) {
    f.setValue(c.date);
    EXPECT_EQ(f.displayString(), QString::fromLatin1(c.text));
    EXPECT_EQ(f.property("displayText").toString(), QString::fromLatin1(c.text));
  }
  // A new field starts at today's date.
  EXPECT_EQ(DateField(QStringLiteral("x")).value(), QDate::currentDate());
}

TEST(DateFieldUser, TakesTheDateTextWithinItsRange) {
  DateField f(QStringLiteral("xDate1"));
  f.setValue(QDate(2000, 1, 1));
  QSignalSpy changed(&f, &DateField::changedByUser);
  struct Case {
    const char* text;
    QDate value;
  } cases[] = {
      {"2026/11/01", QDate(2026, 11, 1)}, {"2026/2/30", QDate(2026, 11, 1)},  // no such day: unchanged
      {"tomorrow", QDate(2026, 11, 1)},   {"2070/01/01", QDate(2059, 12, 31)},
      {"1949/12/31", QDate(1950, 1, 1)},  {"2024/03", QDate(2024, 3, 1)},
  };
  for (const Case& c : cases) {
    // setByUser is reached by name through the meta-object, as a typed-in date text would be.
    QMetaObject::invokeMethod(&f, "setByUser", Q_ARG(QString, QString::fromLatin1(c.text)));
    EXPECT_EQ(f.value(), c.value) << c.text;
  }
  // Four cases change the value: the valid date, the two clamped to the range ends 1950/1/1 and
  // 2059/12/31, and the year-and-month text, which takes day 1. An impossible day and a word leave
  // the value and the signal alone.
  EXPECT_EQ(changed.count(), 4);
}

class DateFieldKeys : public UiTest {};

TEST_F(DateFieldKeys, ArrowsStepAMonthAndPageKeysAYear) {
  platform::Window w(QStringLiteral("DateTest"));
  auto* f = w.add(new DateField(QStringLiteral("xDate1")), 100, 100, 1005, 360);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  f->setFocus();
  f->setValue(QDate(2026, 12, 31));
  // From 2026/12/31, Up gives January 2027, and two Downs give November 2026, whose last day is
  // the 30th. At 2059/12, Up cannot pass the range end.
  key(QStringLiteral("Up"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2027/ 1"));
  key(QStringLiteral("Down"));
  key(QStringLiteral("Down"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2026/11"));
  key(QStringLiteral("PgUp"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2027/11"));
  f->setValue(QDate(2059, 12, 1));
  key(QStringLiteral("Up"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2059/12"));
}

TEST_F(DateFieldKeys, TypedYearAndMonthAreTakenByEnterOrLeavingTheField) {
  platform::Window w(QStringLiteral("DateTest"));
  auto* f = w.add(new DateField(QStringLiteral("xDate1")), 100, 100, 720, 405);
  // The second field gives Tab somewhere to move focus, so leaving the first field can be tested.
  auto* other = w.add(new DateField(QStringLiteral("xDate2")), 100, 600, 720, 405);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Starting on the 31st shows the day clamp: 2030/4 keeps the day as the 30th. The final value
  // 2059/12/31 comes from the 2075 entry clamped to the range end.
  f->setValue(QDate(2026, 12, 31));
  QSignalSpy changed(f, &DateField::changedByUser);
  struct Case {
    const char* typed;
    const char* finish;
    const char* shown;
  } cases[] = {
      {"2030/4", "Return", "2030/ 4"},  // the day moves to the month's last
      {"1999/12", "Tab", "1999/12"},    // leaving the field takes it too
      {"abc2001/1x", "Return", "2001/ 1"},  // letters are not taken
      {"2001/13", "Return", "2001/ 1"},     // no such month: the value stays
      {"2075/1", "Return", "2059/12"},      // beyond the range: its end
      {"1987/6", "Escape", "2059/12"},      // Esc gives the typing up
  };
  for (const Case& c : cases) {
    f->setFocus();
    f->selectAll();
    type(QString::fromLatin1(c.typed));
    key(QString::fromLatin1(c.finish));
    EXPECT_EQ(f->displayString(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(f->text(), QString::fromLatin1(c.shown)) << c.typed;
  }
  EXPECT_EQ(f->value(), QDate(2059, 12, 31));
  // The changes that emit are 2030/4, 1999/12, 2001/1 and the clamped 2075/1. The bad month and
  // the Esc case emit nothing.
  EXPECT_EQ(changed.count(), 4);
  (void)other;
}

// The start dates of the two table screens: 1005 x 360 and 720 x 405 twips in a 9-point font.
TEST_F(DateFieldKeys, ItsButtonOpensTheCalendarAndTheTextFitsBesideIt) {
  // These are the two twip sizes used for the start dates. The same checks run on each of them.
  for (const QSize size : {QSize(1005, 360), QSize(720, 405)}) {
    platform::Window w(QStringLiteral("DateTest"));
    w.client()->setFont(platform::gothicFont(9));
    auto* f = w.add(new DateField(QStringLiteral("xDate1")), 100, 100, size.width(), size.height());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    f->setValue(QDate(2026, 12, 1));
    const QRect button = f->calendarButton();
    EXPECT_TRUE(f->rect().contains(button)) << size.width();
    EXPECT_GE(std::min(button.width(), button.height()), 8) << size.width();
    // The widest text fits the edit field beside or above the button, in the field's own font.
    auto* edit = f->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->geometry().intersects(button)) << size.width();
    // "0000/00" is taken as the widest text, measured in the edit's own 9-point font.
    EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("0000/00")), edit->width()) << size.width();
    EXPECT_EQ(edit->font().pointSizeF(), 9) << size.width();
    QTest::mouseClick(f, Qt::LeftButton, {}, button.center());
    auto* calendar = f->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 1));
    // Its month and year read in Japanese.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("12月"));
    calendar->close();
    delete calendar;
  }
}

}  // namespace
