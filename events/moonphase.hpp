// Instants of the Moon's phases of one lunation.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0.
struct moonphase_rec {
  double new_moon;
  double first_quarter;
  double full_moon;
  double last_quarter;
};

// New moon, first quarter, full moon and last quarter of lunation k.
// Given:    k    lunation number, 0 = the lunation of the new moon of 2000
//                January 6, negative k count backwards
// Returned: out  the four instants in Julian centuries TT
// Accuracy: vs Meeus' worked examples 49.a and 49.b: 0.9 s and 1.7 s; the
//           method itself is good to a few seconds near 2000 and loses
//           meaning for |k| of many thousands
// Notes:    mean phase polynomial in k, then 25 periodic terms in M', M and F
//           (terms in M carry E^|m|), 14 planetary terms and the quarters'
//           correction W, with the library's mean arguments at the mean
//           instant. Uses rows 0..2 of ms/mc as scratch
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 49
SKYVANE_API void moonphase(int k, moonphase_rec *out);

}  // extern "C"

namespace skyvane {

// Mean instant of phase x of the lunations (Julian centuries TT): x = k for
// the new moon of lunation k, k + 0.25 for its first quarter, k + 0.5 for the
// full moon and so on. Meeus' eq. 49.1 in centuries; the lunar phases and the
// eclipses start from it.
double mean_phase_time(double x);

}  // namespace skyvane
