// The observation quantities of a body's orientation: Meeus' worked examples
// for the Sun, the Moon, Mars and Saturn, Jupiter's three systems against the
// IAU 1982 definition worked in the equator of J2000, and the aberration of
// sunlight seen from a body.
#include <gtest/gtest.h>

#include <cmath>

#include "../reduce/context_fixture.hpp"
#include "events/rotation.hpp"
#include "events/rotation_model.hpp"
#include "numeric/vectors.hpp"
#include "reduce/astrometric.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "series/moon.hpp"
#include "series/position.hpp"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;
constexpr double days_per_century = 36525;
constexpr double light_cy_per_au = 1.581250735163637e-07;

double centuries(double jde) { return (jde - 2451545.0) / days_per_century; }
double deg360(double a) {
  const double d = std::fmod(a / degree, 360.0);
  return d < 0 ? d + 360 : d;
}

struct sighting {
  rotation_rec geocentric;
  rotation_rec heliocentric;
  double light_time_t;  // t less the light time
};

rotation_rec rotate(const double v[3], const rotation_model &m) {
  double out[7];
  rotation(v, &m, out);
  return {out[0], out[1], out[2], out[3], out[4], out[5], out[6]};
}

// A planet seen from the Earth at t (the planet at the light-time instant) and
// from the Sun, on the theories of the current precision level.
sighting planet(int object, double t) {
  newdate(t, fun);
  transform_spec spec{};
  spec.object = object;
  double p[3], g[3];
  const double d = static_cast<double>(astrometric(&spec, t, p));
  sighting s{};
  s.light_time_t = t - d * light_cy_per_au;
  rotation_model m{};
  orientation(object, s.light_time_t, &m);
  for (int k = 0; k < 3; ++k) g[k] = p[k] + fun->sun_ecl[k];
  s.geocentric = rotate(g, m);
  abersun(object, p);
  s.heliocentric = rotate(p, m);
  return s;
}

class Rotation : public ContextTest {};

}  // namespace

// Meeus, Astronomical Algorithms, 2nd ed., example 29.a: 1992 October 13.0 TD,
// P = 26.27 deg, B0 = 5.99 deg, L0 = 238.63 deg (from the Sun's apparent
// longitude of his abridged theory, 0.01 deg).
TEST_F(Rotation, GivesTheSunsCarringtonElementsOfMeeusExample) {
  const double t = centuries(2448908.5);
  newdate(t, fun);
  double sun[3] = {fun->sun_ecl[0], fun->sun_ecl[1], fun->sun_ecl[2]};
  abersun(0, sun);
  rotation_model m{};
  rot_sun(t, &m);
  const rotation_rec r = rotate(sun, m);
  EXPECT_NEAR(r.pole_pa / degree, 26.27, 0.01);
  EXPECT_NEAR(r.body_lat / degree, 5.99, 0.01);
  EXPECT_NEAR(deg360(r.body_lon), 238.63, 0.02);
  EXPECT_EQ(r.cm1, r.body_lon);  // longitudes counted eastward
}

// Meeus, example 53.a: the Moon, 1992 April 12, 0h TD. Optical libration
// l' = -1.206 deg, b' = +4.194 deg, with the physical librations l'' = -0.025,
// b'' = +0.006 the total l = -1.23 deg, b = +4.20 deg; P = 15.08 deg.
TEST_F(Rotation, GivesTheMoonsLibrationsOfMeeusExample) {
  const double t = centuries(2448724.5);
  newdate(t, fun);
  double g[3];
  moonpos(t, g);
  rotation_model m{};
  rot_moon(t, &m);
  const rotation_rec r = rotate(g, m);
  EXPECT_NEAR(r.body_lon / degree, -1.206 - 0.025, 0.005);
  EXPECT_NEAR(r.body_lat / degree, 4.194 + 0.006, 0.005);
  EXPECT_NEAR(r.pole_pa / degree, 15.08, 0.01);
}

// Meeus, example 42.a: Mars, 1992 November 9, 0h TD: DE = +12.44 deg,
// DS = -2.76 deg, P = 347.64 deg, central meridian 111.55 deg. Meeus' prime
// meridian constant differs from the IAU 1982 one by about 0.03 deg.
TEST_F(Rotation, GivesMarsOfMeeusExample) {
  const sighting s = planet(6, centuries(2448935.5));
  EXPECT_NEAR(s.geocentric.body_lat / degree, 12.44, 0.01);
  EXPECT_NEAR(s.heliocentric.body_lat / degree, -2.76, 0.01);
  EXPECT_NEAR(deg360(s.geocentric.pole_pa), 347.64, 0.01);
  EXPECT_NEAR(deg360(s.geocentric.cm1), 111.55, 0.04);
}

// Meeus, example 45.a: Saturn's ring, 1992 December 16, 0h TD: B = 16.442 deg
// (the Earth), B' = 14.679 deg (the Sun), both referred to the ring plane,
// which is Saturn's equator; P = 6.741 deg (with nutation and aberration,
// which this geometric direction leaves out: 0.03 deg).
TEST_F(Rotation, GivesSaturnsRingTiltOfMeeusExample) {
  const sighting s = planet(8, centuries(2448972.5));
  EXPECT_NEAR(s.geocentric.body_lat / degree, 16.442, 0.006);
  EXPECT_NEAR(s.heliocentric.body_lat / degree, 14.679, 0.006);
  EXPECT_NEAR(s.geocentric.pole_pa / degree, 6.741, 0.04);
}

// Jupiter's central meridians of Systems I, II and III and Mars' against the
// IAU 1982 elements worked in the equator and equinox of J2000 (Davies et al.
// 1983: pole alpha0, delta0 with rates per century, W = W0 + rate d): an
// independent path through the same published elements, which checks the
// conversion of the elements to the ecliptic and node of date.
TEST_F(Rotation, AgreesWithTheCentralMeridiansWorkedInTheJ2000Equator) {
  struct meridian_case {
    const char *system;
    int object;
    double ra0, ra1, dec0, dec1;  // deg, deg per century
    double w0, w1;                // deg, deg per day
    double rotation_rec::*cm;
  };
  const meridian_case cases[] = {
      {"Jupiter I", 7, 268.05, -0.009, 64.49, 0.003, 67.1, 877.900, &rotation_rec::cm1},
      {"Jupiter II", 7, 268.05, -0.009, 64.49, 0.003, 43.3, 870.270, &rotation_rec::cm2},
      {"Jupiter III", 7, 268.05, -0.009, 64.49, 0.003, 284.95, 870.536, &rotation_rec::cm3},
      {"Mars", 6, 317.681, -0.108, 52.886, -0.061, 176.868, 350.8919830, &rotation_rec::cm1},
  };
  for (double jde : {2448972.5, 2451545.0, 2460000.5}) {
    for (const meridian_case &c : cases) {
      const double t = centuries(jde);
      const sighting s = planet(c.object, t);
      // The Earth from the planet, equator and equinox of J2000.
      newdate(t, fun);
      transform_spec spec{};
      spec.object = c.object;
      double p[3];
      astrometric(&spec, t, p);
      double g[3];
      for (int k = 0; k < 3; ++k) g[k] = p[k] + fun->sun_ecl[k];
      const double equ[3] = {g[0], g[1] * fun->cos_eps0 - g[2] * fun->sin_eps0,
                             g[1] * fun->sin_eps0 + g[2] * fun->cos_eps0};
      double j2000[3];
      _irotate3(equ, fun->prec_mat, j2000);
      const double tl = s.light_time_t;
      const double ra = (c.ra0 + c.ra1 * tl) * degree, dec = (c.dec0 + c.dec1 * tl) * degree;
      const double w = (c.w0 + c.w1 * tl * days_per_century) * degree;
      const double pole[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
      const double node[3] = {-std::sin(ra), std::cos(ra), 0};
      const double across[3] = {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)};
      double prime[3];
      for (int k = 0; k < 3; ++k) prime[k] = std::cos(w) * node[k] + std::sin(w) * across[k];
      const double y_axis[3] = {pole[1] * prime[2] - pole[2] * prime[1], pole[2] * prime[0] - pole[0] * prime[2],
                                pole[0] * prime[1] - pole[1] * prime[0]};
      double east = 0, north = 0;  // the Earth from the planet in the body's equator
      for (int k = 0; k < 3; ++k) {
        east -= j2000[k] * prime[k];
        north -= j2000[k] * y_axis[k];
      }
      const double west_lon = -std::atan2(north, east);  // both bodies count westward
      double diff = std::remainder(deg360(s.geocentric.*c.cm) - deg360(west_lon), 360.0);
      EXPECT_NEAR(diff, 0, 2e-4) << c.system << " JDE " << jde;
    }
  }
}

// Meeus, Astronomical Algorithms, 2nd ed., ch. 43, the first (low-accuracy)
// method for Jupiter's central meridians of Systems I and II, with its light
// time and phase correction; d counts days of dynamical time from J2000.0.
// The method's own error is about 0.1-0.2 deg (the planets on mean orbits).
TEST_F(Rotation, AgreesWithMeeusLowAccuracyJupiterMeridians) {
  const auto rad = [](double deg) { return deg * degree; };
  for (double jde : {2448972.5 + 59.0 / 86400, 2451545.0, 2455000.5, 2458000.5}) {
    const double d = jde - 2451545.0;
    const double v = 172.74 + 0.00111588 * d, m = 357.529 + 0.9856003 * d;
    const double n = 20.020 + 0.0830853 * d + 0.329 * std::sin(rad(v));
    const double j = 66.115 + 0.9025179 * d - 0.329 * std::sin(rad(v));
    const double a = 1.915 * std::sin(rad(m)) + 0.020 * std::sin(rad(2 * m));
    const double b = 5.555 * std::sin(rad(n)) + 0.168 * std::sin(rad(2 * n));
    const double k = j + a - b;
    const double r_earth = 1.00014 - 0.01671 * std::cos(rad(m)) - 0.00014 * std::cos(rad(2 * m));
    const double r = 5.20872 - 0.25208 * std::cos(rad(n)) - 0.00611 * std::cos(rad(2 * n));
    const double delta = std::sqrt(r * r + r_earth * r_earth - 2 * r * r_earth * std::cos(rad(k)));
    const double psi = std::asin(r_earth / delta * std::sin(rad(k))) / degree;
    const double w1 = 210.98 + 877.8169088 * (d - delta / 173) + psi - b;
    const double w2 = 187.23 + 870.1869088 * (d - delta / 173) + psi - b;
    const sighting s = planet(7, centuries(jde));
    EXPECT_NEAR(std::remainder(deg360(s.geocentric.cm1) - w1, 360.0), 0, 0.2) << "JDE " << jde;
    EXPECT_NEAR(std::remainder(deg360(s.geocentric.cm2) - w2, 360.0), 0, 0.2) << "JDE " << jde;
  }
}

TEST_F(Rotation, PutsAnObserverAboveTheNorthPoleAtLatitude90) {
  newdate(0, fun);
  rotation_model m{};
  rot_mars(0, &m);
  const double pole[3] = {std::cos(m.pole_lat) * std::cos(m.pole_lon), std::cos(m.pole_lat) * std::sin(m.pole_lon),
                          std::sin(m.pole_lat)};
  const double towards_body[3] = {-pole[0], -pole[1], -pole[2]};
  const rotation_rec r = rotate(towards_body, m);
  EXPECT_NEAR(r.body_lat / degree, 90, 1e-6);
  EXPECT_NEAR(r.graphic_lat / degree, 90, 1e-6);
}

TEST_F(Rotation, CountsTheCentralMeridianWithTheRotationSense) {
  // Mars turns 350.892 deg per day and counts longitudes westward: its central
  // meridian grows; the Sun's Carrington longitude of the centre falls by
  // 13.2 deg per day (360/25.38 less the Earth's motion).
  const double t0 = centuries(2451545.0), t1 = t0 + 1 / days_per_century;
  const double mars =
      std::remainder(deg360(planet(6, t1).geocentric.cm1) - deg360(planet(6, t0).geocentric.cm1), 360.0);
  // 350.892 deg is -9.108 deg modulo 360; the changing Earth-Mars direction
  // moves the sub-Earth point by up to about a degree a day.
  EXPECT_NEAR(mars, 350.892 - 360, 1.0);
  rotation_model m{};
  double l[2];
  for (int k = 0; k < 2; ++k) {
    const double t = k == 0 ? t0 : t1;
    newdate(t, fun);
    rot_sun(t, &m);
    l[k] = deg360(rotate(fun->sun_ecl, m).cm1);
  }
  EXPECT_NEAR(std::remainder(l[1] - l[0], 360.0), -13.2, 0.05);
}

TEST(AberSun, TurnsTheSunsDirectionByTheBodysAberration) {
  struct aberration_case {
    int object;
    double in[3];
    double out[3];
  };
  const double k_earth = 9.933736214128499e-05;   // 20.4898"
  const double k_mercury = 0.000152953569626265;  // 31.5489"
  const aberration_case cases[] = {
      {0, {1, 0, 0}, {1, -k_earth, 0}},
      {12, {0, 2, 0.5}, {2 * k_earth, 2, 0.5}},
      {4, {0, 1, 0}, {k_mercury, 1, -k_mercury * 0.091101}},
      {6, {1, 0, 0}, {1, -7.97961251601e-05, -7.97961251601e-05 * 0.020938}},
      {3, {1, 2, 3}, {1, 2, 3}},
      {7, {1, 2, 3}, {1, 2, 3}},
      {-1, {1, 2, 3}, {1, 2, 3}},
  };
  for (const aberration_case &c : cases) {
    double v[3] = {c.in[0], c.in[1], c.in[2]};
    abersun(c.object, v);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(v[k], c.out[k]) << "object " << c.object << " coordinate " << k;
  }
}
