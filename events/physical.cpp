#include "events/physical.hpp"

#include <algorithm>
#include <cmath>

#include "events/rotation_model.hpp"
#include "numeric/vectors.hpp"
#include "reduce/date_context.hpp"

namespace {

constexpr int saturn = 8;
constexpr int last_tabled = 12;

// asin x formed as atan2(x, sqrt(1 - x^2)): NaN for |x| > 1.
long double arcsin(long double x) { return std::atan2(x, std::sqrt(1 - x * x)); }

// The angle whose cosine is c, as atan2(sqrt(1 - c^2), c). c comes from the
// law of cosines of three distances; rounding can carry it just beyond +-1 in
// a straight line of Sun, Earth and body, so it is held in [-1, 1].
long double angle_of_cosine(long double c) { return std::atan2(std::sqrt(1 - c * c), c); }

long double clamp_cosine(long double c) { return std::clamp(c, -1.0L, 1.0L); }

long double length(const double v[3]) {
  const long double x = v[0], y = v[1], z = v[2];
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

void physical(physical_rec *p) {
  const date_context &ctx = *fun;
  if (static_cast<unsigned>(p->object) <= last_tabled) p->radius = shape[p->object][0];

  for (int k = 0; k < 3; ++k)
    p->geo_ecl[k] = static_cast<double>(static_cast<long double>(p->helio[k]) + ctx.sun_ecl[k]);
  const long double gx = p->geo_ecl[0], gy = p->geo_ecl[1], gz = p->geo_ecl[2];
  skyvane::ecl_to_equ(p->geo_ecl, p->geo_equ, ctx.cos_eps0, ctx.sin_eps0);

  const long double r = length(p->helio), delta = length(p->geo_ecl);
  p->r = static_cast<double>(r);
  p->delta = static_cast<double>(delta);
  p->parallax = static_cast<double>(arcsin(shape[0][0] / delta));
  const long double semi = arcsin(p->radius / delta);
  p->semi = static_cast<double>(semi);
  p->polar_semi = p->semi;

  // Phase angle at the body and elongation at the Earth from the triangle
  // Sun-Earth-body (Meeus, Astronomical Algorithms, 2nd ed., eqs. 41.2, 48.2).
  const long double sun_dist = ctx.sun_sph[0];
  const long double cos_i = clamp_cosine((r * r + delta * delta - sun_dist * sun_dist) / (2 * r * delta));
  p->phase = static_cast<double>(std::clamp(0.5L * cos_i + 0.5L, 0.0L, 1.0L));
  p->defect = static_cast<double>(semi * (1 - cos_i));
  p->phase_angle = static_cast<double>(angle_of_cosine(cos_i));
  const long double cos_psi = clamp_cosine((sun_dist * sun_dist + delta * delta - r * r) / (2 * sun_dist * delta));
  p->elong = static_cast<double>(angle_of_cosine(cos_psi));

  // Position angle of the bright limb: eq. 48.5 of Meeus with the
  // distances left in numerator and denominator.
  const long double X = p->geo_equ[0], Y = p->geo_equ[1], Z = p->geo_equ[2];
  const long double xs = ctx.sun_equ[0], ys = ctx.sun_equ[1], zs = ctx.sun_equ[2];
  p->limb_pa = static_cast<double>(std::atan2(delta * (ys * X - xs * Y), zs * (X * X + Y * Y) - Z * (xs * X + ys * Y)));

  if (p->object == saturn) {
    // Saturnicentric latitude of the Earth referred to the ring plane (the
    // equator); the apparent polar radius of the globe follows it.
    rotation_model m;
    rot_saturn(ctx.fund[0], &m);
    const long double l0 = m.pole_lon, b0 = m.pole_lat;
    const long double sin_b =
        std::fabs(std::cos(b0) * (std::cos(l0) * gx + std::sin(l0) * gy) + std::sin(b0) * gz) / delta;
    p->slope = static_cast<double>(sin_b);
    p->polar_semi = static_cast<double>(semi * std::sqrt(m.axis2 + (1 - m.axis2) * sin_b * sin_b));
  }
  magnitude(p);
}
