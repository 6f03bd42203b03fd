#include "reduce/diurnal.hpp"

#include <cmath>

#include "reduce/date_context.hpp"

namespace {

// The Earth's rotation rate times one AU over c: times a distance in AU it
// gives a rotational speed in units of c.
constexpr long double rotation_au_over_c = 0.036388006823088695;

// k = |src| times the rate, negated to remove the correction.
long double factor(const double src[3], int inverse) {
  const long double x = src[0], y = src[1], z = src[2];
  const long double k = std::sqrt(x * x + y * y + z * z) * rotation_au_over_c;
  return inverse != 0 ? -k : k;
}

}  // namespace

double *diurnal_equ(const double src[3], double dst[3], int inverse) {
  const long double k = factor(src, inverse);
  const long double rx = fun->obs_equ[0], ry = fun->obs_equ[1];
  const double z = src[2];
  dst[0] = static_cast<double>(src[0] - k * ry);
  dst[1] = static_cast<double>(src[1] + k * rx);
  dst[2] = z;
  return dst;
}

double *diurnal_ecl(const double src[3], double dst[3], int inverse) {
  // The velocity (-rho.y, rho.x, 0) of the equator turned into the ecliptic.
  const long double k = factor(src, inverse);
  const long double rx = fun->obs_equ[0], ry = fun->obs_equ[1];
  const long double x = src[0], y = src[1], z = src[2];
  dst[0] = static_cast<double>(x - k * ry);
  dst[1] = static_cast<double>(y + k * rx * fun->cos_eps);
  dst[2] = static_cast<double>(z - k * rx * fun->sin_eps);
  return dst;
}
