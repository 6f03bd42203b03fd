// Annual aberration, relativistic at full precision.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Annual aberration of a geocentric vector in the ecliptic (_ecl) or the
// equator (_equ) of the date held in the context.
// Given:    src      geocentric vector (AU); the context's Earth velocity / c
//           inverse  != 0 removes the correction
// Returned: dst      the corrected vector (dst may be src), its length kept
//                    to first order; the function returns dst
// Accuracy: precision 0 vs ERFA eraAb: below 1e-11 rad in direction
// Notes:    at precision 0 the relativistic formula, otherwise first order
// Source:   Explanatory Supplement (1992), eq. 3.252-3; Stumpff (1980)
SKYVANE_API double *annual_ecl(const double src[3], double dst[3], int inverse);
SKYVANE_API double *annual_equ(const double src[3], double dst[3], int inverse);
}
