// The geocentric Sun from the Earth's heliocentric theories.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Spherical {R, L, B} of the geocentric Sun, ecliptic and equinox of date, from
// the complete (__sun) or truncated (__sun2) Earth series; no FK5 correction,
// L not reduced to one turn.
SKYVANE_API double *__sun(double t, double out[3]);
SKYVANE_API double *__sun2(double t, double out[3]);

// Rectangular geocentric Sun (AU), ecliptic and equinox of date: the negated
// Earth of the complete (FK5-corrected) or truncated theory.
SKYVANE_API double *_sun(double t, double out[3]);
SKYVANE_API double *_sun2(double t, double out[3]);
}
