// Correction of VSOP87 results into the FK5 system: the correction of a
// spherical position of date and the two fixed rotations from the VSOP87 frame
// of J2000 into the FK5 ecliptic and the FK5 equator of J2000.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// FK5 correction of a VSOP87-type spherical position of date, converted to
// rectangular form in place.
// Given:    t  Julian centuries TT from J2000.0
//           v  {R, L, B} (AU or any length unit, rad, rad), heliocentric or
//              geocentric, ecliptic and equinox of date
// Returned: v  {x, y, z} in the FK5 ecliptic and equinox of date; the
//              function returns v
// Notes:    with L' = L - (p1 t + p2 t^2 - p3 t^3): L += -0.09033" + 0.03916"
//           (cos L' + sin L') tan B, B += 0.03916" (cos L' - sin L')
// Source:   Bretagnon & Francou, A&A 202, 309 (1988); Meeus, Astronomical
//           Algorithms, 2nd ed., eq. 32.3
SKYVANE_API double *__vsop_fk5(double t, double v[3]);

// Rotates the position v[0..2] and the velocity v[3..5] of a state vector in
// place from the VSOP87 ecliptic and equinox of J2000 into the FK5 ecliptic
// and equinox of J2000; returns v. Orthogonal to about 1e-12.
SKYVANE_API double *__vsop_fk5_ecl_j2000(double v[6]);

// As __vsop_fk5_ecl_j2000, into the FK5 equator and equinox of J2000 with the
// rotation published with VSOP87 (Bretagnon & Francou, notice of VI/81).
SKYVANE_API double *__vsop_fk5_equ_j2000(double v[6]);

}  // extern "C"
