// Rectangular series sets of terms A cos(B + C tau), tau = t / 10 in Julian millennia.
#pragma once

#include "numeric/export.hpp"
#include "series/series_terms.hpp"

extern "C" {

// Position and velocity of a series set desc[power 0..5][x, y, z] at t
// (Julian centuries TT from J2000.0): out = {x, y, z} in AU and {vx, vy, vz}
// in AU per day (the analytic time derivative of the series). Returns out.
SKYVANE_API double *__eval_vsop(double t, double out[6], const vsop_series desc[6][3]);

// The position part of __eval_vsop alone: out = {x, y, z} in AU. Returns out.
SKYVANE_API double *__eval_vsop2(double t, double out[3], const vsop_series desc[6][3]);

}  // extern "C"
