// Rectangular series sets of terms A cos(B + C tau), tau = t / 10 in Julian millennia.
#pragma once

#include "numeric/export.hpp"
#include "series/series_terms.hpp"

extern "C" {

// Position and velocity of a rectangular series set (VSOP87 form,
// coordinate = sum_p tau^p sum A cos(B + C tau)).
// Given:    t     Julian centuries TT from J2000.0; tau = t / 10
//           desc  [power 0..5][x, y, z]; a descriptor with count 0
//                 contributes nothing
// Returned: out   {x, y, z} in AU and {vx, vy, vz} in AU per day, the
//                 analytic derivative sum_p (p tau^(p-1) X - tau^p Y) / 365250
//                 with Y = sum A C sin(B + C tau); the function returns out
// Accuracy: vs a direct long double sum: 1e-15 AU; velocity vs a central
//           difference of the position: 2e-12 AU/day (test fixture)
// Notes:    sums in extended precision, one sine-cosine per term
// Source:   Bretagnon & Francou (1988), A&A 202, 309
SKYVANE_API double *__eval_vsop(double t, double out[6], const vsop_series desc[6][3]);

// The position part of __eval_vsop alone: out = {x, y, z} in AU at t
// (Julian centuries TT), identical to __eval_vsop's; returns out.
SKYVANE_API double *__eval_vsop2(double t, double out[3], const vsop_series desc[6][3]);

}  // extern "C"
