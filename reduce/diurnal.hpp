// Diurnal aberration for a topocentric observer.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Diurnal aberration of a topocentric vector src (AU) in the ecliptic (_ecl)
// or the equator (_equ) of the date held in the context, from the observer's
// rotational velocity; inverse != 0 removes it. dst may be src. Result: dst.
// Source: Explanatory Supplement (1992), sec. 3.27; the velocity is
// omega x rho with omega the Earth's rotation rate.
SKYVANE_API double *diurnal_ecl(const double src[3], double dst[3], int inverse);
SKYVANE_API double *diurnal_equ(const double src[3], double dst[3], int inverse);
}
