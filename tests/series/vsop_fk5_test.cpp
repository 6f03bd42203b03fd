#include "series/vsop_fk5.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/vectors.hpp"
#include "series/full_series.hpp"

namespace {

constexpr double arcsec = 4.84813681109536e-6;

TEST(VsopFk5, AtJ2000OnTheEclipticOnlyTheConstantAndPeriodicTermsAct) {
  // At t = 0 and B = 0: dL = -0.09033", dB = 0.03916" (cos L - sin L).
  for (double L : {0.0, 0.7, 2.0, 3.5, 5.9}) {
    double v[3] = {1.5, L, 0.0};
    EXPECT_EQ(__vsop_fk5(0.0, v), v);
    double s[3];
    spheric(v, s);
    EXPECT_NEAR(s[0], 1.5, 1e-15);
    EXPECT_NEAR(std::remainder(s[1] - L, 2 * M_PI), -0.09033 * arcsec, 1e-15) << L;
    EXPECT_NEAR(s[2], 0.03916 * arcsec * (std::cos(L) - std::sin(L)), 1e-15) << L;
  }
}

TEST(VsopFk5, LatitudeTermAndPrecessionOfTheArgument) {
  // Meeus, Astronomical Algorithms (2nd ed.), eq. 32.3: L' = L - 1.397 deg T -
  // 0.00031 deg T^2; the rounded rates change the corrections by under 1e-12 rad.
  const double t = 1, L = 1, B = 0.3;
  const double lp = L - (1.397 * t + 0.00031 * t * t) * M_PI / 180;
  const double dl = (-0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp)) * std::tan(B)) * arcsec;
  const double db = 0.03916 * (std::cos(lp) - std::sin(lp)) * arcsec;
  double v[3] = {2.0, L, B};
  __vsop_fk5(t, v);
  const double expected[3] = {2.0, L + dl, B + db};
  double c[3];
  cart(expected, c);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c[i], 2e-12);  // R = 2 AU
}

TEST(VsopFk5, LevelZeroPlanetIsTheCorrectedSeries) {
  double a[3], b[3];
  _mars(0.37, a);
  __vsop_fk5(0.37, __mars(0.37, b));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i], b[i]);
}

double dot(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(VsopFk5, RotationsAreOrthogonalAndTurnVelocityAlike) {
  for (auto rotate : {__vsop_fk5_ecl_j2000, __vsop_fk5_equ_j2000}) {
    double col[3][6] = {{1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 1}};
    for (auto &c : col) {
      EXPECT_EQ(rotate(c), c);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(c[i], c[i + 3]);
    }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(dot(col[i], col[j]), i == j ? 1.0 : 0.0, 1e-12);
    double v[6] = {-0.18, 0.96, 2e-4, -0.017, -0.003, 1e-8};
    const double r0 = dot(v, v), v0 = dot(v + 3, v + 3);
    rotate(v);
    EXPECT_NEAR(dot(v, v) / r0, 1.0, 1e-12);
    EXPECT_NEAR(dot(v + 3, v + 3) / v0, 1.0, 1e-12);
  }
}

TEST(VsopFk5, EclipticRotationOfTheEarthsBarycentricState) {
  // The Earth's barycentric state at J2000 from VSOP87E, before and after the
  // rotation into FK5 (the published terms summed at tau = 0).
  double v[6] = {-0.1842769826, 0.9644534530, 0.0002022407, -0.0172022466, -0.0031661954, 0.0000000125};
  __vsop_fk5_ecl_j2000(v);
  const double expected[6] = {-0.1842765579, 0.9644535342, 0.0002020236, -0.0172022480, -0.0031661878, 0.0000000098};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], expected[i], 1.5e-10) << i;
}

}  // namespace
