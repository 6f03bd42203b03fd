// Diurnal aberration for a topocentric observer.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Diurnal aberration of a topocentric vector in the ecliptic (_ecl) or the
// equator (_equ) of the date held in the context.
// Given:    src      topocentric vector (AU); the context's obs_equ (and for
//                    _ecl its true obliquity)
//           inverse  != 0 removes the correction
// Returned: dst      src moved by |src| omega x rho / c (dst may be src); the
//                    function returns dst
// Accuracy: vs ERFA eraAb with eraPvtob's velocity of the Earth's rotation:
//           7e-13 rad (first order in v/c)
// Source:   Explanatory Supplement (1992), sec. 3.27
SKYVANE_API double *diurnal_ecl(const double src[3], double dst[3], int inverse);
SKYVANE_API double *diurnal_equ(const double src[3], double dst[3], int inverse);
}
