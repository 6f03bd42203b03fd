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

// Heliocentric Pluto from PLUTO95, a frequency-analysis fit of DE200.
// Given:    t    Julian centuries TDB from J2000.0
// Returned: out  {x, y, z} AU, ecliptic and equinox J2000 (the fit's
//                equatorial J2000 vector turned by the J2000 obliquity of
//                e2000); NaN outside the fit interval
// Accuracy: 5e-7 AU against DE200 (authors); the authors' test values are
//           met to 4e-14 AU
// Notes:    range x = (JD - 2415032.5) / 73060 in [-1, 1], 1700 January 1.0
//           to 2100 January 24.0 TT; outside it the secular cubics diverge
//           (18.6 AU in 1600)
// Source:   Chapront & Francou, PLUTO95 (Chapront 1995, A&AS 109, 181)
SKYVANE_API double *_pluto(double t, double out[3]);

// _pluto in spherical form {r AU, longitude, latitude}, ecliptic and equinox
// J2000; NaN outside the fit interval.
SKYVANE_API double *__pluto(double t, double out[3]);
}
