#include "series/eval_vsop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A small set shaped like the Earth's VSOP87 series: a large slow term, faster
// smaller ones, and terms on the higher powers.
constexpr vsop_term x0[] = {
    {0.99986, 1.75347, 6283.07585}, {0.02506, 4.97, 0.0}, {0.0001, 3.1, 12566.15}, {3e-6, 0.4, 77713.77}};
constexpr vsop_term y0[] = {{0.99989, 0.18265, 6283.07585}, {0.0245, 3.37, 12566.15}};
constexpr vsop_term z0[] = {{2.8e-6, 3.2, 84334.66}};
constexpr vsop_term x1[] = {{0.00056, 1.02, 0.0}, {0.00123, 5.3, 6283.07585}};
constexpr vsop_term y1[] = {{0.00093, 0.0, 0.0}};
constexpr vsop_term z1[] = {{0.00227, 3.41, 6283.07585}};
constexpr vsop_term x2[] = {{2.6e-5, 0.3, 6283.07585}};
constexpr vsop_term z5[] = {{1.2e-9, 2.0, 6283.07585}};

constexpr vsop_series set[6][3] = {
    {{x0, 4}, {y0, 2}, {z0, 1}},
    {{x1, 2}, {y1, 1}, {z1, 1}},
    {{x2, 1}, {nullptr, 0}, {nullptr, 0}},
    {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}},
    {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}},
    {{nullptr, 0}, {nullptr, 0}, {z5, 1}},
};

// Position by a direct sum in the test: sum_p tau^p sum A cos(B + C tau).
double direct_position(double t, int j) {
  const long double tau = t / 10.0L;
  long double r = 0;
  for (int p = 0; p < 6; ++p) {
    for (int i = 0; i < set[p][j].count; ++i) {
      const vsop_term &v = set[p][j].terms[i];
      r += std::pow(tau, p) * v.A * std::cos(v.B + v.C * tau);
    }
  }
  return static_cast<double>(r);
}

TEST(EvalVsop, PositionMatchesDirectSumAndVelocityItsDerivative) {
  const double days_per_century = 36525.0;
  for (double t : {-20.0, -0.73, 0.0, 0.12, 3.0, 10.0}) {
    double out[6];
    EXPECT_EQ(__eval_vsop(t, out, set), out);
    double pos[3];
    EXPECT_EQ(__eval_vsop2(t, pos, set), pos);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(out[j], direct_position(t, j), 1e-15) << "t " << t << " coordinate " << j;
      EXPECT_EQ(pos[j], out[j]) << "t " << t << " coordinate " << j;
      // Central difference over +-0.001 day: truncation error h^2 C^2 / 6 of
      // the velocity, 1e-12 AU/day for the main annual term; rounding 1e-13.
      // The step is taken as the difference of the rounded instants.
      const double h = 0.001 / days_per_century;
      const double t_plus = t + h;
      const double t_minus = t - h;
      const double numeric =
          (direct_position(t_plus, j) - direct_position(t_minus, j)) / ((t_plus - t_minus) * days_per_century);
      EXPECT_NEAR(out[j + 3], numeric, 2e-12) << "t " << t << " coordinate " << j;
    }
  }
}

TEST(EvalVsop, VelocityAtEpochAndEmptySet) {
  // At t = 0 only power 0 (its derivative) and power 1 (its value) count:
  // v = f (sum_power1 A cos B - sum_power0 A C sin B).
  const double f = 2.737850787132101e-6;
  double out[6];
  __eval_vsop(0.0, out, set);
  long double expected = 0;
  for (const vsop_term &v : x1) expected += v.A * std::cos(static_cast<long double>(v.B));
  for (const vsop_term &v : x0) expected -= v.A * v.C * std::sin(static_cast<long double>(v.B));
  EXPECT_NEAR(out[3], static_cast<double>(expected * f), 1e-18);

  const vsop_series empty[6][3] = {};
  for (double &v : out) v = 99.0;
  __eval_vsop(1.5, out, empty);
  for (double v : out) EXPECT_EQ(v, 0.0);
}

// Arguments past the fast reduction's range (3.4e9 rad) go to the library's
// sine and cosine, term by term within a block of ordinary terms; an
// argument between half that range and the range takes the checked path.
// A NaN or infinite date gives NaN.
TEST(EvalVsop, HugeArgumentsAndNonFiniteDates) {
  constexpr vsop_term mixed[] = {
      {0.99986, 1.75347, 6283.07585}, {1e-6, 0.5, 2.0e9}, {2e-6, 1.1, 1.2e9}, {3e-6, 0.4, 77713.77}};
  const vsop_series huge[6][3] = {{{mixed, 4}, {mixed + 1, 3}, {nullptr, 0}}};
  for (double t : {-20.0, 0.7, 20.0}) {
    const long double tau = t / 10.0L;
    double out[6];
    __eval_vsop(t, out, huge);
    for (int j = 0; j < 2; ++j) {
      long double direct = 0;
      for (int i = 0; i < huge[0][j].count; ++i) {
        const vsop_term &v = huge[0][j].terms[i];
        direct += v.A * std::cos(v.B + v.C * tau);
      }
      // The x87 sine and cosine of 4e9 rad err by 4e-12 (its own pi of
      // 66 bits), negligible on these amplitudes.
      EXPECT_NEAR(out[j], static_cast<double>(direct), 1e-15) << "t " << t << " coordinate " << j;
    }
    double pos[3];
    __eval_vsop2(t, pos, huge);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(pos[j], out[j]) << "t " << t << " coordinate " << j;
  }
  for (double t : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    double out[6];
    __eval_vsop(t, out, set);
    for (double v : out) EXPECT_TRUE(std::isnan(v)) << t;
  }
}

}  // namespace
