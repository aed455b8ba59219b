// Day numbers of calendar dates, for holding periods and for comparing a date with a fixed day.
#pragma once

namespace kinrido {

// Day count of a date. Up to the end of 1900 it is the number of days since 1 January of the
// year 1 (that day is 0); from 1901 on it is 365 less, since the days of 1900 are counted only
// once (1 January 1901 and 1 January 1900 are both 693595). Differences between dates from 1901
// on are exact day differences; 1 April 1997 is 728749.
//
// month is rounded to a whole number (halves to even): 1 to 12 are the months, 0 and 13 to 255
// count as December. Overflow (6) when it does not fit a 16-bit integer, invalid argument (5)
// when it is below 0 or above 255; the caller then takes the day number as 0. day is not checked:
// the day number grows by one per day from day 1 of the month.
double DayNumber(int year, double month, double day);

}  // namespace kinrido
