// Mean obliquity of the ecliptic.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Mean obliquity of the ecliptic of date (radians), extended precision.
// t: Julian centuries TT from J2000.0. Valid for |t| < 100 (10000 years).
// vs ERFA eraObl80 (IAU 1980 cubic): 1e-9 rad within 1800-2200, the two
// polynomials part further away.
// Source: Laskar (1986), A&A 157, 59; Meeus, Astronomical Algorithms, eq. 22.3.
SKYVANE_API long double obliquity(double t);

}
