#include "series/pluto.hpp"
#include "series/pluto2.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "series/generated/pluto95.hpp"

namespace {

double t_of_jd(double jd) { return (jd - 2451545.0) / 36525.0; }

// Back from the ecliptic to the equator of J2000 (the frame of the notice).
void to_equator(const double ecl[3], double equ[3]) {
  equ[0] = ecl[0];
  equ[1] = ecl[1] * e2000[0] - ecl[2] * e2000[1];
  equ[2] = ecl[1] * e2000[1] + ecl[2] * e2000[0];
}

// Heliocentric equatorial J2000 positions, AU: the five test values of the
// PLUTO95 notice (Chapront & Francou 1995, pluto.txt section 4).
struct PlutoCheck {
  double jd, x, y, z;
};
constexpr PlutoCheck pluto95_checks[] = {
    {2341972.5, -25.48366603086599, 22.25190224179014, 14.61666566142614},
    {2378497.75, 36.33316699469712, -11.84871881208418, -14.64079073464049},
    {2415023.0, 10.29158303131287, 44.52906466047693, 10.79081191605171},
    {2451548.25, -9.86615874601937, -27.98285304568784, -5.75779357947923},
    {2488073.5, 39.67448463874504, 28.47968765660414, -3.06796133066342},
};

TEST(Pluto, MeetsTheAuthorsTestValues) {
  for (const auto &c : pluto95_checks) {
    double ecl[3], equ[3];
    _pluto(t_of_jd(c.jd), ecl);
    to_equator(ecl, equ);
    EXPECT_NEAR(equ[0], c.x, 1e-9) << c.jd;
    EXPECT_NEAR(equ[1], c.y, 1e-9) << c.jd;
    EXPECT_NEAR(equ[2], c.z, 1e-9) << c.jd;
  }
}

TEST(Pluto, TablesHoldThePublishedRows) {
  // pluto.txt tables FQ, CX SX, CY SY, CZ SZ (1e-10 AU); the order-1 Poisson
  // section prints the sine column first.
  EXPECT_EQ(pluto95::periodic[0].freq, 0.0000645003954767);
  EXPECT_DOUBLE_EQ(pluto95::periodic[0].xs, -30.8294137468);
  EXPECT_DOUBLE_EQ(pluto95::periodic[0].zc, 9.8425296138);
  EXPECT_DOUBLE_EQ(pluto95::periodic[81].freq, 0.0714245719830324);
  EXPECT_DOUBLE_EQ(pluto95::poisson1[0].xc, 10.2345278799);
  EXPECT_DOUBLE_EQ(pluto95::poisson1[0].xs, -2.4338350765);
  EXPECT_DOUBLE_EQ(pluto95::poisson1[0].zs, 4.4126663549);
  EXPECT_DOUBLE_EQ(pluto95::poisson1[18].freq, 0.0279624510118796);
  EXPECT_DOUBLE_EQ(pluto95::poisson2[0].yc, -3.6463065062);
  EXPECT_DOUBLE_EQ(pluto95::poisson2[0].zs, -1.1127973411);
  EXPECT_DOUBLE_EQ(pluto95::secular[0][3], 5.5397965917);
  EXPECT_DOUBLE_EQ(pluto95::secular[1][1], 0.0000057789);
}

// The fit covers 1700 January 1.0 to 2100 January 24.0 TDB (x = -1..1); one
// hour outside either end the representation no longer holds and the answer
// is NaN, while the end dates themselves are computed.
TEST(Pluto, AnswersNanOutsideTheFitInterval) {
  struct Case {
    double jd;
    bool inside;
  };
  constexpr Case cases[] = {
      {2341972.5, true},  {2341972.5 - 1.0 / 24, false},
      {2488092.5, true},  {2488092.5 + 1.0 / 24, false},
      {2305447.5, false}, {2525000.5, false},
  };
  for (const auto &c : cases) {
    double v[3], s[3];
    _pluto(t_of_jd(c.jd), v);
    __pluto(t_of_jd(c.jd), s);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(std::isnan(v[i]), !c.inside) << c.jd;
      EXPECT_EQ(std::isnan(s[i]), !c.inside) << c.jd;
    }
    if (c.inside) {
      const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      EXPECT_GT(r, 29.6);
      EXPECT_LT(r, 49.4);
    }
  }
  double v[3];
  _pluto(std::nan(""), v);
  EXPECT_TRUE(std::isnan(v[0]));
}

TEST(Pluto, SphericalFormIsSphericOfRectangular) {
  for (double t : {-2.5, -1.0, 0.0, 0.37, 1.0}) {
    double v[3], s[3], want[3];
    _pluto(t, v);
    spheric(v, want);
    __pluto(t, s);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i], want[i]) << t;
  }
}

// Meeus, Astronomical Algorithms (2nd ed.), example 37.a: 1992 October 13.0 TD,
// l = 232.74009 deg, b = 14.58769 deg, R = 29.711383 AU.
TEST(Pluto, ShortSeriesMatchesMeeusExample37a) {
  double p[3];
  __pluto2(t_of_jd(2448908.5), p);
  const double deg = M_PI / 180;
  EXPECT_NEAR(std::remainder(p[1] - 232.74009 * deg, 2 * M_PI), 0.0, 0.000006 * deg);
  EXPECT_NEAR(p[2], 14.58769 * deg, 0.000006 * deg);
  EXPECT_NEAR(p[0], 29.711383, 6e-7);
}

// The short series against the complete theory over 1900-2100: largest
// differences in heliocentric longitude, latitude and radius vector.
TEST(Pluto, ShortSeriesFollowsTheCompleteTheory) {
  double dlon = 0, dlat = 0, dr = 0;
  for (double jd = 2415020.5; jd <= 2488069.5; jd += 5.0) {
    const double t = t_of_jd(jd);
    double v[3], s[3], p[3], q[3];
    spheric(_pluto(t, v), s);
    __pluto2(t, p);
    dlon = std::max(dlon, std::fabs(std::remainder(p[1] - s[1], 2 * M_PI)));
    dlat = std::max(dlat, std::fabs(p[2] - s[2]));
    dr = std::max(dr, std::fabs(p[0] - s[0]));
    _pluto2(t, q);
    double c[3];
    cart(p, c);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q[i], c[i]);
  }
  // Measured: 5.9" in longitude (growing to 2100), 0.8" in latitude and
  // 5.7e-4 AU in the radius vector; the series was fitted to an older
  // ephemeris than DE200.
  const double arcsec = M_PI / 648000;
  EXPECT_LT(dlon, 6.5 * arcsec);
  EXPECT_LT(dlat, 1.0 * arcsec);
  EXPECT_LT(dr, 6e-4);
}

}  // namespace
