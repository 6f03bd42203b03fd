/*
 * Checks annual aberration for ecliptic and equatorial vectors, using one Earth velocity that
 * SetUp stores in fk5 for both frames. With precision 1 the expected result is the first-order
 * shift, with precision 0 the relativistic form, checked once by a closed formula and once against
 * ERFA. The last argument of annual_ecl and annual_equ is 0 to apply the shift and 1 to remove it.
 */
#include "reduce/aberration.hpp"

#include <cmath>

#include "context_fixture.hpp"

#include <erfa.h>

namespace {

class Aberration : public ContextTest {
 protected:
  // The Earth's velocity / c at 2000 Jan 1.5 (about 30 km/s), ecliptic and
  // equator of date.
  void SetUp() override {
    ContextTest::SetUp();
    const double v[3] = {-0.0172022480 * 0.005775518310185184, -0.0031661878 * 0.005775518310185184,
                         0.0000000098 * 0.005775518310185184};
    for (int i = 0; i < 3; ++i) fk5.earth_vecl[i] = v[i];
    // The same velocity turned about x into the equatorial frame; the two factors are the cosine
    // and sine of the obliquity, so the length is kept.
    fk5.earth_vequ[0] = v[0];
    fk5.earth_vequ[1] = v[1] * 0.9174820620691818 - v[2] * 0.3977771559319137;
    fk5.earth_vequ[2] = v[1] * 0.3977771559319137 + v[2] * 0.9174820620691818;
  }
};

double norm(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

TEST_F(Aberration, FirstOrderAddsTheVelocityScaledByTheDistance) {
  precision = 1;
  // The length is 1.3, since a unit vector would not expose a missing scale factor.
  const double src[3] = {1.2, -0.4, 0.3}, r = norm(src);
  const double *v = fk5.earth_vecl;
  double fwd[3], inv[3];
  annual_ecl(src, fwd, 0);
  annual_ecl(src, inv, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(fwd[i], src[i] + r * v[i]);
    EXPECT_DOUBLE_EQ(inv[i], src[i] - r * v[i]);
  }
}

TEST_F(Aberration, RelativisticFormPerpendicularToTheVelocity) {
  precision = 0;
  const double *v = fk5.earth_vecl;
  // src . V = 0: dst = sqrt(1 - V^2) src + |src| V.
  const double src[3] = {-v[1] * 1e4, v[0] * 1e4, 0.0}, r = norm(src);
  // V^2 is about 1e-8, so b is about 1 - 5e-9; the tolerance of 4e-16 is fine enough to see this
  // second-order term.
  const double b = std::sqrt(1 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double dst[3];
  annual_ecl(src, dst, 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(dst[i], b * src[i] + r * v[i], 4e-16 * r);
}

TEST_F(Aberration, ZeroVectorPassesUnchanged) {
  for (int level : {0, 1}) {
    precision = level;
    const double zero[3] = {0, 0, 0};
    // Filled with 1 so that an output left unwritten fails.
    double a[3] = {1, 1, 1}, b[3] = {1, 1, 1};
    annual_ecl(zero, a, 0);
    annual_equ(zero, b, 1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(a[i], 0.0);
      EXPECT_EQ(b[i], 0.0);
    }
  }
}

TEST_F(Aberration, AgreesWithErfaAb) {
  // eraAb also holds the Sun's potential at the observer (2e-12 rad), below
  // the tolerance. Directions over the sphere, in place.
  precision = 0;
  const double *v = fk5.earth_vequ;
  const double bm1 = std::sqrt(1 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double worst = 0;
  for (double lat = -1.5; lat <= 1.5; lat += 0.25) {
    for (double lon = -3.1; lon <= 3.1; lon += 0.3) {
      const double p[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
      double ours[3] = {5.2 * p[0], 5.2 * p[1], 5.2 * p[2]}, ref[3];
      annual_equ(ours, ours, 0);
      eraAb(const_cast<double *>(p), const_cast<double *>(v), 1.0, bm1, ref);
      // eraAb works on unit vectors while ours has a length near 5.2, so only directions are
      // compared.
      const double n = norm(ours);
      for (int i = 0; i < 3; ++i) worst = std::max(worst, std::fabs(ours[i] / n - ref[i]));
    }
  }
  EXPECT_LT(worst, 1e-11) << "largest difference " << worst;
}

}  // namespace
