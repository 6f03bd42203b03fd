#include "reduce/aberration.hpp"

#include <cmath>

#include "reduce/date_context.hpp"
#include "series/position.hpp"

namespace {

// dst = src aberrated by the observer's velocity v (in units of c). R, the
// length of src, is negated to remove the correction.
double *aberrate(const double src[3], double dst[3], const double v[3], int inverse) {
  const long double x = src[0], y = src[1], z = src[2];
  const long double vx = v[0], vy = v[1], vz = v[2];
  long double r = std::sqrt(x * x + y * y + z * z);
  if (inverse != 0) r = -r;
  if (precision != 0 || r == 0) {
    dst[0] = static_cast<double>(x + r * vx);
    dst[1] = static_cast<double>(y + r * vy);
    dst[2] = static_cast<double>(z + r * vz);
    return dst;
  }
  // Relativistic form: p' = (b p + (1 + p.V / (1 + b)) V) / (1 + p.V) for
  // the unit vector p, with b = sqrt(1 - V.V), scaled by R.
  const long double w = x * vx + y * vy + z * vz;
  const long double k = 1 + w / r;
  const long double b = std::sqrt(1 - (vx * vx + vy * vy + vz * vz));
  const long double g = b / k;
  const long double f = (r + w / (1 + b)) / k;
  dst[0] = static_cast<double>(g * x + f * vx);
  dst[1] = static_cast<double>(g * y + f * vy);
  dst[2] = static_cast<double>(g * z + f * vz);
  return dst;
}

}  // namespace

double *annual_ecl(const double src[3], double dst[3], int inverse) {
  return aberrate(src, dst, fun->earth_vecl, inverse);
}

double *annual_equ(const double src[3], double dst[3], int inverse) {
  return aberrate(src, dst, fun->earth_vequ, inverse);
}
