// Object names through EP_position: which body a name selects, the frame and
// equinox of its theory that the name sets up for the reduction chain, and
// names that select nothing.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <erfa.h>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

// 1900 January 0.5 TT as a serial day number.
constexpr double j1900 = 1.5;

double position(test_host &host, double date, const char *object, const char *subfunction, const char *centre,
                const char *equinox) {
  return host.number("EP_position", {date, object, subfunction, centre, "EK", "M", equinox, 0.0, 0.0});
}

}  // namespace

TEST(ObjectName, EveryKeySelectsItsBody) {
  // Heliocentric distance at J2000.0 (AU). The Earth and the Moon come from
  // geocentric theories and the barycentre from a barycentric one: a wrong
  // source frame puts them at the Sun (r = 0). Ranges: perihelion to
  // aphelion, the Moon within 0.003 AU of the Earth, the solar-system
  // barycentre within 0.011 AU of the Sun.
  struct object_case {
    const char *name;
    double r_min, r_max;
  };
  const object_case cases[] = {
      {"earth", 0.9832, 0.9834},   {"Erde", 0.9832, 0.9834}, {"Barycentre", 1e-4, 0.011},
      {"EM-bary", 0.9831, 0.9835}, {"Sonne", 0, 0},          {"sun", 0, 0},
      {"Merkur", 0.307, 0.467},    {"venus", 0.718, 0.729},  {"MARS", 1.381, 1.666},
      {"Jupiter", 4.95, 5.46},     {"Saturn", 9.0, 10.1},    {"uranus", 18.3, 20.1},
      {"Neptun", 29.8, 30.4},      {"Pluto", 29.6, 49.4},    {"Plutino", 29.6, 49.4},
      {"MOND", 0.980, 0.987},      {"moon", 0.980, 0.987},
  };
  in_fresh_process([&] {
    test_host host;
    host.start();
    for (const object_case &c : cases) {
      SCOPED_TRACE(c.name);
      const double r = position(host, j2000, c.name, "R", "H", "D");
      EXPECT_GE(r, c.r_min);
      EXPECT_LE(r, c.r_max);
    }
    EXPECT_EQ(position(host, j2000, "Plutino", "L", "H", "D"), position(host, j2000, "Pluto", "L", "H", "D"));
    EXPECT_EQ(position(host, j2000, "Erde", "X", "H", "D"), position(host, j2000, "earth", "X", "H", "D"));
  });
}

TEST(ObjectName, TheoryEquinoxOfPlutoAndTheBarycentres) {
  // Pluto's and the Earth-Moon barycentre's theories deliver J2000 vectors.
  // Read as vectors of the date, the J2000 longitude would come out moved by
  // the precession between the date and J2000 (0.10 degrees in 1992, 1.40
  // degrees in 1900).
  in_fresh_process([] {
    test_host host;
    host.start();
    // Meeus, Astronomical Algorithms, example 37.a: Pluto on 1992 October 13.0
    // TD (serial 33890), heliocentric ecliptic J2000 longitude 232.74009 deg,
    // printed to 0.00001 deg.
    EXPECT_NEAR(position(host, 33890.0, "Pluto", "L", "H", "J2000"), 232.74009, 1e-4);
    // ERFA: the Earth-Moon barycentre (eraPlan94) and the solar-system
    // barycentre (eraEpv00, heliocentric less barycentric Earth) in 1900,
    // equator and equinox J2000 turned to the ecliptic of J2000. eraPlan94
    // holds the barycentre to about 1 arcsecond in 1900 (0.6" seen); the
    // solar-system barycentre lies only about 0.008 AU from the Sun, so a few
    // 1e-6 AU between the theories turn its direction by some 0.03 degrees.
    const double jd = 2415020.0;  // 1900 January 0.5 TT, serial 1.5
    const double eps = 84381.448 / 3600 * M_PI / 180;
    auto ecliptic_lon_deg = [&](const double v[3]) {
      const double lon = std::atan2(v[1] * std::cos(eps) + v[2] * std::sin(eps), v[0]) * 180 / M_PI;
      return lon < 0 ? lon + 360 : lon;
    };
    double pv[2][3], pvh[2][3], pvb[2][3];
    ASSERT_EQ(eraPlan94(jd, 0, 3, pv), 0);
    EXPECT_NEAR(position(host, j1900, "EM", "L", "H", "J2000"), ecliptic_lon_deg(pv[0]), 0.001);
    eraEpv00(jd, 0, pvh, pvb);
    const double ssb[3] = {pvh[0][0] - pvb[0][0], pvh[0][1] - pvb[0][1], pvh[0][2] - pvb[0][2]};
    EXPECT_NEAR(position(host, j1900, "Barycentre", "L", "H", "J2000"), ecliptic_lon_deg(ssb), 0.1);
  });
}

TEST(ObjectName, UnknownNamesGiveTheFailureValue) {
  in_fresh_process([] {
    test_host host;
    host.start();
    for (const char *name : {"", "M", "M ", "X", " Mars", "\xC4rde"}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(std::isnan(position(host, j2000, name, "R", "H", "D")));
    }
    // Only the first two bytes count, and never a byte past the terminator:
    // "M" and "E" stay unknown even when the buffer behind them reads "O"
    // or "A" (Moon, Earth).
    host.set_text_padding('O');
    EXPECT_TRUE(std::isnan(position(host, j2000, "M", "R", "H", "D")));
    host.set_text_padding('A');
    EXPECT_TRUE(std::isnan(position(host, j2000, "E", "R", "H", "D")));
    EXPECT_FALSE(std::isnan(position(host, j2000, "Ma", "R", "H", "D")));
  });
}
