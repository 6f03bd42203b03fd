// Pluto from the polynomial-and-Poisson representation.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Poisson term: the coordinates gain cos and sin amplitudes times cos and sin
// of (freq * days since the start of the interval).
struct pluto_term {
  double freq;    // rad per day
  double xc, xs;  // X cosine and sine amplitudes, AU
  double yc, ys;  // Y
  double zc, zs;  // Z
};

// Heliocentric rectangular Pluto (AU), ecliptic and equinox J2000; NaN outside
// the fit interval 1700 January 1.0 to 2100 January 24.0 TT.
SKYVANE_API double *_pluto(double t, double out[3]);

// _pluto in spherical form {r, longitude, latitude}.
SKYVANE_API double *__pluto(double t, double out[3]);
}
