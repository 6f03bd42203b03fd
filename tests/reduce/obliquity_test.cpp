#include "reduce/obliquity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <erfa.h>

namespace {

constexpr double arcsec = 4.84813681109536e-06;

TEST(Obliquity, MatchesPublishedValues) {
  // 84381.448" at J2000.0 (IAU 1976), exactly the constant of the series.
  EXPECT_EQ(static_cast<double>(obliquity(0)), 0.40909280422232897);
  // Meeus, Astronomical Algorithms, ex. 22.a (1987 Apr 10): eps0 = 23 26' 27.407".
  EXPECT_NEAR(static_cast<double>(obliquity((2446895.5 - 2451545.0) / 36525)) / arcsec, 23 * 3600 + 26 * 60 + 27.407,
              0.001);
}

TEST(Obliquity, AgreesWithErfaObl80NearJ2000) {
  // Laskar's polynomial and the IAU 1980 cubic part slowly away from J2000:
  // 0.015" at two centuries.
  double worst = 0;
  for (double t = -2.0; t <= 2.0; t += 0.0173) {
    worst = std::max(worst, std::fabs(static_cast<double>(obliquity(t)) - eraObl80(2451545.0, t * 36525.0)));
  }
  EXPECT_LT(worst / arcsec, 0.02) << "largest difference " << worst / arcsec << "\"";
}

}  // namespace
