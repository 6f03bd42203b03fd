#include "reduce/gmst.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <erfa.h>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double sec_of_time = pi / 43200;

TEST(Gmst, MatchesMeeusExamples) {
  struct Case {
    double ut, expected_rad, tol_rad;
    const char *source;
  };
  const double day = 1 / 36525.0;
  const double apr10 = (2446895.5 - 2451545.0) / 36525;  // 1987 Apr 10, 0h UT
  const Case cases[] = {
      // 13h10m46.3668s (Meeus, Astronomical Algorithms, ex. 12.a, 1987 Apr 10, 0h UT)
      {apr10, (13 * 3600 + 10 * 60 + 46.3668) * sec_of_time - 2 * pi, 1e-4 * sec_of_time, "ex. 12.a"},
      // 128.7378734 deg (ex. 12.b, 1987 Apr 10, 19h21m00s UT); Meeus' eq. 12.4
      // itself gives 128.73787328 deg, the book's last digit is off by one.
      {apr10 + (19 + 21 / 60.0) / 24 * day, 128.7378734 * pi / 180, 2e-7 * pi / 180, "ex. 12.b"},
      // 4.89496121283 - 2 pi at J2000.0 (the constant of the expression)
      {0.0, -1.388224094349586, 1e-15, "J2000"},
  };
  for (const Case &c : cases) EXPECT_NEAR(static_cast<double>(gmst(c.ut)), c.expected_rad, c.tol_rad) << c.source;
}

TEST(Gmst, StaysWithinHalfATurn) {
  for (double ut = -3; ut <= 3; ut += 0.01234) {
    const long double g = gmst(ut);
    EXPECT_LE(std::fabs(g), pi) << ut;
  }
}

TEST(Gmst, AgreesWithErfaGmst82) {
  double worst = 0;
  for (double ut = -2.0; ut <= 2.0; ut += 0.000731) {
    const double ours = static_cast<double>(gmst(ut));
    const double erfa = eraGmst82(2451545.0, ut * 36525.0);
    worst = std::max(worst, std::fabs(std::remainder(ours - erfa, 2 * pi)));
  }
  EXPECT_LT(worst, 1e-8) << "largest difference " << worst << " rad";
}

}  // namespace
