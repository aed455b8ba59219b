#include "core/calendar.h"

#include <cstdint>

#include "core/numbers.h"

namespace kinrido {

namespace {

bool isLeapYear(std::int64_t k) { return (k % 4 == 0 && k % 100 != 0) || k % 400 == 0; }

// Leap years among the years 1 to n (n >= 0).
std::int64_t leapYearsThrough(std::int64_t n) { return n / 4 - n / 100 + n / 400; }

// Days of the years 1 to n (n >= 0).
std::int64_t daysOfYearsThrough(std::int64_t n) { return n * 365 + leapYearsThrough(n); }

}  // namespace

double DayNumber(int year, double month, double day) {
  const std::int64_t y = year;
  std::int64_t base = 0;
  bool leap = false;
  if (y >= 1900) {
    // 1900 is counted once: later years start from its first day, adding 1901 to y - 1.
    base = 693595;
    if (y != 1900) {
      base += daysOfYearsThrough(y - 1) - daysOfYearsThrough(1900);
      leap = isLeapYear(y);
    }
  } else if (y != 0) {
    if (y > 1) base = daysOfYearsThrough(y - 1);
    leap = isLeapYear(y);
  }

  static constexpr int kDaysBeforeMonth[13] = {334, 0, 31, 59, 90, 120, 151,
                                               181, 212, 243, 273, 304, 334};
  const int m = toInt16(month);
  if (m < 0 || m > 255) throw RuntimeError(kInvalidArgument);
  const int index = m <= 12 ? m : 0;  // 0 and 13 to 255 count as December
  const int before = kDaysBeforeMonth[index] + (index == 1 || index == 2 ? 0 : (leap ? 1 : 0));

  return static_cast<double>(base + before) + day - 1;
}

}  // namespace kinrido
