// Annual aberration, relativistic at full precision.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Annual aberration of a geocentric vector src (AU) in the ecliptic (_ecl) or
// the equator (_equ) of the date held in the context; inverse != 0 removes it.
// At precision 0 the relativistic formula, otherwise first order. The length
// of src is kept to first order. dst may be src. Result: dst.
// Precision 0 vs ERFA eraAb: below 1e-11 rad in direction.
// Source: Explanatory Supplement (1992), eq. 3.252-3; Stumpff (1980).
SKYVANE_API double *annual_ecl(const double src[3], double dst[3], int inverse);
SKYVANE_API double *annual_equ(const double src[3], double dst[3], int inverse);
}
