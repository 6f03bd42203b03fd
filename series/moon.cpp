// Complete lunar theory ELP-2000/82B: main problem and all perturbations.
#include "series/moon.hpp"

#include <cmath>
#include <iterator>

#include "numeric/constants.hpp"
#include "numeric/horner.hpp"
#include "series/fast_trig.hpp"
#include "series/generated/elp2000.hpp"
#include "series/position.hpp"
#include "series/vsop_fk5.hpp"

namespace {

// Radians per arcsecond in extended precision (pi / 648000 to 64 bits), not
// the double radsec: the mean arguments reach 1.7e9" per century, and the
// complete theory keeps their last bits.
constexpr long double arcsec = 3.14159265358979323846264338327950288L / 648000.0L;

// Mean arguments of ELP 2000-85, mean equinox of date, arcseconds t^0..t^4.
constexpr long double w1_arcsec[5] = {785939.95571L, 1732564372.83264L, -4.7763L, 0.006681L, -0.00005522L};
constexpr long double d_arcsec[5] = {1072260.73512L, 1602961601.46024L, -5.8681L, 0.006595L, -0.00003184L};
constexpr long double lp_arcsec[5] = {-8895.20694L, 129596581.0475L, -0.5529L, 0.000147L, 0.00000015L};
constexpr long double l_arcsec[5] = {485868.28096L, 1717915923.47284L, 32.3893L, 0.051651L, -0.0002447L};
constexpr long double f_arcsec[5] = {335779.55755L, 1739527263.09824L, -12.2505L, -0.001021L, 0.00000417L};

// A mean argument of the arcsecond coefficients above, in radians.
long double mean_argument(const long double (&c)[5], long double t) { return skyvane::horner(c, t) * arcsec; }

// The argument reduced to one turn: the multiples of the main problem then
// combine in double without losing the fraction of thousands of radians.
double turn(long double x) { return static_cast<double>(std::fmod(x, _twopil)); }

// The kernel's range holds every argument for |t| <= 10 (the largest frequency
// is 57,362 rad per century); further out the library cosine takes over.
constexpr double kernel_t_limit = 10.0;

// Sum of amp cos(phase + freq t) over a perturbation series: the arguments
// of a block in double first, then their cosines (a loop that vectorises),
// the sum in extended precision in table order.
long double pert_sum(const moon_pert_series &s, double t) {
  constexpr int block = 256;
  double x[block];
  double v[block];
  long double sum = 0.0L;
  const bool kernel = std::fabs(t) <= kernel_t_limit;
  for (int i0 = 0; i0 < s.count; i0 += block) {
    const int n = s.count - i0 < block ? s.count - i0 : block;
    const moon_pert_term *p = s.terms + i0;
    for (int i = 0; i < n; ++i) x[i] = static_cast<double>(p[i].phase) + static_cast<double>(p[i].freq) * t;
    if (kernel) {
      for (int i = 0; i < n; ++i) v[i] = skyvane::series_detail::cos_kernel(x[i]);
    } else {
      for (int i = 0; i < n; ++i) v[i] = std::cos(x[i]);
    }
    for (int i = 0; i < n; ++i) sum += p[i].amp * v[i];
  }
  return sum;
}

// Sine and cosine of every main-problem argument, then the three series in
// record order. The arguments stay below 200 rad, well inside the kernel's
// range.
void main_problem(double d, double lp, double l, double f, double out[3]) {
  namespace sd = skyvane::series_detail;
  constexpr int n_lon_dist = static_cast<int>(std::size(elp2000::main_lon_dist));
  constexpr int n_lat = static_cast<int>(std::size(elp2000::main_lat));
  double th[n_lon_dist];
  double s[n_lon_dist];
  double c[n_lon_dist];
  for (int i = 0; i < n_lon_dist; ++i) {
    const moon_main_term &m = elp2000::main_lon_dist[i];
    th[i] = m.d * d + m.lp * lp + m.l * l + m.f * f;
  }
  for (int i = 0; i < n_lon_dist; ++i) {
    const sd::SinCosD sc = sd::sincos_reduced(sd::reduce_double(th[i]));
    s[i] = sc.sin;
    c[i] = sc.cos;
  }
  for (int i = 0; i < n_lon_dist; ++i) {
    out[0] += elp2000::main_lon_dist[i].dist * c[i];
    out[1] += elp2000::main_lon_dist[i].lon * s[i];
  }
  for (int i = 0; i < n_lat; ++i) {
    const moon_lat_term &m = elp2000::main_lat[i];
    th[i] = m.d * d + m.lp * lp + m.l * l + m.f * f;
  }
  for (int i = 0; i < n_lat; ++i) s[i] = sd::sincos_reduced(sd::reduce_double(th[i])).sin;
  for (int i = 0; i < n_lat; ++i) out[2] += elp2000::main_lat[i].lat * s[i];
}

}  // namespace

double *__moon(double t, double out[3]) {
  const long double tl = t;
  const double d = turn(mean_argument(d_arcsec, tl));
  const double lp = turn(mean_argument(lp_arcsec, tl));
  const double l = turn(mean_argument(l_arcsec, tl));
  const double f = turn(mean_argument(f_arcsec, tl));

  out[0] = elp2000::distance0_m;
  out[1] = static_cast<double>(mean_argument(w1_arcsec, tl));
  out[2] = 0.0;
  main_problem(d, lp, l, f, out);
  double tp = 1.0;
  for (const auto &power : elp2000::pert) {
    for (int c = 0; c < 3; ++c) out[c] += static_cast<double>(pert_sum(power[c], t) * tp);
    tp *= t;
  }
  out[0] *= skyvane::au_per_m;
  return out;
}

double *_moon(double t, double out[3]) { return __vsop_fk5(t, __moon(t, out)); }

double *moonpos(double t, double out[3]) { return position(-1, t, out); }
