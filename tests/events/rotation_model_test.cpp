// Rotation models: the dispatch by object, the tabled elements against the
// published IAU 1982 poles and rates, and the Moon's mean pole with its
// physical librations.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "events/physical.hpp"
#include "events/rotation_model.hpp"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;
constexpr double days_per_century = 36525;
// Mean obliquity of J2000 (IAU 1976, 84381.448").
constexpr double eps2000 = 84381.448 / 3600 * degree;

using model_fn = rotation_model *(*)(double, rotation_model *);

// Right ascension and declination of J2000 of a pole given in the ecliptic
// and equinox of J2000.
void ecliptic_to_equatorial(double lon, double lat, double &ra, double &dec) {
  const double x = std::cos(lat) * std::cos(lon), y = std::cos(lat) * std::sin(lon), z = std::sin(lat);
  const double ye = y * std::cos(eps2000) - z * std::sin(eps2000);
  const double ze = y * std::sin(eps2000) + z * std::cos(eps2000);
  ra = std::atan2(ye, x);
  if (ra < 0) ra += 2 * pi;
  dec = std::asin(ze);
}

}  // namespace

TEST(Orientation, LeavesTheModelUntouchedForObjectsWithoutOne) {
  for (int object : {0, 1, 2, 13, -1, INT_MIN, INT_MAX}) {
    rotation_model m;
    std::memset(&m, 0x5A, sizeof m);
    rotation_model before = m;
    orientation(object, 0.3, &m);
    EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0) << "object " << object;
  }
}

TEST(Orientation, PicksEachBodysModel) {
  const model_fn models[] = {rot_sun,    rot_mercury, rot_venus,   rot_mars,  rot_jupiter,
                             rot_saturn, rot_uranus,  rot_neptune, rot_pluto, rot_moon};
  for (int object = 3; object <= 12; ++object) {
    rotation_model direct{}, picked{};
    models[object - 3](-0.07, &direct);
    orientation(object, -0.07, &picked);
    EXPECT_EQ(picked.pole_lon, direct.pole_lon) << "object " << object;
    EXPECT_EQ(picked.w, direct.w) << "object " << object;
    EXPECT_EQ(picked.sense, direct.sense) << "object " << object;
  }
}

// The poles at J2000 and the prime meridians' daily rates of the IAU working
// group's 1982 report (Davies et al., Celest. Mech. 29, 309, 1983; the Sun:
// Carrington's node 75.76 deg, inclination 7.25 deg, period 25.38 d), the
// figures printed to 0.01 deg or 0.001 deg per day; and the flattenings of the
// body table.
TEST(RotationModels, MatchThePublishedPolesRatesAndFlattenings) {
  struct model_case {
    const char *body;
    model_fn model;
    int object;
    double ra_deg, dec_deg, rate_deg_per_day;
    int sense;
  };
  const model_case cases[] = {
      {"Sun", rot_sun, 3, 286.13, 63.87, 14.1843972, +1},      {"Mercury", rot_mercury, 4, 281.02, 61.45, 6.13851, -1},
      {"Venus", rot_venus, 5, 272.78, 67.21, -1.48141, +1},    {"Mars", rot_mars, 6, 317.681, 52.886, 350.89199, -1},
      {"Jupiter", rot_jupiter, 7, 268.05, 64.49, 877.90, -1},  {"Saturn", rot_saturn, 8, 40.58, 83.54, 844.30, -1},
      {"Uranus", rot_uranus, 9, 257.43, -15.10, -554.913, +1}, {"Neptune", rot_neptune, 10, 295.33, 40.65, 468.75, -1},
      {"Pluto", rot_pluto, 11, 311.63, 4.18, -56.364, +1},
  };
  for (const model_case &c : cases) {
    rotation_model m{};
    c.model(0, &m);
    double ra = 0, dec = 0;
    ecliptic_to_equatorial(m.pole_lon, m.pole_lat, ra, dec);
    EXPECT_NEAR(ra / degree, c.ra_deg, 0.006) << c.body;
    EXPECT_NEAR(dec / degree, c.dec_deg, 0.006) << c.body;
    // Rate over one day at J2000 (the polynomials' t^2 terms are negligible here).
    rotation_model next{};
    c.model(1 / days_per_century, &next);
    EXPECT_NEAR((next.w - m.w) / degree, c.rate_deg_per_day, 0.01) << c.body;
    EXPECT_EQ(m.sense, c.sense) << c.body;
    const double f = shape[c.object][1];
    EXPECT_NEAR(m.axis2, (1 - f) * (1 - f), 1e-15) << c.body;
  }
}

TEST(RotationModels, HoldTheSunsAndJupitersElementsAtJ2000) {
  rotation_model sun{};
  rot_sun(0, &sun);
  EXPECT_DOUBLE_EQ(sun.pole_lon, 6.0346574);        // 345.7604 deg: the node 75.7604 deg less 90 deg
  EXPECT_NEAR(sun.pole_lat / degree, 82.75, 1e-5);  // 90 deg - 7.25 deg
  EXPECT_DOUBLE_EQ(sun.w, 0.401054);
  EXPECT_EQ(sun.w2, 0);
  EXPECT_EQ(sun.w3, 0);
  EXPECT_EQ(sun.axis2, 1);

  rotation_model jupiter{};
  rot_jupiter(0, &jupiter);
  EXPECT_NEAR(jupiter.w + jupiter.w2, 1.11226565474, 1e-11);  // System II
  EXPECT_NEAR(jupiter.w + jupiter.w3, 5.32985379219, 1e-11);  // System III
  // System II and III rates: 870.27 and 870.536 deg per day.
  rotation_model next{};
  rot_jupiter(1 / days_per_century, &next);
  EXPECT_NEAR((next.w + next.w2 - jupiter.w - jupiter.w2) / degree, 870.27, 0.001);
  EXPECT_NEAR((next.w + next.w3 - jupiter.w - jupiter.w3) / degree, 870.536, 0.001);

  rotation_model saturn{};
  rot_saturn(0, &saturn);
  EXPECT_EQ(saturn.w2, 0);
  rot_saturn(1 / days_per_century, &next);
  EXPECT_NEAR((next.w + next.w3 - saturn.w - saturn.w3) / degree, 810.7939, 0.001);  // System III
}

TEST(RotMoon, GivesTheMeanPoleWithThePhysicalLibrations) {
  // At J2000 with the mean arguments of the lunar theory: the pole 90 deg
  // ahead of the node (Omega = 125.0446 deg) plus sigma, 1.54242 deg from the
  // ecliptic pole plus rho; w = F + tau - sigma (Meeus, Astronomical
  // Algorithms, 2nd ed., ch. 53).
  rotation_model m;
  std::memset(&m, 0x5A, sizeof m);
  rot_moon(0, &m);
  EXPECT_NEAR(m.pole_lon / degree, 214.488, 0.001);
  EXPECT_NEAR(m.pole_lat / degree, 88.454, 0.001);
  EXPECT_NEAR(m.w / degree, 93.833, 0.001);
  EXPECT_EQ(m.w2, 0);
  EXPECT_EQ(m.w3, 0);
  EXPECT_EQ(m.axis2, 1);
  EXPECT_EQ(m.sense, +1);
  // The pole's latitude moves by rho alone, whose terms add up to 0.062 deg
  // (largest 0.02752 deg cos M', Meeus ch. 53).
  for (double day = 0; day < 366; day += 7.3) {
    rot_moon(day / days_per_century, &m);
    EXPECT_NEAR(m.pole_lat / degree, 90 - 1.54242, 0.062) << "day " << day;
  }
}
