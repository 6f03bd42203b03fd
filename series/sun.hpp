// The geocentric Sun from the Earth's heliocentric theories.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// The geocentric Sun in spherical form from the complete (__sun, __earth) or
// truncated (__sun2, __earth2) Earth series.
// Given:    t    Julian centuries TT from J2000.0
// Returned: out  {R AU, L, B rad}, ecliptic and equinox of date: the Earth's
//                L + pi and -B
// Notes:    no FK5 correction; L not reduced to one turn
SKYVANE_API double *__sun(double t, double out[3]);
SKYVANE_API double *__sun2(double t, double out[3]);

// The geocentric Sun, rectangular (AU), ecliptic and equinox of date: the
// negated Earth of the complete theory _earth (FK5-corrected) or of the
// truncated _earth2 (no FK5 correction).
SKYVANE_API double *_sun(double t, double out[3]);
SKYVANE_API double *_sun2(double t, double out[3]);
}
