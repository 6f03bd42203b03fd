// Delta T, the start of the day, the fraction of the year and the periodic
// difference between TDB and TT. Times are Julian centuries from J2000.0.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Delta T override in Julian centuries; 0 selects the built-in model.
SKYVANE_API extern double deltat;

// Delta T = TT - UT.
// Given:    t  Julian centuries TT from J2000.0; deltat
// Returned: Delta T in Julian centuries: deltat when it is not 0, else
//           before 1800: 102.3 + 123.5 t + 32.5 t^2 s, the parabola of the
//             tidal form -15 s + 32.5 s u^2, u centuries from 1810;
//           1800-1987: the degree-12 polynomial in centuries from 1900.0 of
//             Schmadel and Zech (Astron. Nachr. 309, 1988), its day
//             coefficients divided by 36525;
//           from 1988: 66 + 83 t s, a straight line through 56 s in 1988
//             rising 0.83 s a year
// Notes:    the outer laws are extrapolations; the model jumps at 1800 (by
//           28 s) and at 1988; a NaN t takes the first branch
SKYVANE_API long double dt(double t);
// t of 0h of the day that contains t.
SKYVANE_API long double daybeg(double t);
// 100 t + 1999.5 - Y with Y the calendar year of the day containing t: Julian
// years from the middle of the calendar year (-0.5 at its start, +0.5 at its
// end). NaN for NaN or a t beyond about +-2.9e5 years.
SKYVANE_API long double yearfrac(double t);
// Barycentric dynamical time of a terrestrial time.
// Given:    t  Julian centuries TT from J2000.0
// Returned: t + 0.001658 s sin g + 0.000028 s sin 2g (Julian centuries), g
//           the Sun's mean anomaly: the leading terms of the periodic
//           difference
// Accuracy: within 51 microseconds of ERFA eraDtdb at the geocentre over
//           1800-2200
SKYVANE_API long double tdb(double t);
// Terrestrial time of the barycentric time t, the inverse of tdb to first order.
SKYVANE_API long double tdt(double t);
}
