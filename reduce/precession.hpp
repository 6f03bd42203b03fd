// IAU 1976 precession: equatorial and ecliptic angles and their matrix.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// IAU 1976 equatorial precession angles.
// Given:    t0, dt  from the equinox of epoch t0 over dt (to t0 + dt),
//                   Julian centuries TT
// Returned: out     prec_angles {zeta, cos, sin, z, cos, sin, theta, cos, sin}
//                   (radians)
// Source:   Lieske et al. (1977), A&A 58, 1; Meeus, Astronomical Algorithms,
//           eq. 21.2
SKYVANE_API double *prec_equ(double t0, double dt, double out[9]);

// prec_equ(0, t): from J2000.0 to the equinox of t.
// Accuracy: with precmat vs ERFA eraPmat76 1800-2200: 1.1e-16 per element
SKYVANE_API double *prec_equ_j2000(double t, double out[9]);

// IAU 1976 ecliptic precession angles.
// Given:    t0, dt  from the ecliptic and equinox of epoch t0 to those of
//                   t0 + dt, Julian centuries TT
// Returned: out     prec_angles {90 deg - Pi, p + Pi - 90 deg, eta, each with
//                   cos and sin}
// Source:   Lieske et al. (1977); Meeus, Astronomical Algorithms, eq. 21.5
SKYVANE_API double *prec_ecl(double t0, double dt, double out[9]);

// prec_ecl(0, t): from the ecliptic of J2000.0 to that of t.
SKYVANE_API double *prec_ecl_j2000(double t, double out[9]);

// Rotation matrix R3(-angle2) R2(angle3) R3(-angle1) from either set of
// prec_angles; applied as m * v it goes from the starting to the final
// equinox. Uses only the stored cosines and sines.
SKYVANE_API double *precmat(const double a[9], double m[9]);
}
