// Read-only constants of the library: unit factors, epochs and the numeric
// constants the algorithms share. Factor names read "first unit per second
// unit": cenday is centuries per day, secrad arcseconds per radian.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

SKYVANE_API extern const double cenday;  // Julian centuries per day, 1/36525
SKYVANE_API extern const double censec;  // Julian centuries per second, 1/3155760000
SKYVANE_API extern const double daycen;  // days per Julian century, 36525
SKYVANE_API extern const double daysec;  // days per second, 1/86400
SKYVANE_API extern const double horrad;  // hours per radian, 12/pi
SKYVANE_API extern const double radhor;  // radians per hour, pi/12
SKYVANE_API extern const double radsec;  // radians per arcsecond, pi/648000
SKYVANE_API extern const double seccen;  // seconds per Julian century, 3155760000
SKYVANE_API extern const double secday;  // seconds per day, 86400
SKYVANE_API extern const double secrad;  // arcseconds per radian, 648000/pi

SKYVANE_API extern const double jd2000;  // Julian day of J2000.0, 2451545.0
// Cosine and sine of the IAU 1976 mean obliquity of J2000 (84381.448").
SKYVANE_API extern const double e2000[2];

SKYVANE_API extern const double _c360;    // 360
SKYVANE_API extern const double _degree;  // degrees per radian, 180/pi
SKYVANE_API extern const double _half;    // 0.5
SKYVANE_API extern const double _infp;    // +infinity
SKYVANE_API extern const double _infn;    // -infinity
SKYVANE_API extern const double _lg2;     // log10(2)
SKYVANE_API extern const double _log2e;   // log2(e)
// The failure value of numeric results: the quiet NaN with the sign bit set
// (single-precision bits 0xFFC00000 widened to double).
SKYVANE_API extern const double _qnan;
// A quiet NaN with the sign bit clear, single precision (bits 0x7FC00000).
SKYVANE_API extern const float _snan;
SKYVANE_API extern const double _one;     // 1
SKYVANE_API extern const double _pi;      // pi
SKYVANE_API extern const double _pi_2;    // pi/2
SKYVANE_API extern const double _radian;  // radians per degree, pi/180
SKYVANE_API extern const double _twopi;   // 2 pi
// 2 pi in extended precision: the x87 constant pi (64-bit mantissa) doubled.
SKYVANE_API extern const long double _twopil;
}

// Constants the library's files share that the exported interface does not
// name. Each quantity stands here once; a file that needs it uses this name.
namespace skyvane {

// The astronomical unit of the lunar theories and of the body table (km), and
// its reciprocals for kilometres and metres, correctly rounded.
inline constexpr double au_km = 149597870.66;
inline constexpr double au_per_km = 1.0 / au_km;
inline constexpr double au_per_m = 1.0 / (au_km * 1000.0);

// The light time of one astronomical unit (s), IAU (1976) system of
// astronomical constants.
inline constexpr double au_light_s = 499.004782;
// The same in days (the reciprocal of the speed of light, 173.14463331 AU per
// day) and in Julian centuries. The light time in days is formed as
// au_light_s times 1/86400, one unit in the last place below the quotient
// au_light_s / 86400, the value the context's velocities are scaled with,
// and the centuries follow from it by one division.
inline constexpr double au_light_days = au_light_s * (1.0 / 86400.0);
inline constexpr double au_light_cy = au_light_days / 36525.0;
// The distance light travels in one millisecond (AU), the light-time
// correction's settling limit: 1e-3 / au_light_s rounded one unit in the last
// place up. The comparisons with it decide the number of light-time steps,
// so these are the bits the limit is held to.
inline constexpr double light_ms_au = 2.0039888114739556e-06;

// The calendar's year limit: the largest |year| whose 10000-fold (the year
// of a YYYYMMDD date) fits a 32-bit integer.
inline constexpr std::int32_t max_year = 214748;

// Reciprocals of the sexagesimal factors, correctly rounded.
inline constexpr double hours_per_minute = 1.0 / 60.0;
inline constexpr double hours_per_second = 1.0 / 3600.0;
inline constexpr double days_per_hour = 1.0 / 24.0;

}  // namespace skyvane
