// Read-only constants of the library: unit factors, epochs and the numeric
// constants the algorithms share. Factor names read "first unit per second
// unit": cenday is centuries per day, secrad arcseconds per radian.
#pragma once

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
