// Greenwich mean sidereal time.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Greenwich mean sidereal time.
// Given:    ut  Julian centuries of UT1 from J2000.0
// Returned: GMST (radians, -pi..+pi), extended precision
// Accuracy: vs ERFA eraGmst82 1800-2200: 4.8e-9 rad
// Source:   Aoki et al. (1982), A&A 105, 359; Meeus, Astronomical
//           Algorithms, eq. 12.4
SKYVANE_API long double gmst(double ut);
}
