// Object names through EP_position: which body a name selects, the frame and
// equinox of its theory that the name sets up for the reduction chain, and
// names that select nothing. Skipped until EP_position is built.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

// 2000 January 1.5 TT (J2000.0) and 1900 January 0.5 TT as serial day numbers.
constexpr double j2000 = 36526.5;
constexpr double j1900 = 1.5;

double position(test_host &host, double date, const char *object, const char *subfunction, const char *centre,
                const char *equinox) {
  return host.number("EP_position", {date, object, subfunction, centre, "EK", "M", equinox, 0.0, 0.0});
}

bool position_function_built() {
  static const bool built = probe_in_fresh_process([] {
    test_host host;
    host.start();
    return std::fabs(position(host, j2000, "Sonne", "R", "G", "D") - 0.9833) < 1e-3;
  });
  return built;
}

}  // namespace

TEST(ObjectName, EveryKeySelectsItsBody) {
  if (!position_function_built()) GTEST_SKIP() << "EP_position is not built yet";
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
      {"earth", 0.9832, 0.9834},  {"Erde", 0.9832, 0.9834},   {"Barycentre", 1e-4, 0.011},
      {"EM-bary", 0.9831, 0.9835}, {"Sonne", 0, 0},            {"sun", 0, 0},
      {"Merkur", 0.307, 0.467},   {"venus", 0.718, 0.729},    {"MARS", 1.381, 1.666},
      {"Jupiter", 4.95, 5.46},    {"Saturn", 9.0, 10.1},      {"uranus", 18.3, 20.1},
      {"Neptun", 29.8, 30.4},     {"Pluto", 29.6, 49.4},      {"Plutino", 29.6, 49.4},
      {"MOND", 0.980, 0.987},     {"moon", 0.980, 0.987},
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

TEST(ObjectName, TheoryEquinoxOfEveryBody) {
  if (!position_function_built()) GTEST_SKIP() << "EP_position is not built yet";
  // From J2000 back to 1900 the equinox moves by the general precession in
  // longitude, -5027.99" (IAU 1976: -5029.0966" + 1.11113" for T = -1), so the
  // longitude of the equinox of date is 1.3967 degrees less than that of
  // J2000, whether the body's theory delivers J2000 (the barycentres, Pluto)
  // or the equinox of date (the others). A wrong source equinox flips the
  // sign. The tolerance covers the motion of the ecliptic.
  const double precession_deg = -1.3967;
  in_fresh_process([&] {
    test_host host;
    host.start();
    for (const char *name : {"Barycentre", "EM", "Pluto", "Mars", "Moon", "Earth"}) {
      SCOPED_TRACE(name);
      const double of_date = position(host, j1900, name, "L", "H", "D");
      const double of_j2000 = position(host, j1900, name, "L", "H", "J2000");
      EXPECT_NEAR(std::remainder(of_date - of_j2000, 360.0), precession_deg, 0.02);
    }
  });
}

TEST(ObjectName, UnknownNamesGiveTheFailureValue) {
  if (!position_function_built()) GTEST_SKIP() << "EP_position is not built yet";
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
