// The date of Easter Sunday (Meeus, Astronomical Algorithms, ch. 8).
#pragma once

#include "numeric/export.hpp"
#include "timecal/calendar.hpp"

extern "C" {

// Reads d->year and sets d->month and d->day (a whole number) to Easter Sunday
// of that year: Gregorian rules for years after calref / 10000 (1582), Julian
// rules up to it. Floored remainders keep years <= 0 on a Sunday from March 22
// to April 25 of the proleptic calendar.
SKYVANE_API void easter(date_rec *d);
}
