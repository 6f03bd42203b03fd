/*
 * Vector helpers on arrays of three doubles, computed in extended precision and narrowed on
 * storing. The inputs are read in full before out is written, so out may be the same array as v.
 * The conversions and univec end with the status test under their own codes; the copy, the
 * clearing and the rotations make no such test.
 */
#include "numeric/vectors.hpp"

#include <cmath>
#include <cstring>

#include "numeric/matherr.hpp"

using skyvane::check_fp_status;

extern "C" {

// v is {radius, longitude, latitude} in radians: {2, 0, 0} gives {2, 0, 0}.
double *cart(const double v[3], double out[3]) {
  const long double r = v[0], lon = v[1], lat = v[2];
  const long double rc = r * std::cos(lat);
  const long double x = rc * std::cos(lon), y = rc * std::sin(lon), z = r * std::sin(lat);
  out[0] = static_cast<double>(x);
  out[1] = static_cast<double>(y);
  out[2] = static_cast<double>(z);
  // Tested after the stores, so an overflow in narrowing to double is reported too.
  check_fp_status(6688);
  return out;
}

// The inverse order of cart: longitude comes out in -pi..pi, latitude in -pi/2..pi/2.
double *spheric(const double v[3], double out[3]) {
  const long double x = v[0], y = v[1], z = v[2];
  const long double rho2 = x * x + y * y;
  const long double r = std::sqrt(rho2 + z * z);
  const long double lon = std::atan2(y, x);
  const long double lat = std::atan2(z, std::sqrt(rho2));
  out[0] = static_cast<double>(r);
  out[1] = static_cast<double>(lon);
  out[2] = static_cast<double>(lat);
  check_fp_status(6692);
  return out;
}

// A zero vector makes inv infinite and each component NaN, which the status test reports.
double *univec(const double v[3], double out[3]) {
  const long double x = v[0], y = v[1], z = v[2];
  const long double inv = 1.0L / std::sqrt(x * x + y * y + z * z);
  out[0] = static_cast<double>(x * inv);
  out[1] = static_cast<double>(y * inv);
  out[2] = static_cast<double>(z * inv);
  check_fp_status(9236);
  return out;
}

double *dupvec(const double v[3], double out[3]) {
  std::memmove(out, v, 3 * sizeof(double));
  return out;
}

// Clears whole 4-byte words only: nbytes = 10 zeroes 8 bytes and leaves the last 2.
void *zeros(void *p, unsigned nbytes) {
  std::memset(p, 0, (nbytes / 4u) * 4u);
  return p;
}

// m is stored by rows, so out[0] uses m[0], m[1] and m[2].
double *_rotate3(const double v[3], const double m[9], double out[3]) {
  const long double x = v[0], y = v[1], z = v[2];
  long double r[3];
  for (int i = 0; i < 3; ++i) r[i] = m[3 * i] * x + m[3 * i + 1] * y + m[3 * i + 2] * z;
  for (int i = 0; i < 3; ++i) out[i] = static_cast<double>(r[i]);
  return out;
}

// Multiplies by the transpose of m, which undoes _rotate3 only when m is orthogonal.
double *_irotate3(const double v[3], const double m[9], double out[3]) {
  const long double x = v[0], y = v[1], z = v[2];
  long double r[3];
  for (int i = 0; i < 3; ++i) r[i] = m[i] * x + m[i + 3] * y + m[i + 6] * z;
  for (int i = 0; i < 3; ++i) out[i] = static_cast<double>(r[i]);
  return out;
}
}
