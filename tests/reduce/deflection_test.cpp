#include "reduce/deflection.hpp"

#include <cmath>

#include "context_fixture.hpp"

#include <erfa.h>

namespace {

class Deflection : public ContextTest {
 protected:
  // The geocentric Sun at 0.9833 AU; the ecliptic copy points elsewhere so
  // that a mix-up of the two planes shows.
  void SetUp() override {
    ContextTest::SetUp();
    const double s[3] = {0.6, 0.7, 0.3}, k = 0.9833 / std::sqrt(0.94);
    for (int i = 0; i < 3; ++i) fk5.sun_equ[i] = s[i] * k;
    fk5.sun_ecl[0] = -0.9833, fk5.sun_ecl[1] = 0, fk5.sun_ecl[2] = 0;
    fk5.sun_sph[0] = 0.9833;
  }
};

double norm(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

bool unchanged(const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

TEST_F(Deflection, AgreesWithErfaLd) {
  // Bodies from 1 degree to 179 degrees from the Sun, beyond it and nearer.
  const double *s = fk5.sun_equ, em = fk5.sun_sph[0];
  const double e_sun_to_obs[3] = {-s[0] / em, -s[1] / em, -s[2] / em};
  double worst = 0;
  for (double dist : {0.5, 1.6, 30.0}) {
    for (double elong = 0.0175; elong < 3.13; elong += 0.1) {
      // A direction at angle elong from the Sun, in the plane of s and z.
      const double u[3] = {s[0] / em, s[1] / em, s[2] / em};
      double w[3] = {-u[0] * u[2], -u[1] * u[2], 1 - u[2] * u[2]};
      const double wn = norm(w);
      for (double &c : w) c /= wn;
      double p[3], src[3], q[3], ref[3], ours[3];
      for (int i = 0; i < 3; ++i) p[i] = std::cos(elong) * u[i] + std::sin(elong) * w[i];
      for (int i = 0; i < 3; ++i) src[i] = dist * p[i], q[i] = src[i] - s[i];
      const double qn = norm(q);
      for (double &c : q) c /= qn;
      deflect_equ(src, ours, 0);
      eraLd(1.0, p, q, const_cast<double *>(e_sun_to_obs), em, 0.0, ref);
      // eraLd leaves its result unnormalised (1 + 3e-12 at 1 degree).
      const double n = norm(ours), nr = norm(ref);
      for (int i = 0; i < 3; ++i) worst = std::max(worst, std::fabs(ours[i] / n - ref[i] / nr));
      EXPECT_NEAR(n, dist, 1e-7 * dist);
    }
  }
  // ERFA's 2 mu / c^2 (1.97412574336e-8 AU) is 1.1e-8 larger than ours:
  // 2.5e-14 rad of the 2.3e-6 rad deflection at 1 degree from the Sun.
  EXPECT_LT(worst, 4e-14) << "largest difference " << worst;
}

TEST_F(Deflection, BodyOnTheLineThroughTheSunIsLeftAlone) {
  // At the Sun's place, exactly behind it, a hair off that line, and exactly
  // opposite to it: finite and unchanged (the last because q = -e gives no
  // deflection at all).
  const double *s = fk5.sun_equ;
  const double off = 1e-5;  // 1 - q.e about 1e-10
  const double cases[][3] = {
      {s[0], s[1], s[2]},
      {2 * s[0], 2 * s[1], 2 * s[2]},
      {2 * s[0] + off * s[1], 2 * s[1] - off * s[0], 2 * s[2]},
      {-3 * s[0], -3 * s[1], -3 * s[2]},
  };
  for (const auto &src : cases) {
    for (int inverse : {0, 1}) {
      double dst[3];
      deflect_equ(src, dst, inverse);
      EXPECT_TRUE(std::isfinite(dst[0]) && std::isfinite(dst[1]) && std::isfinite(dst[2]));
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(dst[i], src[i], 1e-15 * norm(src));
    }
  }
  double at_sun[3];
  deflect_equ(s, at_sun, 0);
  EXPECT_TRUE(unchanged(at_sun, s));
}

TEST_F(Deflection, InverseRemovesItAndEclipticReadsTheEclipticSun) {
  const double src[3] = {-0.1, 1.2, 0.4};
  double fwd[3], back[3];
  deflect_ecl(src, fwd, 0);
  deflect_ecl(fwd, back, 1);
  double moved = 0;
  for (int i = 0; i < 3; ++i) {
    moved = std::max(moved, std::fabs(fwd[i] - src[i]));
    EXPECT_NEAR(back[i], src[i], 1e-15);
  }
  EXPECT_GT(moved, 1e-9);
  // With the Sun at -x of the ecliptic a body at +x is opposite: no deflection.
  const double opposite[3] = {2.0, 0.0, 0.0};
  double d[3];
  deflect_ecl(opposite, d, 0);
  EXPECT_TRUE(unchanged(d, opposite));
}

}  // namespace
