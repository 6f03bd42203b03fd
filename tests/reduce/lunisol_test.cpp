#include "reduce/lunisol.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double pi = 3.141592653589793;

TEST(Lunisol, MatchesMeeusExamples) {
  double f[10];
  // Meeus, Astronomical Algorithms, ex. 22.a (1987 Apr 10, 0h TD):
  // D = 136.9623 deg, M' = 229.2784 deg, F = 143.4079 deg, Omega = 11.2531 deg.
  lunisol((2446895.5 - 2451545.0) / 36525, f);
  EXPECT_NEAR(f[2] / deg + 360, 229.2784, 1e-4);
  EXPECT_NEAR(f[3] / deg, 136.9623, 1e-4);
  EXPECT_NEAR(f[4] / deg, 143.4079, 1e-4);
  EXPECT_NEAR(f[5] / deg, 11.2531, 1e-4);
  // Ex. 25.a (1992 Oct 13, 0h TD): L0 = 201.80720 deg (Meeus' constant is
  // 280.46646, ours 280.46645), e = 0.016711668 (Meeus' constant is
  // 0.016708634, ours 0.016708617).
  lunisol(-0.072183436, f);
  EXPECT_NEAR(f[6] / deg + 360, 201.80720, 2e-5);
  EXPECT_NEAR(f[9], 0.016711668, 2e-8);
  EXPECT_EQ(f[7], f[4] + f[6]);
  EXPECT_EQ(f[8], f[6] - f[1] - pi);
}

TEST(Lunisol, ReducesAllButTheSunsMeanAnomaly) {
  double f[10];
  lunisol(1.0, f);
  EXPECT_EQ(f[0], 1.0);
  EXPECT_GT(f[1], 100 * pi);  // M is stored as it comes
  for (int i = 2; i <= 6; ++i) EXPECT_LE(std::fabs(f[i]), pi) << i;
  // J2000: the constants of the polynomials, reduced.
  lunisol(0.0, f);
  EXPECT_NEAR(f[6] / deg, -79.53355, 1e-12);
  EXPECT_NEAR(f[3] / deg, -62.1496369, 1e-12);
}

}  // namespace
