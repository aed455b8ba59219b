// The date field of the table screens: its displayed text, the user's date and stepping.
#include <QSignalSpy>
#include <QTest>

#include "platform/DateField.h"
#include "platform/window.h"
#include "support/ui_fixture.h"

namespace {

using platform::DateField;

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
    QMetaObject::invokeMethod(&f, "setByUser", Q_ARG(QString, QString::fromLatin1(c.text)));
    EXPECT_EQ(f.value(), c.value) << c.text;
  }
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
  key(QStringLiteral("Up"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2027/ 1"));
  key(QStringLiteral("Down"));
  key(QStringLiteral("Down"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2026/11"));
  key(QStringLiteral("PgUp"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2027/11"));
  type(QStringLiteral("5"));  // typing changes nothing
  EXPECT_EQ(f->displayString(), QStringLiteral("2027/11"));
  f->setValue(QDate(2059, 12, 1));
  key(QStringLiteral("Up"));
  EXPECT_EQ(f->displayString(), QStringLiteral("2059/12"));
}

}  // namespace
