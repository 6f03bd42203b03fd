// EP_physical through the test host: Meeus' worked examples, the Sun's and the
// Moon's special cases, every subfunction keyword, the cache and the failure
// values.
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double moon_1992_04_12 = serial_of_jd(2448724.5);
constexpr double venus_1992_12_20 = serial_of_jd(2448976.5);
constexpr double saturn_1992_12_16 = serial_of_jd(2448972.5);

double physical(test_host &host, double date, const char *object, const char *key) {
  return host.number("EP_physical", {date, object, key});
}

double besseldn(test_host &host, double date, const char *key) { return host.number("EP_besseldn", {date, key}); }

// The date (Julian centuries) the exported context was last computed for.
double context_date(const test_host &host) { return host.global<double>("fk5"); }

}  // namespace

TEST(EpPhysical, GivesTheSunAsAFullDiskAtItsDistance) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double lt = physical(host, j2000, "Sonne", "LT");
    const double r = lt / 499.004782;
    EXPECT_NEAR(r, 0.98333, 1e-4);  // the Sun's distance at J2000 (Astronomical Almanac 2000)
    EXPECT_EQ(physical(host, j2000, "Sonne", "PH"), 1);
    for (const char *zero : {"I", "EL", "DE", "PO"}) EXPECT_EQ(physical(host, j2000, "Sonne", zero), 0) << zero;
    EXPECT_DOUBLE_EQ(physical(host, j2000, "Sun", "MA"), -27.6);
    const double semi = physical(host, j2000, "Sun", "RA");
    EXPECT_NEAR(semi, std::asin(696000 / 149597870.66 / r) / degree, 1e-9);  // about 0.27 deg
    EXPECT_EQ(physical(host, j2000, "Sun", "PR"), semi);
    EXPECT_NEAR(physical(host, j2000, "Sun", "PA") * 3600, 8.94, 0.01);  // 8.794" / r
  });
}

// Meeus, Astronomical Algorithms, 2nd ed., example 48.a (the Moon, 1992 April
// 12, 0h TD: k = 0.6786, i = 69.0756 deg, chi = 285.0 deg) and example 47.a
// (distance 368409.7 km of his abridged theory, parallax 0.99199 deg); the
// truncated theory and the geometric Sun move i by up to 0.02 deg.
TEST(EpPhysical, GivesTheMoonOfMeeusExample) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_NEAR(physical(host, moon_1992_04_12, "Mond", "K"), 0.6786, 3e-4);
    EXPECT_NEAR(physical(host, moon_1992_04_12, "Mond", "I"), 69.0756, 0.02);
    EXPECT_NEAR(physical(host, moon_1992_04_12, "moon", "PO"), 285.0, 0.1);
    EXPECT_NEAR(physical(host, moon_1992_04_12, "moon", "PA"), 0.99199, 1e-4);
    EXPECT_NEAR(physical(host, moon_1992_04_12, "moon", "LT") * 299792.458, 368409.7, 20);
    EXPECT_EQ(physical(host, moon_1992_04_12, "moon", "MA"), -12.55);
    EXPECT_EQ(physical(host, j2000 + 3000.25, "moon", "MA"), -12.55);
    EXPECT_EQ(physical(host, moon_1992_04_12, "moon", "PR"), physical(host, moon_1992_04_12, "moon", "RA"));
  });
}

// Meeus, example 41.a: Venus, 1992 December 20, 0h TD: k = 0.647, i = 72.96
// deg; magnitude by the Almanac's law from his r = 0.724604, Delta = 0.910947:
// -4.22 (the geometric Delta of this ephemeris is 1e-4 AU shorter).
TEST(EpPhysical, GivesVenusOfMeeusExample) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_NEAR(physical(host, venus_1992_12_20, "Venus", "PH"), 0.647, 5e-4);
    EXPECT_NEAR(physical(host, venus_1992_12_20, "Venus", "I"), 72.96, 0.01);
    EXPECT_NEAR(physical(host, venus_1992_12_20, "Venus", "MA"), -4.22, 0.01);
    // An evening star: the Sun west of Venus, its bright limb at a position
    // angle between 180 and 360 deg, its elongation negative.
    const double pa = physical(host, venus_1992_12_20, "Venus", "PO");
    EXPECT_GT(pa, 180);
    EXPECT_LT(pa, 360);
    EXPECT_NEAR(physical(host, venus_1992_12_20, "Venus", "EL"), -44.8, 0.1);
    // A planet's disk: the defect grows with the phase angle.
    const double semi = physical(host, venus_1992_12_20, "Venus", "RA");
    EXPECT_NEAR(physical(host, venus_1992_12_20, "Venus", "DE"), semi * (1 - std::cos(72.96 * degree)), 1e-5);
  });
}

TEST(EpPhysical, FlattensSaturnsDiskButNotJupiters) {
  in_fresh_process([] {
    test_host host;
    host.start();
    EXPECT_EQ(physical(host, saturn_1992_12_16, "Jupiter", "PR"), physical(host, saturn_1992_12_16, "Jupiter", "RA"));
    // Rings open by B = 16.442 deg (Meeus, example 45.a): polar radius
    // (1 - f) sqrt(1 + ((1 - f)^-2 - 1) sin^2 B) of the equatorial one.
    const double ratio =
        physical(host, saturn_1992_12_16, "Saturn", "PR") / physical(host, saturn_1992_12_16, "Saturn", "RA");
    const double q = (1 - 0.1076209) * (1 - 0.1076209), s = std::sin(16.442 * degree);
    EXPECT_NEAR(ratio, std::sqrt(q + (1 - q) * s * s), 1e-4);
  });
}

TEST(EpPhysical, ReadsEveryKeyword) {
  struct key_case {
    const char *key;
    const char *same_as;  // nullptr: no quantity
  };
  const key_case cases[] = {
      {"DE", "DE"},     {"defect", "DE"},     {"BE", "DE"},        {"Q", "DE"},         {"q ", "DE"},
      {"EL", "EL"},     {"Elongation", "EL"}, {"MA", "MA"},        {"magnitude", "MA"}, {"Helligkeit", "MA"},
      {"HE", "MA"},     {"LI", "LT"},         {"Lichtzeit", "LT"}, {"lighttime", "LT"}, {"LZ", "LT"},
      {"K", "PH"},      {"PH", "PH"},         {"phase", "PH"},     {"I", "I"},          {"i ", "I"},
      {"PA", "PA"},     {"parallax", "PA"},   {"PO", "PO"},        {"PR", "PR"},        {"RA", "RA"},
      {"radius", "RA"}, {"M", nullptr},       {"m ", nullptr},     {"Qx", nullptr},     {"Ix", nullptr},
      {"", nullptr},    {"XY", nullptr},      {"Kappa", nullptr},
  };
  in_fresh_process([&] {
    test_host host;
    host.start();
    for (const key_case &c : cases) {
      const double value = physical(host, venus_1992_12_20, "Mars", c.key);
      if (c.same_as == nullptr) {
        EXPECT_TRUE(std::isnan(value)) << '"' << c.key << '"';
      } else {
        EXPECT_EQ(value, physical(host, venus_1992_12_20, "Mars", c.same_as)) << '"' << c.key << '"';
        EXPECT_FALSE(std::isnan(value)) << '"' << c.key << '"';
      }
    }
  });
}

TEST(EpPhysical, AnswersRepeatedCallsFromItsCache) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double t_venus = (venus_1992_12_20 - j2000) / 36525;
    // An unknown key still computes and fills the cache.
    EXPECT_TRUE(std::isnan(physical(host, venus_1992_12_20, "Mars", "XX")));
    EXPECT_NEAR(context_date(host), t_venus, 1e-15);
    besseldn(host, j2000, "A");  // moves the context to J2000
    EXPECT_FALSE(std::isnan(physical(host, venus_1992_12_20, "Mars", "RA")));
    EXPECT_FALSE(std::isnan(physical(host, venus_1992_12_20, "Mars", "PH")));
    EXPECT_EQ(context_date(host), 0);  // no new computation
    // A new object or date computes.
    physical(host, venus_1992_12_20, "Jupiter", "RA");
    EXPECT_NEAR(context_date(host), t_venus, 1e-15);
    // A date that is no number never matches the cache; its results are NaN.
    const double nan_date = std::nan("");
    EXPECT_TRUE(std::isnan(physical(host, nan_date, "Jupiter", "RA")));
    EXPECT_TRUE(std::isnan(physical(host, nan_date, "Jupiter", "RA")));
  });
}

TEST(EpPhysical, RefusesBodiesWithoutADiskAndRestoresTheFullTheories) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const std::int32_t &precision = host.global<std::int32_t>("precision");
    const double r_full = host.number("EP_position", {j2000, "Mars", "R", "G", "EK", "M", "D", 0.0, 0.0});
    for (const char *object : {"Earth", "Erde", "Barycenter", "EM", "Vulcan", ""}) {
      EXPECT_TRUE(std::isnan(physical(host, j2000, object, "RA"))) << object;
      EXPECT_TRUE(std::isnan(physical(host, j2000, object, "RA"))) << object;
      EXPECT_EQ(precision, 0) << object;
    }
    for (const char *object : {"Sun", "Moon", "Mars", "Pluto"}) {
      physical(host, j2000 + 1, object, "XX");
      EXPECT_EQ(precision, 0) << object;
    }
    // The next position is that of the full theory.
    EXPECT_EQ(host.number("EP_position", {j2000, "Mars", "R", "G", "EK", "M", "D", 0.0, 0.0}), r_full);
    EXPECT_EQ(host.number("EP_position", {j2000 + 1, "Mars", "R", "G", "EK", "M", "D", 0.0, 0.0}),
              host.number("EP_position", {j2000 + 1, "Mars", "R", "G", "EK", "M", "D", 10.0, 0.0}));
  });
}
