// Julian day and calendar date (Meeus, Astronomical Algorithms, ch. 7).
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// Calendar date: astronomical year (0 is 1 BC), month 1..12, day of the month
// with the time of day as its fraction (1.5 is the 1st at 12h).
struct date_rec {
  int32_t year;
  int32_t month;
  double day;
};

// The last date of the Julian calendar as YYYYMMDD (15821004): jd applies the
// Gregorian rules to dates after it, easter to years after its year.
SKYVANE_API extern const int32_t calref;
// Julian day number of that day (2299160): caldate and yearfrac apply the
// Gregorian rules to day numbers after it.
SKYVANE_API extern const int32_t jdcalref;

// The Julian day of a calendar date.
// Given:    d  the date, the day's fraction included
// Returned: the Julian day (Julian calendar up to calref, Gregorian after it,
//           decided by the date without the time of day); NaN for a month
//           outside 1..12 or |year| > max_year (214748)
// Accuracy: exact to the printed digits of Meeus' chapter 7 examples; equals
//           ERFA eraCal2jd on Gregorian dates to 1e-9 d
// Source:   Meeus, Astronomical Algorithms, ch. 7
SKYVANE_API long double jd(const date_rec *d);
// The calendar date of a Julian day.
// Given:    jd   the Julian day
// Returned: out  the date (Julian calendar up to jdcalref, Gregorian after
//                it); a NaN or a day beyond the integer range of the
//                algorithm (about +-1.07e8 days) gives year 0, month 1 and a
//                NaN day
// Accuracy: inverts jd to 1e-8 d over 15 million days
// Source:   Meeus, Astronomical Algorithms, ch. 7 (its integer form)
SKYVANE_API void caldate(double jd, date_rec *out);
}
