// Fundamental arguments of the lunar and solar theory for one instant.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// The ten fund_args of one instant.
// Given:    t    Julian centuries TT from J2000.0
// Returned: out  {t, M, M', D, F, Omega, L, F + L, L - M - pi, e} (radians;
//                e, the eccentricity of the Earth's orbit, a pure number); M
//                unreduced, M', D, F, Omega and L in -pi..+pi
// Accuracy: M', D, F, Omega vs ERFA's IERS 2003 arguments (eraFal03,
//           eraFad03, eraFaf03, eraFaom03, a later fit), 1800-2200: 2.4e-5,
//           8.8e-6, 1.6e-5, 5.8e-7 rad
// Source:   IAU 1980 theory of nutation, fundamental arguments (Seidelmann
//           1982); L and e as in Meeus, Astronomical Algorithms, ch. 25
SKYVANE_API double *lunisol(double t, double out[10]);
}
