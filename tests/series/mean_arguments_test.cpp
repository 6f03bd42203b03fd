#include "series/mean_arguments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include <erfa.h>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double arcsec = pi / 648000.0;

using MeanArgument = long double (*)(double);

TEST(MeanArguments, ValuesAtTheEpochAndOneCentury) {
  struct Case {
    const char *name;
    MeanArgument f;
    double t;
    double expected;
    double tol;
  };
  // c0 at t = 0; at t = 1 the sum of the coefficients (the tabled radian values).
  const Case cases[] = {
      {"m_sun", m_sun, 0.0, 6.240059974158189, 0},
      {"m_moon", m_moon, 0.0, 2.355555898265799, 0},
      {"f_moon", f_moon, 0.0, 1.627905233371468, 0},
      {"d_moon", d_moon, 0.0, 5.198466741027444, 0},
      {"k_moon", k_moon, 0.0, 2.1824386239731433, 0},
      {"l_moon", l_moon, 0.0, 3.810344430588308, 0},
      {"l0_venus", l0_venus, 0.0, 3.176146696888202, 0},
      {"l0_earth", l0_earth, 0.0, 1.753470314347877, 0},
      {"l0_mars", l0_mars, 0.0, 6.203480913399946, 0},
      {"l0_jupiter", l0_jupiter, 0.0, 0.5995464973886735, 0},
      {"l0_saturn", l0_saturn, 0.0, 0.8740167565184807, 0},
      {"e_sun", e_sun, 0.0, 1.0, 0},
      {"m_sun", m_sun, 1.0, 634.5420124185, 1e-10},
      {"d_moon", d_moon, 1.0, 7776.575585, 1e-6},
      // 630.06105513... - 100 * 2 pi after the remainder
      {"l0_earth", l0_earth, 1.0, 1.74252441, 1e-8},
      // Meeus' E = 1 - 0.002516 T - 0.0000074 T^2 with more digits
      {"e_sun", e_sun, 1.0, 0.9974766857, 1e-10},
  };
  for (const Case &c : cases) {
    const double v = static_cast<double>(c.f(c.t));
    EXPECT_NEAR(v, c.expected, c.tol) << c.name << "(" << c.t << ")";
  }
}

TEST(MeanArguments, OnlyEarthIsReduced) {
  for (double t : {-1.0, 1.0, -30.0, 30.0, 1e6}) {
    const long double r = l0_earth(t);
    EXPECT_LE(std::fabs(r), pi + 1e-15) << t;
  }
  // l0_earth(-1): the unreduced -622.55 rad brought into -pi..pi.
  EXPECT_GT(std::fabs(static_cast<double>(l0_earth(-1.0))), 0.0);
  EXPECT_GT(m_moon(1.0), 8331.0L);
  EXPECT_LT(k_moon(1.0), -31.0L);
}

TEST(MeanArguments, NanGivesNan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (MeanArgument f :
       {m_sun, m_moon, f_moon, d_moon, k_moon, l_moon, e_sun, l0_venus, l0_earth, l0_mars, l0_jupiter, l0_saturn}) {
    EXPECT_TRUE(std::isnan(static_cast<double>(f(nan))));
  }
}

// The Moon's mean longitude of date is F + Omega.
double erfa_l_moon(double t) { return eraFaf03(t) + eraFaom03(t); }

TEST(MeanArguments, AgreeWithIers2003FundamentalArguments) {
  // ERFA's IERS 2003 arguments (eraFal03 ... eraFasa03) differ from these
  // ELP-2000/82-based polynomials by fractions of an arcsecond in c0 and c1
  // and lack the planets' t^2 terms (Saturn's 0.756" per century^2); within
  // +-1 century they agree to 1.5".
  struct Case {
    const char *name;
    MeanArgument f;
    double (*erfa)(double);
    double tol;
  };
  const Case cases[] = {
      {"m_moon", m_moon, eraFal03, 1.5 * arcsec},        {"m_sun", m_sun, eraFalp03, 1.5 * arcsec},
      {"f_moon", f_moon, eraFaf03, 1.5 * arcsec},        {"d_moon", d_moon, eraFad03, 1.5 * arcsec},
      {"k_moon", k_moon, eraFaom03, 1.5 * arcsec},       {"l_moon", l_moon, erfa_l_moon, 1.5 * arcsec},
      {"l0_venus", l0_venus, eraFave03, 1.5 * arcsec},   {"l0_earth", l0_earth, eraFae03, 1.5 * arcsec},
      {"l0_mars", l0_mars, eraFama03, 1.5 * arcsec},     {"l0_jupiter", l0_jupiter, eraFaju03, 1.5 * arcsec},
      {"l0_saturn", l0_saturn, eraFasa03, 1.5 * arcsec},
  };
  for (const Case &c : cases) {
    double worst = 0;
    for (double t = -1.0; t <= 1.0; t += 0.0625) {
      const double diff = std::remainder(static_cast<double>(c.f(t)) - c.erfa(t), 2 * pi);
      worst = std::fmax(worst, std::fabs(diff));
    }
    EXPECT_LT(worst, c.tol) << c.name << ": largest difference " << worst / arcsec << "\"";
    std::printf("%-10s largest difference from ERFA %.3f\"\n", c.name, worst / arcsec);
  }
}

}  // namespace
