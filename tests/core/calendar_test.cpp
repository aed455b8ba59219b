#include "core/calendar.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

using namespace kinrido;

TEST(DayNumber, WorkedDates) {
  struct Case { int year; double month; double day; double number; } cases[] = {
      {1900, 1, 1, 693595},   {1900, 12, 31, 693959}, {1901, 1, 1, 693595},
      {1902, 1, 1, 693960},   {1989, 1, 8, 725744},   {1996, 2, 29, 728352},
      {1996, 3, 1, 728353},   {1997, 3, 31, 728748},  {1997, 4, 1, 728749},
      {2000, 3, 1, 729814},   {1899, 12, 31, 693594}, {1, 1, 1, 0},
      {2100, 3, 1, 766338},   // 2100 is not a leap year: one day after 28 February
      {2100, 2, 28, 766337},
      {1600, 3, 1, 584082},   // 1600 is a leap year
      {1600, 2, 29, 584081},
      {0, 3, 1, 59},          // year 0: no days before it, never a leap year
      {1997, 13, 1, 728993},  // 0 and 13 to 255 count as December
      {1997, 0, 1, 728993},   {1997, 255, 1, 728993}, {1997, 12, 1, 728993},
      {1997, 2.5, 1, 728690}, // months round half to even: 2.5 is February
      {1997, 3.5, 1, 728749}, // 3.5 is April
      {1997, 1, 0, 728658},   // the day is not checked
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.number)
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(DayNumber, DifferencesAreDaysFrom1901On) {
  EXPECT_EQ(DayNumber(2024, 1, 1) - DayNumber(2023, 1, 1), 365);
  EXPECT_EQ(DayNumber(2025, 1, 1) - DayNumber(2024, 1, 1), 366);
  EXPECT_EQ(DayNumber(1997, 4, 1) - DayNumber(1989, 1, 8), 3005);
}

TEST(DayNumber, MonthOutOfRange) {
  struct Case { double month; int error; } cases[] = {
      {-1, kInvalidArgument}, {256, kInvalidArgument}, {32767, kInvalidArgument},
      {-32768, kInvalidArgument}, {32768, kOverflow}, {-40000, kOverflow}, {1e300, kOverflow},
  };
  for (const auto& c : cases) {
    try {
      DayNumber(1997, c.month, 1);
      ADD_FAILURE() << c.month;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error) << c.month;
    }
  }
  EXPECT_EQ(DayNumber(1997, -0.5, 1), 728993);  // rounds to 0: December
}
