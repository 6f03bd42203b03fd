// The date of Easter Sunday (Meeus, Astronomical Algorithms, ch. 8).
#pragma once

#include "numeric/export.hpp"
#include "timecal/calendar.hpp"

extern "C" {

// Easter Sunday of a year.
// Given:    d->year
// Returned: d->month and d->day (a whole number): Gregorian rules for years
//           after calref / 10000 (1582), Julian rules up to it
// Notes:    floored remainders keep years <= 0 on a Sunday from March 22 to
//           April 25 of the proleptic calendar
// Source:   Meeus, Astronomical Algorithms, ch. 8
SKYVANE_API void easter(date_rec *d);
}
