// IAU 1980 nutation and the nutation matrix.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// IAU 1980 nutation in obliquity and in longitude.
// Given:    fund  fund_args filled by lunisol
// Returned: out   {deps, dpsi} (radians)
// Accuracy: complete 106-term series with the 15 secular terms; vs ERFA
//           eraNut80 1800-2200: 1.5e-5"
// Notes:    uses rows 0 to 4 of the multiple-angle tables as scratch
// Source:   Seidelmann (1982), Celest. Mech. 27, 79; Explanatory Supplement
//           (1992) table 3.222.1
SKYVANE_API void nutation(const double fund[10], double out[2]);

// Nutation matrix R1(-eps) R3(-dpsi) R1(eps0).
// Given:    blk  the ten-double nutation block {eps0, cos, sin, eps, cos, sin,
//                deps, dpsi, cos dpsi, sin dpsi}; only the six cosines and
//                sines are read
// Returned: m    (true equator) = m * (mean equator)
// Accuracy: vs ERFA eraNumat: 2e-16 per element
// Source:   Explanatory Supplement (1992), eq. 3.222-3
SKYVANE_API void nutmat(const double blk[10], double m[9]);
}
