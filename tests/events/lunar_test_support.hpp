// Units shared by the lunar phenomena tests.
#pragma once

#include <cmath>

namespace skyvane_test {

constexpr double days_per_century = 36525.0;
constexpr double second = 1.0 / 86400.0;  // in days
constexpr double minute = 60 * second;
constexpr double degree = 3.141592653589793 / 180.0;
constexpr double arcsec = degree / 3600.0;

// Prefilled into records to see that a function writes every field.
constexpr double sentinel = 1e300;
inline bool written(double v) { return std::isfinite(v) && v != sentinel; }

// Julian ephemeris day of a time in Julian centuries TT from J2000.0.
inline double jde(double t) { return 2451545.0 + t * days_per_century; }

// Julian day of a calendar date of the Gregorian calendar (years after 1582).
inline double gregorian_jd(int year, int month, int day, int hour, int min) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return static_cast<int>(365.25 * (year + 4716)) + static_cast<int>(30.6001 * (month + 1)) +
           day + b - 1524.5 + (hour + min / 60.0) / 24.0;
}

}  // namespace skyvane_test
