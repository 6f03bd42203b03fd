// Gravitational deflection of light by the Sun.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Deflection of light by the Sun in the ecliptic (_ecl) or the equator (_equ)
// of the date held in the context.
// Given:    src      geocentric vector (AU); the context's Sun
//           inverse  != 0 removes the correction
// Returned: dst      the deflected vector (dst may be src); the function
//                    returns dst
// Accuracy: vs ERFA eraLd: 2.5e-14 rad (ERFA's 2 mu / c^2 is 1.1e-8 larger)
// Notes:    skipped for a body on the line from the Earth through the Sun
//           (1 - q.e below 1e-9), where the formula has no limit
// Source:   Explanatory Supplement (1992), eq. 3.226-3
SKYVANE_API double *deflect_ecl(const double src[3], double dst[3], int inverse);
SKYVANE_API double *deflect_equ(const double src[3], double dst[3], int inverse);
}
