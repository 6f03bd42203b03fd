// Visual magnitudes: the planets' laws of the Astronomical Almanac as Meeus
// gives them (Astronomical Algorithms, 2nd ed., ch. 41), the constants, the
// H, G system and the comet law.
#include <gtest/gtest.h>

#include <cmath>

#include "events/physical.hpp"

namespace {

constexpr double degree = 3.141592653589793 / 180;

physical_rec body(int object, double phase_angle, double r, double delta, double slope = 0, double h = 0) {
  physical_rec p{};
  p.object = object;
  p.phase_angle = phase_angle;
  p.r = r;
  p.delta = delta;
  p.slope = slope;
  p.abs_mag = h;
  p.mag = 99;
  return p;
}

}  // namespace

TEST(Magnitude, FollowsEachBodysLaw) {
  struct magnitude_case {
    const char *name;
    physical_rec p;
    double mag, tolerance;
  };
  // The planets' laws in degrees, as printed: Mercury -0.42 + 0.0380 i -
  // 0.000273 i^2 + 0.000002 i^3, Venus -4.40 + 0.0009 i + 0.000239 i^2 -
  // 0.00000065 i^3, Mars -1.52 + 0.016 i, Jupiter -9.40 + 0.005 i, Saturn
  // -8.88 + 0.044 i - 2.60 sin B + 1.25 sin^2 B (i for Delta U); the stored
  // per-radian coefficients are rounded to 1e-4, hence the tolerances.
  const double i = 40;  // degrees
  const double d = 5 * std::log10(1.3 * 0.8);
  const magnitude_case cases[] = {
      {"Mars at i = 0, r Delta = 1", body(6, 0, 2, 0.5), -1.52, 1e-15},
      {"Jupiter, i = 0.1 rad, r Delta = 10", body(7, 0.1, 5, 2), -4.37135, 1e-14},
      {"Mercury", body(4, i * degree, 1.3, 0.8), -0.42 + 0.0380 * i - 0.000273 * i * i + 0.000002 * i * i * i + d,
       2e-4},
      {"Venus", body(5, i * degree, 1.3, 0.8), -4.40 + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i + d,
       2e-4},
      {"Mars", body(6, i * degree, 1.3, 0.8), -1.52 + 0.016 * i + d, 1e-4},
      {"Saturn", body(8, 6 * degree, 1.3, 0.8, 0.28), -8.88 + 0.044 * 6 - 2.60 * 0.28 + 1.25 * 0.28 * 0.28 + d, 1e-4},
      {"Uranus", body(9, 1, 1.3, 0.8), -7.19 + d, 1e-14},
      {"Neptune", body(10, 1, 1.3, 0.8), -6.87 + d, 1e-14},
      {"Pluto", body(11, 1, 1.3, 0.8), -1.0 + d, 1e-14},
      {"Earth", body(0, 1, 3, 4), -3.86, 0},
      {"Sun", body(3, 1, 3, 4), -27.6, 0},
      {"Moon", body(12, 1, 3, 4), 99, 0},
      // Both phase functions are 1 at i = 0.
      {"minor planet at i = 0", body(13, 0, 2, 1.5, 0.15, 7.2), 7.2 + 5 * std::log10(3.0), 1e-14},
      {"comet", body(14, 0.5, 2, 1.5, 10, 6.0), 6.0 + 5 * std::log10(1.5) + 10 * std::log10(2.0), 1e-14},
  };
  for (const magnitude_case &c : cases) {
    physical_rec p = c.p;
    magnitude(&p);
    EXPECT_NEAR(p.mag, c.mag, c.tolerance) << c.name;
  }
}

// IAU H, G system (Bowell et al., Asteroids II, 1989): at i = 30 deg, G = 0.15,
// Phi1 = exp(-3.33 tan(15 deg)^0.63), Phi2 = exp(-1.87 tan(15 deg)^1.22).
TEST(Magnitude, DimsAMinorPlanetWithThePhaseFunctions) {
  physical_rec p = body(13, 30 * degree, 1, 1, 0.15, 5);
  magnitude(&p);
  const double phi1 = std::exp(-3.33 * std::pow(std::tan(15 * degree), 0.63));
  const double phi2 = std::exp(-1.87 * std::pow(std::tan(15 * degree), 1.22));
  EXPECT_NEAR(p.mag, 5 - 2.5 * std::log10(0.85 * phi1 + 0.15 * phi2), 1e-14);
  EXPECT_GT(p.mag, 5.9);  // about one magnitude fainter than at opposition
}

TEST(Magnitude, IsNaNForObjectsWithoutALaw) {
  for (int object : {1, 2, 15, -1}) {
    physical_rec p = body(object, 0.2, 1, 1);
    magnitude(&p);
    EXPECT_TRUE(std::isnan(p.mag)) << "object " << object;
    EXPECT_FALSE(std::signbit(p.mag)) << "object " << object;
  }
}
