// Mean obliquity of the ecliptic.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Mean obliquity of the ecliptic of date.
// Given:    t  Julian centuries TT from J2000.0, valid for |t| < 100
// Returned: the obliquity (radians), extended precision
// Accuracy: vs ERFA eraObl80 (the IAU 1980 cubic): 0.0063" within 1900-2100,
//           0.015" within 1800-2200 (Laskar's rate is 0.0057" a century
//           smaller)
// Source:   Laskar (1986), A&A 157, 59; Meeus, Astronomical Algorithms,
//           eq. 22.3
SKYVANE_API long double obliquity(double t);
}
