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
// instant (unit 1e-10 Julian centuries; Meeus' days in the comment).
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

}  // namespace

extern "C" void eclipse(int k, eclipse_rec *e) {
  e->type = 0;
  const bool lunar = e->kind == 1;
  const double t = skyvane::mean_phase_time(k + 0.5 * e->kind);
  const double f = static_cast<double>(f_moon(t));
  if (std::fabs(std::sin(f)) > 0.36) {
    e->gamma = std::fabs(std::sin(f));
    return;
  }
  const double node = static_cast<double>(k_moon(t));
  const double f1 = f - 0.00046513 * std::sin(node);
  const double ecc = static_cast<double>(e_sun(t));
  polyarg(static_cast<double>(m_moon(t)), row_mmoon, 3);
  polyarg2(static_cast<double>(m_sun(t)), ecc, row_msun, 2);
  polyarg(f1, row_f1, 2);
  double pr[2 * ncomb];
  __peval(ncomb, 3, combs, pr);

  // Pairs {cos, sin} of the combinations used below (E and E^2 included).
  const double cos_mm = pr[0], sin_mm = pr[1];
  const double ecos_m = pr[2], esin_m = pr[3];
  const double cos_2mm = pr[4], sin_2mm = pr[5];
  const double sin_2f1 = pr[7];
  const double ecos_mm_m = pr[8], esin_mm_m = pr[9];
  const double ecos_mm_p = pr[10], esin_mm_p = pr[11];
  const double e2cos_2m = pr[14], e2sin_2m = pr[15];
  const double cos_f1 = mc[row_f1][1], sin_f1 = ms[row_f1][1];

  const double a1 = 5.23165 + 2.318633 * t;
  long double s = 82 * std::sin(a1) - 55 * std::sin(node);
  if (lunar) s += 274 * sin_mm + 164 * esin_m;
  for (int j = 0; j < ncomb; ++j) s += solar_amp[j] * static_cast<long double>(pr[2 * j + 1]);
  e->max_time = static_cast<double>(t + s * amp_unit);

  const double p = 0.207 * esin_m + 0.0024 * e2sin_2m - 0.0392 * sin_mm + 0.0116 * sin_2mm - 0.0073 * esin_mm_p +
                   0.0067 * esin_mm_m + 0.0118 * sin_2f1;
  const double q =
      5.2207 - 0.0048 * ecos_m + 0.002 * e2cos_2m - 0.3299 * cos_mm - 0.006 * ecos_mm_p + 0.0041 * ecos_mm_m;
  const double w = std::fabs(cos_f1);
  const double gamma = (p * cos_f1 + q * sin_f1) * (1 - 0.0048 * w);
  const double u = 0.0059 + 0.0046 * ecos_m - 0.0182 * cos_mm + 0.0004 * cos_2mm - 0.0005 * ecos_mm_p;
  const double n = motion_c0 + motion_c1 * cos_mm;
  e->gamma = gamma;
  e->u = u;
  if (!std::isfinite(gamma) || !std::isfinite(u)) return;
  const double g = std::fabs(gamma);
  const double g2 = gamma * gamma;

  if (!lunar) {
    e->mag = (solar_penumbra + u - g) / (0.5461 + 2 * u);
    if (!(e->mag > 0)) return;
    e->type = solar_type(gamma, u);
    e->par_semi = std::sqrt((solar_penumbra + u) * (solar_penumbra + u) - g2) / n;
    if (e->type != 2) {
      double edge = central_limit + std::fabs(u);
      e->tot_semi = std::sqrt(edge * edge - g2) / n;
    }
    return;
  }

  e->pen_mag = (lunar_penumbra + u - g) * lunar_mag_factor;
  if (!(e->pen_mag > 0)) return;
  e->pen_semi = std::sqrt((lunar_penumbra + u) * (lunar_penumbra + u) - g2) / n;
  e->mag = (lunar_umbra - u - g) * lunar_mag_factor;
  e->type = 1;
  if (!(e->mag > 0)) return;
  e->par_semi = std::sqrt((lunar_umbra - u) * (lunar_umbra - u) - g2) / n;
  e->type = 2;
  if (!(e->mag > 1)) return;
  e->tot_semi = std::sqrt((lunar_total - u) * (lunar_total - u) - g2) / n;
  e->type = 3;
}
