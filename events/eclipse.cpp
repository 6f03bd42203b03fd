#include "events/eclipse.hpp"

#include <cmath>
#include <iterator>

#include "events/moonphase.hpp"
#include "series/mean_arguments.hpp"
#include "series/peval.hpp"
#include "series/polyarg.hpp"

namespace {

// Rows of the multiple-angle tables.
constexpr int row_mmoon = 0;  // M', up to 3
constexpr int row_msun = 1;   // M with factor E, up to 2
constexpr int row_f1 = 2;     // F1, up to 2

// Multipliers of (M', M, F1) and the sine amplitudes of the correction of the
// instant (unit 1e-10 Julian centuries; Meeus' days, eq. 54.1 for the new
// moon, in the comment).
constexpr peval_comb combs[] = {
    {{1, 0, 0}},   // M'          -0.4075
    {{0, 1, 0}},   // M            0.1721
    {{2, 0, 0}},   // 2M'          0.0161
    {{0, 0, 2}},   // 2F1         -0.0097
    {{1, -1, 0}},  // M' - M       0.0073
    {{1, 1, 0}},   // M' + M      -0.0050
    {{1, 0, -2}},  // M' - 2F1    -0.0023
    {{0, 2, 0}},   // 2M           0.0021
    {{1, 0, 2}},   // M' + 2F1     0.0012
    {{2, 1, 0}},   // 2M' + M      0.0006
    {{3, 0, 0}},   // 3M'         -0.0004
    {{0, 1, 2}},   // M + 2F1     -0.0003
    {{0, 1, -2}},  // M - 2F1     -0.0002
    {{2, -1, 0}},  // 2M' - M     -0.0002
};
constexpr int solar_amp[] = {-111567, 47118, 4408, -2656, 1999, -1369, -630, 575, 329, 164, -110, -82, -55, -55};
static_assert(std::size(solar_amp) == std::size(combs));
constexpr int ncomb = static_cast<int>(std::size(combs));
constexpr double amp_unit = 1e-10;
// The full moon's M' and M terms, -0.4065 and 0.1727 days: the new moon's
// plus 0.0010 and 0.0006 days.
constexpr int lunar_amp_mmoon = 274, lunar_amp_msun = 164;
// The terms in A1 = 299.77 deg + 0.107408 deg k (here in t from J2000:
// 5.23165 rad + 2.318633 rad per century) and in Omega: 0.0003 and -0.0002
// days.
constexpr double a1_c0 = 5.23165, a1_c1 = 2.318633;
constexpr int amp_a1 = 82, amp_node = -55;

// Beyond |sin F| = 0.36 no eclipse is possible (Meeus, ch. 54).
constexpr double sin_f_limit = 0.36;
// F1 = F - 0.02665 deg sin Omega.
constexpr double f1_node = 0.00046513;

// Indexes of the pairs {cos, sin} of the combinations above in the result of
// __peval (E and E^2 included for the terms in M).
constexpr int mm = 0, m = 2, mm2 = 4, f1_2 = 6, mm_minus_m = 8, mm_plus_m = 10, m2 = 14;

// The Moon's motion relative to the shadow, Earth radii per Julian century:
// Meeus' 0.5458 + 0.0400 cos M' per hour times 876600 hours.
constexpr double motion_c0 = 478448;
constexpr double motion_c1 = 35064;

// Limits of the fundamental plane, Earth equatorial radii.
constexpr double central_limit = 0.9972;
constexpr double solar_penumbra = 1.5433;
constexpr double lunar_penumbra = 1.5573;
constexpr double lunar_umbra = 1.0128;
constexpr double lunar_total = 0.4678;
constexpr double lunar_mag_factor = 1.834861;  // 1 / 0.5450

// Type of a solar eclipse whose magnitude is positive: 2 partial, 3 total,
// 4 annular, 5 annular-total, plus 16 when the shadow axis misses the Earth.
int32_t solar_type(double gamma, double u) {
  double g = std::fabs(gamma);
  int32_t non_central = 0;
  if (g > central_limit) {
    if (!(g < central_limit + std::fabs(u))) return 2;
    non_central = 16;
  }
  if (u <= 0) return 3 + non_central;
  // Beyond |gamma| = 1 the axis misses the Earth and an umbral cone that
  // reaches the Earth at all is annular there.
  if (g >= 1 || 0.00464 * std::sqrt(1 - gamma * gamma) <= u) return 4 + non_central;
  return 5 + non_central;
}

// The arguments of one syzygy at its mean instant t.
struct syzygy {
  double t, node;
  double pr[2 * ncomb];  // {cos, sin} of each combination
  double cos_f1, sin_f1;
};

syzygy arguments(double t, double f) {
  syzygy z;
  z.t = t;
  z.node = static_cast<double>(k_moon(t));
  const double f1 = f - f1_node * std::sin(z.node);
  const double ecc = static_cast<double>(e_sun(t));
  polyarg(static_cast<double>(m_moon(t)), row_mmoon, 3);
  polyarg2(static_cast<double>(m_sun(t)), ecc, row_msun, 2);
  polyarg(f1, row_f1, 2);
  __peval(ncomb, 3, combs, z.pr);
  z.cos_f1 = mc[row_f1][1];
  z.sin_f1 = ms[row_f1][1];
  return z;
}

// The instant of greatest eclipse: the mean instant plus the periodic terms.
double greatest_eclipse(const syzygy &z, bool lunar) {
  const double *pr = z.pr;
  const double a1 = a1_c0 + a1_c1 * z.t;
  long double s = amp_a1 * std::sin(a1) + amp_node * std::sin(z.node);
  if (lunar) s += lunar_amp_mmoon * pr[mm + 1] + lunar_amp_msun * pr[m + 1];
  for (int j = 0; j < ncomb; ++j) s += solar_amp[j] * static_cast<long double>(pr[2 * j + 1]);
  return static_cast<double>(z.t + s * amp_unit);
}

// The shadow geometry at greatest eclipse: gamma, the least distance of the
// shadow axis from the Earth's centre, u, the umbral radius on the
// fundamental plane (both Earth radii; Meeus' P, Q, W, gamma and u), and the
// Moon's speed relative to the shadow.
struct shadow {
  double gamma, u, n;
};

shadow shadow_geometry(const syzygy &z) {
  const double *pr = z.pr;
  const double p = 0.207 * pr[m + 1] + 0.0024 * pr[m2 + 1] - 0.0392 * pr[mm + 1] + 0.0116 * pr[mm2 + 1] -
                   0.0073 * pr[mm_plus_m + 1] + 0.0067 * pr[mm_minus_m + 1] + 0.0118 * pr[f1_2 + 1];
  const double q =
      5.2207 - 0.0048 * pr[m] + 0.002 * pr[m2] - 0.3299 * pr[mm] - 0.006 * pr[mm_plus_m] + 0.0041 * pr[mm_minus_m];
  const double w = std::fabs(z.cos_f1);
  const double gamma = (p * z.cos_f1 + q * z.sin_f1) * (1 - 0.0048 * w);
  const double u = 0.0059 + 0.0046 * pr[m] - 0.0182 * pr[mm] + 0.0004 * pr[mm2] - 0.0005 * pr[mm_plus_m];
  return {gamma, u, motion_c0 + motion_c1 * pr[mm]};
}

// Magnitude and type of a solar eclipse; the semidurations of the partial and
// the central phase are the times the shadow axis takes from the penumbra's
// (or the central zone's) edge to gamma on the fundamental plane.
void solar_case(const shadow &sh, eclipse_rec *e) {
  const double g = std::fabs(sh.gamma), g2 = sh.gamma * sh.gamma, u = sh.u;
  e->mag = (solar_penumbra + u - g) / (0.5461 + 2 * u);
  if (!(e->mag > 0)) return;
  e->type = solar_type(sh.gamma, u);
  e->par_semi = std::sqrt((solar_penumbra + u) * (solar_penumbra + u) - g2) / sh.n;
  if (e->type != 2) {
    double edge = central_limit + std::fabs(u);
    e->tot_semi = std::sqrt(edge * edge - g2) / sh.n;
  }
}

// Magnitudes, type and semidurations of a lunar eclipse (Meeus' penumbral
// and umbral radii 1.5573 + u, 1.0128 - u and 0.4678 - u).
void lunar_case(const shadow &sh, eclipse_rec *e) {
  const double g = std::fabs(sh.gamma), g2 = sh.gamma * sh.gamma, u = sh.u;
  e->pen_mag = (lunar_penumbra + u - g) * lunar_mag_factor;
  if (!(e->pen_mag > 0)) return;
  e->pen_semi = std::sqrt((lunar_penumbra + u) * (lunar_penumbra + u) - g2) / sh.n;
  e->mag = (lunar_umbra - u - g) * lunar_mag_factor;
  e->type = 1;
  if (!(e->mag > 0)) return;
  e->par_semi = std::sqrt((lunar_umbra - u) * (lunar_umbra - u) - g2) / sh.n;
  e->type = 2;
  if (!(e->mag > 1)) return;
  e->tot_semi = std::sqrt((lunar_total - u) * (lunar_total - u) - g2) / sh.n;
  e->type = 3;
}

}  // namespace

extern "C" void eclipse(int k, eclipse_rec *e) {
  e->type = 0;
  const bool lunar = e->kind == 1;
  const double t = skyvane::mean_phase_time(k + 0.5 * e->kind);
  const double f = static_cast<double>(f_moon(t));
  if (std::fabs(std::sin(f)) > sin_f_limit) {
    e->gamma = std::fabs(std::sin(f));
    return;
  }
  const syzygy z = arguments(t, f);
  e->max_time = greatest_eclipse(z, lunar);
  const shadow sh = shadow_geometry(z);
  e->gamma = sh.gamma;
  e->u = sh.u;
  if (!std::isfinite(sh.gamma) || !std::isfinite(sh.u)) return;
  if (lunar) lunar_case(sh, e);
  else solar_case(sh, e);
}
