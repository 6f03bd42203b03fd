// EP_rotation through the test host: Meeus' worked examples for the Sun, the
// Moon, Mars and Saturn on the truncated theories, the three centres, every
// subfunction keyword, the cache and the failure values.
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double sun_1992_10_13 = serial_of_jd(2448908.5);
constexpr double moon_1992_04_12 = serial_of_jd(2448724.5);
constexpr double mars_1992_11_09 = serial_of_jd(2448935.5);
constexpr double saturn_1992_12_16 = serial_of_jd(2448972.5);

double rotation(test_host &host, double date, const char *object, const char *centre, const char *key, double lon = 0,
                double lat = 0) {
  return host.number("EP_rotation", {date, object, centre, key, lon, lat});
}

// Offsets into the exported date context (doubles): the date, the Sun's
// spherical and rectangular geocentric vectors.
constexpr int context_t = 0, context_sun_sph = 47, context_sun_ecl = 50;

const double *context(const test_host &host) { return &host.global<double>("fk5"); }

}  // namespace

// Meeus, Astronomical Algorithms, 2nd ed., example 29.a: 1992 October 13.0 TD,
// P = 26.27 deg, B0 = 5.99 deg, L0 = 238.63 deg.
TEST(EpRotation, GivesTheSunOfMeeusExample) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_NEAR(rotation(host, sun_1992_10_13, "Sonne", "G", "PO"), 26.27, 0.01);
    EXPECT_NEAR(rotation(host, sun_1992_10_13, "Sonne", "G", "B"), 5.99, 0.01);
    EXPECT_NEAR(rotation(host, sun_1992_10_13, "Sonne", "G", "L"), 238.63, 0.02);
    // The topocentric record is the geocentric one; the heliocentric one is
    // empty, with the colongitude 90 deg.
    for (const char *key : {"L", "L1", "L2", "L3", "B", "BE", "PO", "CO", "LI", "TE"}) {
      EXPECT_EQ(rotation(host, sun_1992_10_13, "Sun", "T", key, 20, 50),
                rotation(host, sun_1992_10_13, "Sun", "G", key, 20, 50))
          << key;
      EXPECT_EQ(rotation(host, sun_1992_10_13, "Sun", "H", key), std::string(key) == "CO" ? 90 : 0) << key;
    }
    // The context keeps the geometric Sun: its vector still agrees with the
    // longitude newdate derived from it (aberration would move it by 20").
    const double *c = context(host);
    EXPECT_EQ(std::atan2(c[context_sun_ecl + 1], c[context_sun_ecl]), c[context_sun_sph + 1]);
  });
}

TEST(EpRotation, KeepsTheSunsAxisWithinItsRange) {
  in_fresh_process([] {
    test_host host;
    host.start();
    double p_max = 0, b_max = 0;
    for (double day = 0; day < 366; day += 5) {
      p_max = std::fmax(p_max, std::fabs(rotation(host, j2000 + day, "Sun", "G", "PO")));
      b_max = std::fmax(b_max, std::fabs(rotation(host, j2000 + day, "Sun", "G", "B")));
    }
    // P reaches +-26.3 deg in April and October, B0 +-7.25 deg in March and
    // September (Meeus, ch. 29).
    EXPECT_NEAR(p_max, 26.3, 0.1);
    EXPECT_NEAR(b_max, 7.25, 0.05);
  });
}

// Meeus, example 53.a: the Moon, 1992 April 12, 0h TD: total libration
// l = -1.23 deg, b = +4.20 deg (optical -1.206, +4.194 with physical -0.025,
// +0.006), P = 15.08 deg.
TEST(EpRotation, GivesTheMoonOfMeeusExample) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_NEAR(rotation(host, moon_1992_04_12, "Mond", "G", "L"), -1.231, 0.005);
    EXPECT_NEAR(rotation(host, moon_1992_04_12, "Mond", "G", "B"), 4.200, 0.005);
    EXPECT_NEAR(rotation(host, moon_1992_04_12, "Mond", "G", "PO"), 15.08, 0.01);
    // The topocentric librations differ by up to the horizontal parallax (1 deg)
    // and follow the observer.
    const double geo = rotation(host, moon_1992_04_12, "Mond", "G", "B", 0, 50);
    const double north = rotation(host, moon_1992_04_12, "Mond", "T", "B", 0, 50);
    const double south = rotation(host, moon_1992_04_12, "Mond", "T", "B", 0, -50);
    EXPECT_NE(north, geo);
    EXPECT_NE(north, south);
    EXPECT_LT(std::fabs(north - geo), 1.0);
  });
}

TEST(EpRotation, GivesTheMoonsColongitudeAndTerminator) {
  in_fresh_process([] {
    test_host host;
    host.start();
    // The colongitude advances 360 deg per synodic month (12.19 deg a day; the
    // librations move it by up to 0.3 deg a day).
    const double co0 = rotation(host, moon_1992_04_12, "Moon", "G", "CO");
    const double co1 = rotation(host, moon_1992_04_12 + 1, "Moon", "G", "CO");
    EXPECT_NEAR(std::remainder(co1 - co0, 360.0), 12.19, 0.3);
    // The terminator lies 90 deg from the sub-solar point on the hemisphere
    // centred on longitude 0; the colongitude is 90 deg less that point.
    for (double day = 0; day < 30; day += 2.5) {
      const double date = moon_1992_04_12 + day;
      const double l_sun = rotation(host, date, "Moon", "H", "L");
      const double terminator = rotation(host, date, "Moon", "G", "TE");
      EXPECT_NEAR(terminator, l_sun > 0 ? l_sun - 90 : l_sun + 90, 1e-9) << "day " << day;
      EXPECT_EQ(rotation(host, date, "Moon", "T", "LI"), terminator) << "day " << day;
      EXPECT_NEAR(std::remainder(rotation(host, date, "Moon", "H", "CO") - (90 - l_sun), 360.0), 0, 1e-9);
      EXPECT_LT(std::fabs(rotation(host, date, "Moon", "G", "L")), 8.0);
      EXPECT_LT(std::fabs(rotation(host, date, "Moon", "G", "B")), 7.0);
    }
  });
}

// Meeus, example 42.a: Mars, 1992 November 9, 0h TD: DE = +12.44 deg,
// DS = -2.76 deg, P = 347.64 deg, central meridian 111.55 deg (his prime
// meridian constant differs from the IAU 1982 one by 0.03 deg).
TEST(EpRotation, GivesMarsOfMeeusExample) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_NEAR(rotation(host, mars_1992_11_09, "Mars", "G", "B"), 12.44, 0.01);
    EXPECT_NEAR(rotation(host, mars_1992_11_09, "Mars", "H", "B"), -2.76, 0.01);
    EXPECT_NEAR(rotation(host, mars_1992_11_09, "Mars", "G", "PO"), 347.64, 0.01);
    EXPECT_NEAR(rotation(host, mars_1992_11_09, "Mars", "G", "L1"), 111.55, 0.04);
    // Longitudes count westward: the central meridian is 360 deg less the
    // eastward longitude of the central point; the planetographic latitude
    // lies poleward of the planetocentric one.
    EXPECT_NEAR(rotation(host, mars_1992_11_09, "Mars", "G", "L") + rotation(host, mars_1992_11_09, "Mars", "G", "L1"),
                360, 1e-9);
    EXPECT_GT(rotation(host, mars_1992_11_09, "Mars", "G", "BE"), 12.44);
  });
}

// Meeus, example 45.a: Saturn, 1992 December 16, 0h TD: B = 16.442 deg
// (the Earth above the ring plane), B' = 14.679 deg (the Sun).
TEST(EpRotation, GivesSaturnsRingOfMeeusExample) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_NEAR(rotation(host, saturn_1992_12_16, "Saturn", "G", "B"), 16.442, 0.006);
    EXPECT_NEAR(rotation(host, saturn_1992_12_16, "Saturn", "H", "B"), 14.679, 0.006);
  });
}

TEST(EpRotation, GivesJupitersThreeSystemsAndOneForEveryOtherBody) {
  in_fresh_process([] {
    test_host host;
    host.start();
    // System II and III turn 7.63 and 7.364 deg a day slower than System I.
    const auto offset = [&](double date, const char *key) {
      return std::remainder(rotation(host, date, "Jupiter", "G", key) - rotation(host, date, "Jupiter", "G", "L1"),
                            360.0);
    };
    EXPECT_NEAR(std::remainder(offset(j2000 + 1, "L2") - offset(j2000, "L2"), 360.0), -7.63, 1e-3);
    EXPECT_NEAR(std::remainder(offset(j2000 + 1, "L3") - offset(j2000, "L3"), 360.0), -7.364, 1e-3);
    EXPECT_NE(rotation(host, j2000, "Saturn", "G", "L3"), rotation(host, j2000, "Saturn", "G", "L1"));
    EXPECT_EQ(rotation(host, j2000, "Saturn", "G", "L2"), rotation(host, j2000, "Saturn", "G", "L1"));
    for (const char *body : {"Merkur", "Venus", "Mars", "Uranus", "Neptun", "Pluto", "Sonne", "Mond"}) {
      const double l1 = rotation(host, j2000, body, "G", "L1");
      EXPECT_FALSE(std::isnan(l1)) << body;
      EXPECT_EQ(rotation(host, j2000, body, "G", "L2"), l1) << body;
      EXPECT_EQ(rotation(host, j2000, body, "G", "L3"), l1) << body;
      if (std::string(body) != "Mond") {
        EXPECT_EQ(rotation(host, j2000, body, "T", "L1", 30, 40), rotation(host, j2000, body, "G", "L1", 30, 40))
            << body;
      }
    }
  });
}

TEST(EpRotation, ReadsItsKeywords) {
  struct key_case {
    const char *centre, *key;
    const char *same_centre, *same_key;  // nullptr: no quantity
  };
  const key_case cases[] = {
      {"G", "L1", "G", "L1"},         {"geo", "l1", "G", "L1"},      {"G", "L", "G", "L"},
      {"G", "l ", "G", "L"},          {"G", "beta", "G", "BE"},      {"G", "B", "G", "B"},
      {"g", "b ", "G", "B"},          {"G", "Pole", "G", "PO"},      {"G", "Colong", "H", "CO"},
      {"T", "CO", "H", "CO"},         {"G", "Limit", "H", "TE"},     {"T", "Terminator", "H", "LI"},
      {"Helio", "L", "H", "L"},       {"topo", "L", "T", "L"},       {"G", "Lx", nullptr, nullptr},
      {"G", "lon", nullptr, nullptr}, {"G", "Bx", nullptr, nullptr}, {"G", "", nullptr, nullptr},
      {"X", "L", nullptr, nullptr},   {"", "L", nullptr, nullptr},   {"Z", "CO", nullptr, nullptr},
  };
  in_fresh_process([&] {
    test_host host;
    host.start();
    for (const key_case &c : cases) {
      const double value = rotation(host, mars_1992_11_09, "Mars", c.centre, c.key);
      if (c.same_key == nullptr) {
        EXPECT_TRUE(std::isnan(value)) << c.centre << ' ' << c.key;
      } else {
        EXPECT_FALSE(std::isnan(value)) << c.centre << ' ' << c.key;
        EXPECT_EQ(value, rotation(host, mars_1992_11_09, "Mars", c.same_centre, c.same_key))
            << c.centre << ' ' << c.key;
      }
    }
  });
}

TEST(EpRotation, AnswersRepeatedCallsFromItsRecords) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double *c = context(host);
    const double t_moon = (moon_1992_04_12 - j2000) / 36525;
    const double topo = rotation(host, moon_1992_04_12, "Moon", "T", "L", 15, 45);
    EXPECT_NEAR(c[context_t], t_moon, 1e-15);
    // Other functions move the observer, name other objects and the context.
    host.number("EP_position", {j2000, "Mars", "L", "T", "EK", "A", "D", -70.0, -30.0});
    host.number("EP_physical", {j2000 + 5, "Jupiter", "RA"});
    EXPECT_EQ(rotation(host, moon_1992_04_12, "Moon", "T", "L", 15, 45), topo);
    EXPECT_EQ(rotation(host, moon_1992_04_12, "Moon", "G", "CO", 15, 45),
              rotation(host, moon_1992_04_12, "Moon", "H", "CO", 15, 45));
    EXPECT_NE(c[context_t], t_moon);  // answered from the stored records
    // A new longitude or latitude alone recomputes.
    EXPECT_NE(rotation(host, moon_1992_04_12, "Moon", "T", "L", 16, 45), topo);
    EXPECT_NEAR(c[context_t], t_moon, 1e-15);
    EXPECT_NE(rotation(host, moon_1992_04_12, "Moon", "T", "L", 16, 46),
              rotation(host, moon_1992_04_12, "Moon", "T", "L", 16, 45));
    // NaN inputs never match; their results are NaN.
    EXPECT_TRUE(std::isnan(rotation(host, std::nan(""), "Moon", "G", "L")));
    EXPECT_TRUE(std::isnan(rotation(host, moon_1992_04_12, "Moon", "T", "L", std::nan(""), 45)));
  });
}

TEST(EpRotation, RefusesBodiesWithoutARotationModelAndRestoresTheFullTheories) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const std::int32_t &precision = host.global<std::int32_t>("precision");
    const double r_full = host.number("EP_position", {j2000, "Mars", "R", "G", "EK", "M", "D", 0.0, 0.0});
    for (const char *object : {"Earth", "Barycenter", "EM", "Vulcan"}) {
      EXPECT_TRUE(std::isnan(rotation(host, j2000, object, "G", "L"))) << object;
      EXPECT_TRUE(std::isnan(rotation(host, j2000, object, "G", "L"))) << object;
      EXPECT_EQ(precision, 0) << object;
    }
    for (const char *object : {"Sun", "Moon", "Mars", "Pluto"}) {
      EXPECT_TRUE(std::isnan(rotation(host, j2000 + 2, object, "Q", "L"))) << object;
      EXPECT_EQ(precision, 0) << object;
    }
    EXPECT_EQ(host.number("EP_position", {j2000 + 2, "Mars", "R", "G", "EK", "M", "D", 0.0, 0.0}),
              host.number("EP_position", {j2000 + 2, "Mars", "R", "G", "EK", "M", "D", 1.0, 0.0}));
    EXPECT_EQ(host.number("EP_position", {j2000, "Mars", "R", "G", "EK", "M", "D", 0.0, 0.0}), r_full);
  });
}
