#include "reduce/lunisol.hpp"

#include <cmath>

#include "numeric/constants.hpp"
#include "numeric/horner.hpp"
#include "series/mean_arguments.hpp"

namespace {

// Cubic polynomial in t (degrees), brought to -180..+180 by the IEEE
// remainder and returned in radians.
double reduced_rad(double t, const long double (&c)[4]) {
  return static_cast<double>(std::remainder(skyvane::horner(c, t), 360.0L) * _radian);
}

}  // namespace

double *lunisol(double t, double out[10]) {
  out[0] = t;
  out[1] = static_cast<double>(m_sun(t));
  // IAU 1980 fundamental arguments l, D, F, Omega (degrees, t^0..t^3). The
  // node's quadratic coefficient 0.00207833 is the one of the lunar mean
  // arguments, not the IAU's 0.00207083.
  out[2] = reduced_rad(t, {134.9629814L, 477198.8673981L, 0.0086972L, 1.7778e-05L});
  out[3] = reduced_rad(t, {297.8503631L, 445267.11148L, -0.0019142L, 5.278e-06L});
  out[4] = reduced_rad(t, {93.2719103L, 483202.0175381L, -0.0036825L, 3.056e-06L});
  out[5] = reduced_rad(t, {125.0445222L, -1934.1362608L, 0.00207833L, 2.222e-06L});
  // The Sun's mean longitude in its low-precision form.
  out[6] = reduced_rad(t, {280.46645L, 36000.76983L, 0.0003032L, 0.0L});
  out[7] = out[4] + out[6];
  out[8] = out[6] - out[1] - _pi;
  // The eccentricity of the Earth's orbit.
  constexpr long double eccentricity[] = {0.016708617L, -4.2037e-05L, -1.236e-07L};
  out[9] = static_cast<double>(skyvane::horner(eccentricity, t));
  return out;
}
