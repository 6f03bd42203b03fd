#include "reduce/precession.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <erfa.h>

namespace {

constexpr double deg = 0.017453292519943295;

void matmul(const double a[9], const double b[9], double out[9]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
}

double max_off_identity(const double m[9]) {
  double worst = 0;
  for (int i = 0; i < 9; ++i) worst = std::max(worst, std::fabs(m[i] - (i % 4 == 0 ? 1.0 : 0.0)));
  return worst;
}

TEST(Precession, ZeroIntervalGivesIdentity) {
  double a[9], m[9];
  EXPECT_EQ(max_off_identity(precmat(prec_equ_j2000(0, a), m)), 0.0);
  precmat(prec_ecl_j2000(0, a), m);
  // The ecliptic set at J2000: 90 deg - Pi0 and its opposite, Pi0 = 174 deg 52' 34.982".
  EXPECT_NEAR(a[0] / deg, -84.876383889, 1e-9);
  EXPECT_NEAR(a[3] / deg, 84.876383889, 1e-9);
  EXPECT_EQ(a[6], 0.0);
  EXPECT_LT(max_off_identity(m), 2.5e-16);
  for (double t0 : {-3.0, 0.5, 7.0}) {
    EXPECT_EQ(max_off_identity(precmat(prec_equ(t0, 0, a), m)), 0.0);
    EXPECT_LT(max_off_identity(precmat(prec_ecl(t0, 0, a), m)), 2.5e-16);
  }
}

TEST(Precession, ThereAndBackIsIdentity) {
  const double t1 = -0.5000020955402403, t2 = 0.28;  // B1950 to 2028
  // The equatorial angles invert each other to rounding; Lieske's ecliptic
  // series only to their truncation, 6e-6" over these 78 years.
  struct Case {
    double *(*angles)(double, double, double *);
    double tol;
  };
  for (const Case &c : {Case{prec_equ, 1e-15}, Case{prec_ecl, 5e-11}}) {
    double a[9], b[9], m1[9], m2[9], p[9];
    precmat(c.angles(t1, t2 - t1, a), m1);
    precmat(c.angles(t2, t1 - t2, b), m2);
    matmul(m2, m1, p);
    EXPECT_LT(max_off_identity(p), c.tol);
  }
}

TEST(Precession, MatchesMeeusExample21b) {
  // Meeus, Astronomical Algorithms, ex. 21.b: theta Persei, J2000.0 place
  // 2h44m11.986s +49d13'42.48" moved by its proper motion (+0.03425 s, -0.0895"
  // a year) over 28.86705 years to 2028 Nov 13.19 TD (t = 0.288670500), then
  // precessed: 2h46m11.331s +49d20'54.54".
  const double years = 28.86705;
  const double ra0 = (2 + 44 / 60.0 + (11.986 + 0.03425 * years) / 3600) * 15 * deg;
  const double de0 = (49.228467 - 0.0895 / 3600 * years) * deg;
  const double v0[3] = {std::cos(de0) * std::cos(ra0), std::cos(de0) * std::sin(ra0), std::sin(de0)};
  double a[9], m[9], v[3];
  precmat(prec_equ_j2000(0.288670500, a), m);
  for (int i = 0; i < 3; ++i) v[i] = m[3 * i] * v0[0] + m[3 * i + 1] * v0[1] + m[3 * i + 2] * v0[2];
  EXPECT_NEAR(std::atan2(v[1], v[0]) / deg, (2 + 46 / 60.0 + 11.331 / 3600) * 15, 0.001 * 15 / 3600);
  EXPECT_NEAR(std::asin(v[2]) / deg, 49 + 20 / 60.0 + 54.54 / 3600, 0.01 / 3600);
}

TEST(Precession, EquatorialMatrixAgreesWithErfaPmat76) {
  double worst = 0;
  for (double t = -2.0; t <= 2.0; t += 0.0917) {
    double a[9], m[9], r[3][3];
    precmat(prec_equ_j2000(t, a), m);
    eraPmat76(2451545.0, t * 36525.0, r);
    for (int i = 0; i < 9; ++i) worst = std::max(worst, std::fabs(m[i] - r[i / 3][i % 3]));
  }
  EXPECT_LT(worst, 1e-15) << "largest element difference " << worst;
}

TEST(Precession, EclipticMatrixEqualsEquatorialOneBetweenEcliptics) {
  // The ecliptic matrix is R1(eps(t)) P R1(-eps0): equatorial precession
  // between the mean ecliptics of both epochs (IAU 1976 obliquity, eraObl80).
  // Lieske's ecliptic and equatorial series agree to their truncation,
  // 1e-4" at 150 years from J2000.
  for (double t : {-1.5, -0.5000020955402403, 0.7, 2.0}) {
    double a[9], me[9], r[3][3], ec[3][3];
    precmat(prec_ecl_j2000(t, a), me);
    eraPmat76(2451545.0, t * 36525.0, r);
    const double e0 = eraObl80(2451545.0, 0.0), e1 = eraObl80(2451545.0, t * 36525.0);
    double rx0[3][3], rx1[3][3];
    eraIr(rx0);
    eraRx(-e0, rx0);  // equator of J2000 from the ecliptic of J2000
    eraIr(rx1);
    eraRx(e1, rx1);  // ecliptic of t from the equator of t
    eraRxr(r, rx0, ec);
    eraRxr(rx1, ec, ec);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(me[i], ec[i / 3][i % 3], 1e-9) << "t " << t << " element " << i;
  }
}

}  // namespace
