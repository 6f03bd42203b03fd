#include "events/rotation.hpp"

#include <cmath>

#include "numeric/vectors.hpp"
#include "reduce/date_context.hpp"

namespace {

// Aberration of sunlight seen from a body on a mean orbit: angle k (radians,
// 20.49552" (1 - e^2) / sqrt(a)) and the coefficients of the z term, close to
// sin i cos Omega and sin i sin Omega of the orbit.
struct sun_aberration {
  double k;
  double ux, uy;
};

constexpr sun_aberration earth_moon{9.933736214128499e-05, 0, 0};  // 20.4898"
constexpr sun_aberration inner[] = {
    {0.000152953569626265, 0.08108, 0.091101},  // Mercury, 31.5489"
    {0.00011682770376807, 0.013642, 0.05762},   // Venus, 24.0974"
    {7.97961251601e-05, 0.020938, 0.024568},    // Mars, 16.4591"
};
constexpr int mercury = 4, mars = 6, moon = 12;

}  // namespace

void rotation(const double v[3], const rotation_model *m, double out[7]) {
  const long double x = v[0], y = v[1], z = v[2];
  const long double cl = std::cos(static_cast<long double>(m->pole_lon));
  const long double sl = std::sin(static_cast<long double>(m->pole_lon));
  const long double cb = std::cos(static_cast<long double>(m->pole_lat));
  const long double sb = std::sin(static_cast<long double>(m->pole_lat));

  // From the body towards the observer in the body's equatorial frame: x to the
  // ascending node of its equator on the ecliptic, z to its north pole.
  const long double a = x * cl + y * sl;
  const double body[3] = {static_cast<double>(x * sl - y * cl), static_cast<double>(a * sb - z * cb),
                          static_cast<double>(-a * cb - z * sb)};
  double sph[3];
  spheric(body, sph);
  const long double b = body[0], c = body[1], d = body[2];
  const long double r = sph[0];

  // Position angle of the body's pole from the direction of the ecliptic pole,
  // less that of the true celestial pole (longitude 90 deg - dpsi, latitude
  // 90 deg - eps), both measured at the body's place.
  const date_context &ctx = *fun;
  const long double dpsi = ctx.dpsi;
  const long double xy2 = x * x + y * y;
  const long double pa_body = std::atan2(b * r, xy2 * (sb / cb) - a * z);
  const long double pa_pole = std::atan2((x - y * dpsi) * r, xy2 * ctx.cos_eps / ctx.sin_eps - (y + dpsi * x) * z);

  const double body_lon = static_cast<double>(static_cast<long double>(sph[1]) - m->w);
  const double cm1 = m->sense * body_lon;
  out[0] = static_cast<double>(pa_body - pa_pole);
  out[1] = body_lon;
  out[2] = sph[2];
  out[3] = cm1;
  out[4] = cm1 + m->w2;
  out[5] = cm1 + m->w3;
  out[6] = static_cast<double>(std::atan2(d, m->axis2 * std::sqrt(b * b + c * c)));
}

void abersun(int object, double v[3]) {
  const sun_aberration *s = nullptr;
  if (object == 0 || object == moon) s = &earth_moon;
  else if (object >= mercury && object <= mars) s = &inner[object - mercury];
  else return;
  const long double x = v[0], y = v[1], k = s->k;
  v[0] = static_cast<double>(x + k * y);
  v[1] = static_cast<double>(y - k * x);
  if (s != &earth_moon) v[2] = static_cast<double>(v[2] - k * (s->uy * y + s->ux * x));
}
