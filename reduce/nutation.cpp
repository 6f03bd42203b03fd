#include "reduce/nutation.hpp"

#include <cmath>

#include "reduce/generated/nutation_iau1980.hpp"
#include "series/eval.hpp"
#include "series/polyarg.hpp"
#include "series/position.hpp"

namespace {

namespace table = skyvane::nutation_iau1980;

constexpr int count(const auto &terms) { return static_cast<int>(sizeof terms / sizeof terms[0]); }
static_assert(count(table::main_terms) == 106 && count(table::time_terms) == 15,
              "the complete IAU 1980 series: 106 terms, 15 of them with secular parts");

// The short form of the accuracy level 2: the principal term in the node and
// the four largest of the others, in 0.0001" turned into radians. The
// semiannual terms run on twice the Sun's mean longitude (2F - 2D + 2 Omega)
// and twice the Moon's (2F + 2 Omega).
void short_nutation(const double fund[10], double out[2]) {
  const double omega = fund[5], l_sun = fund[6], l_moon = fund[4] + fund[5];
  out[1] = -171996 * table::main_scale * std::sin(omega) - 6.39324e-06 * std::sin(2 * l_sun) -
           1.10247e-06 * std::sin(2 * l_moon) + 9.99686e-07 * std::sin(2 * omega) + 6.91344e-07 * std::sin(fund[1]);
  out[0] = 92025 * table::main_scale * std::cos(omega) + 2.78089e-06 * std::cos(2 * l_sun) +
           4.73663e-07 * std::cos(2 * l_moon) - 4.33908e-07 * std::cos(2 * omega);
}

}  // namespace

void nutation(const double fund[10], double out[2]) {
  if (precision == 2) {
    short_nutation(fund, out);
    return;
  }
  // Rows in the order of the records' multipliers: l, l', F, D, Omega, each to
  // the largest multiple the table uses.
  polyarg(fund[2], 0, 3);
  polyarg(fund[1], 1, 2);
  polyarg(fund[4], 2, 4);
  polyarg(fund[3], 3, 4);
  polyarg(fund[5], 4, 2);
  out[0] = out[1] = 0.0;
  __eval(count(table::main_terms), 5, table::main_terms, out, table::main_scale);
  __eval(count(table::time_terms), 5, table::time_terms, out, fund[0] * table::time_scale);
}

void nutmat(const double blk[10], double m[9]) {
  const long double ce0 = blk[1], se0 = blk[2], ce = blk[4], se = blk[5], cp = blk[8], sp = blk[9];
  m[0] = static_cast<double>(cp);
  m[1] = static_cast<double>(-sp * ce0);
  m[2] = static_cast<double>(-sp * se0);
  m[3] = static_cast<double>(sp * ce);
  m[4] = static_cast<double>(se * se0 + cp * ce * ce0);
  m[5] = static_cast<double>(cp * ce * se0 - se * ce0);
  m[6] = static_cast<double>(sp * se);
  m[7] = static_cast<double>(cp * se * ce0 - ce * se0);
  m[8] = static_cast<double>(ce * ce0 + cp * se * se0);
}
