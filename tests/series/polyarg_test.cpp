#include "series/polyarg.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "series/peval.hpp"

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// Fills a whole row with a sentinel so that a fill's extent can be seen.
void poison_row(int row, double value) {
  for (int k = 0; k < series_columns; ++k) {
    ms[row][k] = value;
    mc[row][k] = value;
  }
}

TEST(Polyarg, FillsOnlyColumnsOneToKmax) {
  // kmax <= 1 defines column 1 only; larger kmax stops at kmax.
  struct Case {
    int kmax;
    int last_column;
  };
  for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{63, 63}}) {
    poison_row(4, 7.0);
    polyarg(0.3, 4, c.kmax);
    EXPECT_EQ(ms[4][0], 7.0) << "kmax " << c.kmax;
    EXPECT_EQ(mc[4][0], 7.0) << "kmax " << c.kmax;
    for (int k = 1; k <= c.last_column; ++k) {
      EXPECT_NE(ms[4][k], 7.0) << "kmax " << c.kmax << " column " << k;
    }
    if (c.last_column < series_columns - 1) {
      EXPECT_EQ(ms[4][c.last_column + 1], 7.0) << "kmax " << c.kmax;
      EXPECT_EQ(mc[4][c.last_column + 1], 7.0) << "kmax " << c.kmax;
    }
  }
}

TEST(Polyarg, MultiplesMatchDirectSineAndCosine) {
  // The recurrence in extended precision keeps every multiple within a few
  // units of 2^-52 of sin kx and cos kx computed directly in long double
  // (measured: 0.5 for k <= 5, 3.3 up to k = 63 for |x| < 9000).
  double worst_ulps = 0;
  for (double x : {0.0, 1e-9, 0.3, 1.0, 2.5, -2.0, 3.14159, 100.0, -8331.7}) {
    polyarg(x, 11, 63);
    for (int k = 1; k <= 63; ++k) {
      const long double kx = k * static_cast<long double>(x);
      const double s = static_cast<double>(std::sin(kx));
      const double c = static_cast<double>(std::cos(kx));
      const double err = std::fmax(std::fabs(ms[11][k] - s), std::fabs(mc[11][k] - c)) / eps;
      worst_ulps = std::fmax(worst_ulps, err);
      if (k <= 5) {
        EXPECT_NEAR(ms[11][k], s, eps) << "x " << x << " k " << k;
        EXPECT_NEAR(mc[11][k], c, eps) << "x " << x << " k " << k;
      }
    }
  }
  EXPECT_LT(worst_ulps, 4) << "largest error " << worst_ulps << " x 2^-52";
}

TEST(Polyarg2, ScalesColumnKByPowerK) {
  const double x = 0.7;
  polyarg(x, 0, 6);
  polyarg2(x, 1.0, 1, 6);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ms[1][k], ms[0][k]) << k;
    EXPECT_EQ(mc[1][k], mc[0][k]) << k;
  }
  polyarg2(x, 0.98, 2, 3);
  EXPECT_NEAR(ms[2][3], 0.941192 * std::sin(3 * x), 4 * eps);
  EXPECT_NEAR(mc[2][3], 0.941192 * std::cos(3 * x), 4 * eps);
  EXPECT_NEAR(ms[2][1], 0.98 * std::sin(x), 2 * eps);
}

TEST(Turnarg, QuarterTurnAndItsSigns) {
  const double x2 = 0.4;
  polyarg(x2, 2, 3);
  turnarg(2, 3);
  for (int k = 0; k < series_columns; ++k) {
    EXPECT_EQ(mc[3][k], -ms[2][k]) << k;
    EXPECT_EQ(ms[3][k], mc[2][k]) << k;
  }
  // With +1 the turned row contributes i e^(ix) = {-sin x, cos x}; with -1 the
  // conjugate of that entry, {-sin x, -cos x}.
  peval_comb combs[2] = {};
  combs[0].mult[3] = 1;
  combs[1].mult[3] = -1;
  double pairs[4];
  __peval(2, 4, combs, pairs);
  EXPECT_DOUBLE_EQ(pairs[0], -std::sin(x2));
  EXPECT_DOUBLE_EQ(pairs[1], std::cos(x2));
  EXPECT_DOUBLE_EQ(pairs[2], -std::sin(x2));
  EXPECT_DOUBLE_EQ(pairs[3], -std::cos(x2));
}

TEST(Polyarg, NanArgumentFlowsIntoTheRow) {
  polyarg(std::numeric_limits<double>::quiet_NaN(), 5, 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(std::isnan(ms[5][k]) && std::isnan(mc[5][k])) << k;
  }
}

}  // namespace

#ifndef NDEBUG
namespace {

TEST(PolyargDeathTest, DebugBuildsRejectRowsAndMultiplesOutsideTheTables) {
  EXPECT_DEATH(polyarg(0.1, 12, 3), "");
  EXPECT_DEATH(polyarg(0.1, -1, 3), "");
  EXPECT_DEATH(polyarg2(0.1, 1.0, 0, 64), "");
  EXPECT_DEATH(turnarg(0, 12), "");
}

}  // namespace
#endif
