#include "events/moonnode.hpp"

#include <cstdint>
#include <iterator>

#include "series/eval.hpp"
#include "numeric/horner.hpp"
#include "series/mean_arguments.hpp"
#include "series/polyarg.hpp"
#include "series/sincos_ext.hpp"

namespace {

using skyvane::series_detail::sin_ext;

// Mean ascending node of draconic month x (Julian centuries TT): cycle 0 at
// JD 2451565.16183, 27.212220817 days per month; the descending node at x + 0.5.
constexpr double mean_node[5] = {
    0.00055200080095885, 0.00074503000182457, 3.909020711689e-15, 2.4272261287213e-22, -7.3858339047961e-28,
};

// Rows of the multiple-angle tables: D, M', M (with the factor E).
constexpr int row_d = 0, row_mp = 1, row_m = 2;
constexpr int rows = 3;

// Multipliers of (D, M', M); amp[0] the time sine amplitude, unit 1e-10 Julian century.
constexpr double term_unit = 1e-10;

constexpr eval_term node_terms[] = {
    {{0, 1, 0}, {-129254}},  // 0 M'
    {{2, 0, 0}, {-45147}},   // 1 2D
    {{2, -1, 0}, {-23765}},  // 2 2D - M'
    {{2, 1, 0}, {2300}},     // 3 2D + M'
    {{2, 0, -1}, {-2272}},   // 4 2D - M
    {{2, -1, -1}, {-1068}},  // 5 2D - M' - M
    {{0, 2, 0}, {931}},      // 6 2M'
    {{2, -2, 0}, {-849}},    // 7 2D - 2M'
    {{2, 0, 1}, {821}},      // 8 2D + M
    {{0, -1, 1}, {767}},     // 9 -M' + M
    {{0, 0, 1}, {712}},      // 10 M
    {{4, 0, 0}, {684}},      // 11 4D
    {{1, 0, 0}, {657}},      // 12 D
    {{0, 1, 1}, {602}},      // 13 M' + M
    {{4, -1, 0}, {383}},     // 14 4D - M'
    {{2, -1, 1}, {137}},     // 15 2D - M' + M
    {{2, 1, -1}, {110}},     // 16 2D + M' - M
    {{2, 0, -2}, {-82}},     // 17 2D - 2M
    {{4, 0, -1}, {82}},      // 18 4D - M
};

static_assert(std::size(node_terms) == 19);

double node_time(double x) {
  const double T = static_cast<double>(skyvane::horner(mean_node, x));
  polyarg(static_cast<double>(d_moon(T)), row_d, 4);
  polyarg(static_cast<double>(m_moon(T)), row_mp, 2);
  polyarg2(static_cast<double>(m_sun(T)), static_cast<double>(e_sun(T)), row_m, 2);
  const long double omega = k_moon(T);
  const long double tl = T;

  // Meeus' V = 299.75 + 132.85 T - 0.009173 T^2 degrees and
  // P = Omega + 272.75 - 2.3 T degrees, in radians.
  const long double v = 5.231624 + (2.31867 - 0.0001601 * tl) * tl;
  const long double p = omega + 4.760386 - 0.04014 * tl;
  // 0.0017 and 0.0003 days in centuries.
  const long double t = tl + 4.6543e-08 * sin_ext(omega) + 8.214e-09 * (sin_ext(v) + sin_ext(p));

  double out[1] = {static_cast<double>(t)};
  __eval2(static_cast<int>(std::size(node_terms)), rows, node_terms, out, term_unit);
  return out[0];
}

}  // namespace

void moonnode(int k, moonnode_rec *out) {
  out->ascending_time = node_time(k);
  out->descending_time = node_time(k + 0.5);
}
