// Instants and parallaxes of the Moon's perigee and apogee of one anomalistic month.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0; parallaxes are the
// Moon's equatorial horizontal parallax in radians.
struct moonapside_rec {
  double perigee_parallax;
  double perigee_time;
  double apogee_parallax;
  double apogee_time;
};

// Perigee and apogee of anomalistic month k, with the parallaxes.
// Given:    k    month number, 0 = the perigee of 2000 January 19 and the
//                apogee after it
// Returned: out  instants in Julian centuries TT; equatorial horizontal
//                parallaxes in radians (distance = equatorial radius / sin
//                parallax)
// Accuracy: vs Meeus' worked example 50.a (apogee 1988 October): within its
//           printed 0.0001 day (0.4 s) and 0.001" in parallax
// Notes:    mean instant polynomial, then 62 (perigee) or 32 (apogee) terms
//           in D, M and F, each in time (sine) and parallax (cosine); terms
//           in M carry E^|m|. Uses rows 0..2 of ms/mc
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 50
SKYVANE_API void moonapside(int k, moonapside_rec *out);

}  // extern "C"
