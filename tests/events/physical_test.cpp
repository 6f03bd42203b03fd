// The physical ephemeris: Meeus' worked examples for the Moon, Venus and
// Saturn, the straight line of Sun, Earth and body, and Saturn's flattened
// disk.
#include <gtest/gtest.h>

#include <cmath>

#include "../reduce/context_fixture.hpp"
#include "events/physical.hpp"
#include "events/rotation_model.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "series/moon.hpp"
#include "series/position.hpp"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;
constexpr double arcsec = degree / 3600;
constexpr double days_per_century = 36525;
constexpr double km_per_au = 149597870.66;

double centuries(double jde) { return (jde - 2451545.0) / days_per_century; }

// The ephemeris of a planet (4..11) or the Moon (12) at t on the full theories.
physical_rec ephemeris(int object, double t) {
  newdate(t, fun);
  physical_rec p{};
  p.object = object;
  if (object == 12) {
    moonpos(t, p.helio);
    for (int k = 0; k < 3; ++k) p.helio[k] -= fun->sun_ecl[k];
  } else {
    position(object, t, p.helio);
  }
  physical(&p);
  return p;
}

// A context that holds only what physical reads: the Sun at sun[] from the
// Earth, the equator equal to the ecliptic, the date t.
void set_sun(const double sun[3], double t) {
  for (int k = 0; k < 3; ++k) fun->sun_ecl[k] = fun->sun_equ[k] = sun[k];
  fun->sun_sph[0] = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
  fun->cos_eps0 = 1;
  fun->sin_eps0 = 0;
  fun->fund[0] = t;
}

class Physical : public ContextTest {};

}  // namespace

// Meeus, Astronomical Algorithms, 2nd ed., example 48.a: the Moon, 1992 April
// 12, 0h TD: i = 69.0756 deg, k = 0.6786, chi = 285.0 deg. Meeus works with the
// apparent Sun; this ephemeris is geometric (20" in the Sun's direction, 0.01
// deg in i).
TEST_F(Physical, GivesTheMoonsIlluminationOfMeeusExample) {
  const physical_rec p = ephemeris(12, centuries(2448724.5));
  EXPECT_NEAR(p.phase, 0.6786, 2e-4);
  EXPECT_NEAR(p.phase_angle / degree, 69.0756, 0.01);
  EXPECT_NEAR(p.limb_pa / degree + 360, 285.0, 0.1);
  // Distance 368405.6 km in Meeus' example 47.a of the same instant.
  EXPECT_NEAR(p.delta * km_per_au, 368405.6, 1.0);
  EXPECT_NEAR(p.parallax, std::asin(6378.137 / 368405.6), 1e-8);
  EXPECT_EQ(p.polar_semi, p.semi);
}

// Meeus, example 41.a: Venus, 1992 December 20, 0h TD: k = 0.647, r =
// 0.724604 AU, i = 72.96 deg (his Delta includes the light time).
TEST_F(Physical, GivesVenusPhaseOfMeeusExample) {
  const physical_rec p = ephemeris(5, centuries(2448976.5));
  EXPECT_NEAR(p.phase, 0.647, 5e-4);
  EXPECT_NEAR(p.r, 0.724604, 5e-6);
  EXPECT_NEAR(p.phase_angle / degree, 72.96, 0.01);
  // Bright limb towards the Sun: Venus east of the Sun in the evening sky.
  EXPECT_GT(p.elong / degree, 44);
  EXPECT_LT(p.elong / degree, 46);
  EXPECT_NEAR(p.defect, p.semi * (1 - std::cos(p.phase_angle)), 1e-15);
}

// Meeus, example 45.a: Saturn, 1992 December 16, 0h TD: B = 16.442 deg, the
// Earth's latitude above the ring plane.
TEST_F(Physical, GivesSaturnsRingTiltOfMeeusExample) {
  const physical_rec p = ephemeris(8, centuries(2448972.5));
  EXPECT_NEAR(std::asin(p.slope) / degree, 16.442, 0.01);
  EXPECT_LT(p.polar_semi, p.semi);
  // Jupiter keeps a round disk.
  const physical_rec j = ephemeris(7, centuries(2448972.5));
  EXPECT_EQ(j.polar_semi, j.semi);
  EXPECT_NEAR(j.semi, std::asin(71492 / km_per_au / j.delta), 1e-15);
}

// The Sun, the Earth and a body beyond it in one line (opposition), with
// distances for which rounding carries the cosines of the phase angle and of
// the elongation just beyond +-1.
TEST_F(Physical, GivesAFullDiskAtOppositionWithoutNaN) {
  const double sun_dist = 1.5814032753510217, earth_dist = 2.0576733224611945;
  const double sun[3] = {sun_dist, 0, 0};
  set_sun(sun, 0);
  physical_rec p{};
  p.object = 6;
  p.helio[0] = -earth_dist - sun_dist;
  physical(&p);
  EXPECT_EQ(p.phase, 1);
  EXPECT_EQ(p.defect, 0);
  EXPECT_EQ(p.phase_angle, 0);
  EXPECT_EQ(p.elong, pi);
  EXPECT_FALSE(std::isnan(p.mag));
  // The limb's position angle is undefined here; it must not be NaN either.
  EXPECT_FALSE(std::isnan(p.limb_pa));
}

TEST_F(Physical, FlattensSaturnsDiskByTheRingTilt) {
  const double t = 0.1;
  rotation_model m{};
  rot_saturn(t, &m);
  const double pole[3] = {std::cos(m.pole_lat) * std::cos(m.pole_lon), std::cos(m.pole_lat) * std::sin(m.pole_lon),
                          std::sin(m.pole_lat)};
  const double node[3] = {-std::sin(m.pole_lon), std::cos(m.pole_lon), 0};  // in the ring plane
  const double sun[3] = {0.3, 0.9, 0.01};
  set_sun(sun, t);
  struct tilt_case {
    const char *name;
    const double *direction;
    double sin_b, polar_over_semi;
  };
  const tilt_case cases[] = {
      {"edge-on", node, 0, 1 - 0.1076209},
      {"pole-on", pole, 1, 1},
  };
  for (const tilt_case &c : cases) {
    physical_rec p{};
    p.object = 8;
    for (int k = 0; k < 3; ++k) p.helio[k] = 9.5 * c.direction[k] - sun[k];
    physical(&p);
    EXPECT_NEAR(p.slope, c.sin_b, 1e-12) << c.name;
    EXPECT_NEAR(p.polar_semi / p.semi, c.polar_over_semi, 1e-12) << c.name;
  }
}

TEST_F(Physical, TakesRadiiFromTheBodyTableOnlyForTabledObjects) {
  const double sun[3] = {1, 0, 0};
  set_sun(sun, 0);
  physical_rec moon{};
  moon.object = 12;
  moon.helio[0] = -1;
  moon.helio[1] = 384400 / km_per_au;  // the Moon at quadrature, 384400 km away
  moon.mag = 7;
  physical(&moon);
  EXPECT_NEAR(moon.parallax / degree, std::asin(6378.137 / 384400) / degree, 1e-9);  // 0.95 deg
  EXPECT_NEAR(moon.semi / arcsec, std::asin(1738.2 / 384400) / arcsec, 1e-6);
  EXPECT_EQ(moon.mag, 7);  // the Moon's magnitude is left to the caller

  physical_rec minor{};
  minor.object = 13;
  minor.radius = 1e-6;
  minor.helio[0] = 1;
  physical(&minor);
  EXPECT_EQ(minor.radius, 1e-6);
}
