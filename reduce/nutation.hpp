// IAU 1980 nutation and the nutation matrix.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Nutation in obliquity and in longitude from the fund_args of a date.
// fund: fund_args filled by lunisol. Result: out[0] = deps, out[1] = dpsi
// (radians). Uses rows 0 to 4 of the multiple-angle tables as scratch.
// Complete 106-term series with the 15 secular terms; vs ERFA eraNut80
// 1800-2200: 1.5e-5".
// Source: Seidelmann (1982), Celest. Mech. 27, 79; Explanatory Supplement
// (1992) table 3.222.1.
SKYVANE_API void nutation(const double fund[10], double out[2]);

// Nutation matrix R1(-eps) R3(-dpsi) R1(eps0) from the ten-double nutation
// block {eps0, cos, sin, eps, cos, sin, deps, dpsi, cos dpsi, sin dpsi}; only
// the six cosines and sines are read. (true equator) = m * (mean equator).
// vs ERFA eraNumat: 2e-16 per element.
// Source: Explanatory Supplement (1992), eq. 3.222-3.
SKYVANE_API void nutmat(const double blk[10], double m[9]);
}
