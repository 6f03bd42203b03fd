// The add-in's start-up as the host triggers it: nothing runs at load; every
// GetFunctionCount installs the math-error hook, takes the system's zone and
// derives the observer, and leaves the process's locale as the host has it.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double centuries_per_second = 1 / 3155760000.0;

// The observer block of the exported date context: 93 doubles into fk5.
struct observer {
  double height, lon, lat, cos_lat, sin_lat, geo_lat, rho_cos, rho_sin;
};

observer &observer_of(const test_host &host) { return *reinterpret_cast<observer *>(&host.global<double>("fk5") + 93); }

void set_environment(const char *tz, const char *numeric_locale) {
  setenv("TZ", tz, 1);
  unsetenv("LC_ALL");
  unsetenv("LANG");
  setenv("LC_NUMERIC", numeric_locale, 1);
}

}  // namespace

TEST(Startup, NothingRunsBeforeTheFirstCount) {
  in_fresh_process([] {
    set_environment("ABC-3", "C.UTF-8");
    const std::string locale_before = std::setlocale(LC_NUMERIC, nullptr);
    test_host host;
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), locale_before);
    EXPECT_STREQ(host.global<const char *>("tname"), "UT");
    EXPECT_EQ(host.global<double>("tzone"), 0.0);
    EXPECT_EQ(host.global<void (*)()>("onerr"), nullptr);
    const observer &o = observer_of(host);
    for (double field : {o.height, o.lon, o.lat, o.cos_lat, o.sin_lat, o.geo_lat, o.rho_cos, o.rho_sin})
      EXPECT_EQ(field, 0.0);
  });
}

TEST(Startup, FirstCountTakesHookZoneAndObserver) {
  in_fresh_process([] {
    // Summer time the whole year: the zone of now is XDT, 4 h west.
    set_environment("XST5XDT,J1/0,J365/25", "C.UTF-8");
    test_host host;
    EXPECT_EQ(host.count(), 22);
    EXPECT_EQ(reinterpret_cast<void *>(host.global<void (*)()>("onerr")), host.symbol("_popup"));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");  // the environment's locale is not taken
    const char *name = host.global<const char *>("tname");
    EXPECT_STREQ(name, "XDT");
    // The name is the add-in's own copy, not the runtime's storage.
    EXPECT_NE(name, tzname[0]);
    EXPECT_NE(name, tzname[1]);
    EXPECT_DOUBLE_EQ(host.global<double>("tzone"), 4 * 3600 * centuries_per_second);
    // Observer at longitude and latitude 0: rho cos phi' is the equatorial
    // radius, 6378.137 km in AU.
    const observer &o = observer_of(host);
    EXPECT_EQ(o.cos_lat, 1.0);
    EXPECT_EQ(o.sin_lat, 0.0);
    EXPECT_DOUBLE_EQ(o.rho_cos, 4.2635212465663845e-05);
    EXPECT_EQ(o.rho_sin, 0.0);
  });
}

TEST(Startup, EveryCountRepeatsTheStartup) {
  in_fresh_process([] {
    set_environment("ABC-3", "C");
    test_host host;
    host.count();
    EXPECT_STREQ(host.global<const char *>("tname"), "ABC");
    EXPECT_DOUBLE_EQ(host.global<double>("tzone"), -3 * 3600 * centuries_per_second);

    // A new zone in the environment and an observer moved behind the add-in's
    // back: the next count re-reads the one and re-derives the other.
    set_environment("DEF+2", "C.UTF-8");
    observer &o = observer_of(host);
    o.lat = 0.5;
    host.count();
    EXPECT_STREQ(host.global<const char *>("tname"), "DEF");
    EXPECT_DOUBLE_EQ(host.global<double>("tzone"), 2 * 3600 * centuries_per_second);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_DOUBLE_EQ(o.cos_lat, std::cos(0.5));
    EXPECT_DOUBLE_EQ(o.sin_lat, std::sin(0.5));
  });
}
