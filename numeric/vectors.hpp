// Vector copy, clearing, rotation and conversion between rectangular and
// spherical form. Every function reads all its inputs before it writes, so
// out may be the input array.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Spherical {r, lon, lat} to rectangular {x, y, z}. Error code 6688.
SKYVANE_API double *cart(const double v[3], double out[3]);
// Rectangular to spherical: lon = atan2(y, x) in (-pi, pi], not reduced to
// one turn; lat = atan2(z, sqrt(x^2 + y^2)). Error code 6692.
SKYVANE_API double *spheric(const double v[3], double out[3]);
// Unit vector v/|v| (1/|v| formed once). Error code 9236.
SKYVANE_API double *univec(const double v[3], double out[3]);
// Copies the three doubles of v to out.
SKYVANE_API double *dupvec(const double v[3], double out[3]);
// Sets nbytes/4 32-bit words at p to zero (a remainder of 1 to 3 bytes is left
// alone); returns p.
SKYVANE_API void *zeros(void *p, unsigned nbytes);
// out = M v (row-major m, each row summed left to right).
SKYVANE_API double *_rotate3(const double v[3], const double m[9], double out[3]);
// out = M^T v.
SKYVANE_API double *_irotate3(const double v[3], const double m[9], double out[3]);
}

namespace skyvane {

// Turns the frame about the x axis by the angle of cosine c and sine s:
// y' = y c + z s, z' = z c - y s in extended precision, x kept; out may be in.
inline void rotate_x(const double in[3], double out[3], long double c, long double s) {
  const long double y = in[1], z = in[2];
  out[0] = in[0];
  out[1] = static_cast<double>(y * c + z * s);
  out[2] = static_cast<double>(z * c - y * s);
}

// Equator to ecliptic and ecliptic to equator for the obliquity of cosine c
// and sine s; out may be in.
inline void equ_to_ecl(const double in[3], double out[3], long double c, long double s) { rotate_x(in, out, c, s); }
inline void ecl_to_equ(const double in[3], double out[3], long double c, long double s) { rotate_x(in, out, c, -s); }

}  // namespace skyvane
