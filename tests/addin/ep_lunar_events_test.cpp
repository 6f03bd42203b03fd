#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

namespace {

using skyvane::test::cell;
using skyvane::test::in_fresh_process;
using skyvane::test::jd_of_serial_zero;
using skyvane::test::test_host;

constexpr double minute = 1.0 / 1440;
constexpr double arcsec = M_PI / 648000;

TEST(LunarEvents, MeeusExamplesInDynamicalTime) {
  // Meeus, Astronomical Algorithms, 2nd ed.; the zone "TD" gives dynamical time.
  in_fresh_process([] {
    test_host h;
    h.start();
    struct Case {
      const char *function;
      double cycle;
      const char *key;
      double expected, tolerance;
      const char *source;
    };
    const Case cases[] = {
        {"EP_moonphase", -283, "NE", 2443192.65118 - jd_of_serial_zero, 0.5 * minute, "49.a new moon 1977 Feb"},
        // Meeus counts the apsides from 1999 December 22: his k = -148.5 is month -150 here.
        {"EP_moonapside", -150, "AT", 2447442.3543 - jd_of_serial_zero, 0.25 * minute, "50.a apogee 1988 Oct"},
        {"EP_moonapside", -150, "AP", 6378137 / std::sin(3240.679 * arcsec), 1000, "50.a distance, m"},
        {"EP_moonnode", -170, "AS", 2446938.76803 - jd_of_serial_zero, 0.5 * minute, "51.a ascending node 1987 May"},
        {"EP_moonmaxdecl", -148, "NT", 2447518.3346 - jd_of_serial_zero, 0.5 * minute, "52.a northern 1988 Dec"},
        {"EP_moonmaxdecl", -148, "NO", 28.1562, 0.001, "52.a greatest declination, deg"},
    };
    for (const Case &c : cases)
      EXPECT_NEAR(h.number(c.function, {c.cycle, c.key, "TD"}), c.expected, c.tolerance) << c.source;
  });
}

TEST(LunarEvents, KeysOfEachFunction) {
  in_fresh_process([] {
    test_host h;
    h.start();
    auto at = [&](const char *function, double k, const char *key) { return h.number(function, {k, key, "UT"}); };
    // Cycle 0 of each function, in UT (within a minute): 2000 January 6
    // 18:13 new moon, the other events as the series give them.
    const double jan0 = 36525;  // serial of 1999 December 31, 0h
    EXPECT_NEAR(at("EP_moonphase", 0, "new"), 36531.76, 2 * minute);
    EXPECT_NEAR(at("EP_moonphase", 0, "full"), jan0 + 21 + (4 + 40.0 / 60) / 24, 2 * minute);
    EXPECT_NEAR(at("EP_moonapside", 0, "PE"), 359361000, 2000);
    EXPECT_EQ(std::floor(at("EP_moonapside", 0, "AT")), jan0 + 32);  // 2000 February 1

    struct Alias {
      const char *function, *english, *german;
    };
    // clang-format off
    const Alias aliases[] = {
        {"EP_moonphase", "first", "erstes"},      {"EP_moonphase", "full", "Vollmond"},
        {"EP_moonphase", "last", "letztes"},      {"EP_moonapside", "PT", "PZ"},
        {"EP_moonapside", "AT", "AZ"},            {"EP_moonnode", "ascending", "aufsteigend"},
        {"EP_moonnode", "descending", "absteigend"}, {"EP_moonmaxdecl", "NT", "NZ"},
        {"EP_moonmaxdecl", "south", "S\xFC" "d"},  {"EP_moonmaxdecl", "SO", "S\xDC"},
        {"EP_moonmaxdecl", "ST", "SZ"},
    };
    // clang-format on
    for (const Alias &a : aliases)
      EXPECT_EQ(at(a.function, 5, a.english), at(a.function, 5, a.german)) << a.function << " " << a.english;

    // Order of the events within a cycle, and the quantities.
    EXPECT_LT(at("EP_moonphase", 5, "NE"), at("EP_moonphase", 5, "FI"));
    EXPECT_LT(at("EP_moonphase", 5, "FI"), at("EP_moonphase", 5, "FU"));
    EXPECT_LT(at("EP_moonphase", 5, "FU"), at("EP_moonphase", 5, "LA"));
    EXPECT_LT(at("EP_moonnode", 5, "AS"), at("EP_moonnode", 5, "DE"));
    EXPECT_LT(at("EP_moonmaxdecl", 5, "SO"), 0);
    EXPECT_GT(at("EP_moonapside", 5, "AP"), at("EP_moonapside", 5, "PE"));

    for (const char *f : {"EP_moonphase", "EP_moonapside", "EP_moonnode", "EP_moonmaxdecl"}) {
      EXPECT_TRUE(std::isnan(at(f, 5, "XX"))) << f;
      EXPECT_TRUE(std::isnan(at(f, 5, ""))) << f;
    }
  });
}

TEST(LunarEvents, ZonesAndCycleNumbers) {
  in_fresh_process([] {
    test_host h;
    h.start();
    auto phase = [&](double k, const char *zone) { return h.number("EP_moonphase", {k, "NE", zone}); };
    // One hour east of Greenwich is an hour later on the clock; UT is
    // dynamical time less Delta T (66 s in 2000 by the library's model).
    EXPECT_NEAR(phase(0, "-1MEZ") - phase(0, "UT"), 1.0 / 24, 1e-9);
    EXPECT_NEAR((phase(0, "TD") - phase(0, "UT")) * 86400, 66, 0.5);
    // A fraction is cut toward zero.
    EXPECT_EQ(phase(1.5, "UT"), phase(1, "UT"));
    EXPECT_EQ(phase(-1.5, "UT"), phase(-1, "UT"));
    // Cells that hold no 32-bit cycle number.
    for (double bad : std::initializer_list<double>{NAN, INFINITY, -INFINITY, 2147483648.0, -2147483648.0, 1e300}) {
      for (const char *f : {"EP_moonphase", "EP_moonapside", "EP_moonnode", "EP_moonmaxdecl"})
        EXPECT_TRUE(std::isnan(h.number(f, {bad, "NE", "UT"}))) << f << " " << bad;
    }
    // The largest cycle numbers compute without overflow.
    h.number("EP_moonphase", {2147483647.0, "NE", "UT"});
    h.number("EP_moonphase", {-2147483647.0, "NE", "UT"});
  });
}

TEST(LunarEvents, CacheOfTheLastCycle) {
  in_fresh_process([] {
    test_host h;
    h.start();
    // A computation fills the multiple-angle tables (rows 0..3); an answer
    // from the cache leaves them alone.
    auto *ms = static_cast<double *>(h.symbol("ms"));
    ASSERT_NE(ms, nullptr);
    const double marker = -7;
    const char *functions[][2] = {
        {"EP_moonphase", "NE"}, {"EP_moonapside", "PT"}, {"EP_moonnode", "AS"}, {"EP_moonmaxdecl", "NT"}};
    for (auto &[f, key] : functions) {
      SCOPED_TRACE(f);
      const double first = h.number(f, {3, key, "UT"});
      ms[1] = marker;
      EXPECT_EQ(h.number(f, {3, key, "UT"}), first);
      h.number(f, {3.0, "XX", "5"});  // another key and zone: still the same cycle
      EXPECT_EQ(ms[1], marker);
      h.number(f, {3.5, key, "UT"});  // a fraction never matches
      EXPECT_NE(ms[1], marker);
      ms[1] = marker;
      h.number(f, {4, key, "UT"});
      EXPECT_NE(ms[1], marker);
    }
  });
}

}  // namespace
