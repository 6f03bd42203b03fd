#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

namespace {

using skyvane::test::host_german;
using skyvane::test::in_fresh_process;
using skyvane::test::jd_of_serial_zero;
using skyvane::test::test_host;

constexpr double minute = 1.0 / 1440;

double eclipse(test_host &h, double lunation, const char *kind, const char *key, const char *zone = "UT") {
  return h.number("EP_eclipse", {lunation, kind, key, zone});
}

TEST(Eclipses, MeeusExamplesThroughTheSheet) {
  in_fresh_process([] {
    test_host h;
    h.start();
    // Meeus, Astronomical Algorithms, 2nd ed., example 54.a: the partial
    // solar eclipse of 1993 May 21 (dynamical time with the zone "TD").
    EXPECT_EQ(eclipse(h, -82, "solar", "TY"), 2);
    EXPECT_NEAR(eclipse(h, -82, "solar", "TI", "TD"), 2449129.0979 - jd_of_serial_zero, 0.2 * minute);
    EXPECT_NEAR(eclipse(h, -82, "solar", "G"), 1.1348, 1e-4);
    EXPECT_NEAR(eclipse(h, -82, "solar", "U"), 0.0097, 1e-4);
    EXPECT_NEAR(eclipse(h, -82, "solar", "MA"), 0.740, 1e-3);
    EXPECT_GT(eclipse(h, -82, "solar", "PA"), 0);
    EXPECT_EQ(eclipse(h, -82, "solar", "TO"), 0);  // not covered by a partial eclipse
    EXPECT_EQ(eclipse(h, -82, "solar", "PE"), 0);  // nor by a solar one
    // Example 54.b: the penumbral lunar eclipse of 1973 June 15, semiduration 101.5 min.
    EXPECT_EQ(eclipse(h, -329, "lunar", "TY"), -1);
    EXPECT_NEAR(eclipse(h, -329, "lunar", "TI", "TD"), 2441849.3687 - jd_of_serial_zero, 0.2 * minute);
    EXPECT_NEAR(eclipse(h, -329, "lunar", "GA"), -1.3249, 1e-4);
    EXPECT_NEAR(eclipse(h, -329, "lunar", "MA"), 0.4625, 1e-4);  // penumbral: the umbral one is negative
    EXPECT_NEAR(eclipse(h, -329, "lunar", "PE") * 1440, 101.5, 0.1);
    EXPECT_EQ(eclipse(h, -329, "lunar", "PA"), 0);
    EXPECT_EQ(eclipse(h, -329, "lunar", "TO"), 0);
    // The total solar eclipse of 2024 April 8, greatest at 18:17 UT (catalogues).
    const double apr8 = 45390;  // serial of 2024 April 8, 0h
    EXPECT_EQ(eclipse(h, 300, "S", "TY"), 3);
    EXPECT_NEAR(eclipse(h, 300, "S", "TI"), apr8 + (18 + 17.3 / 60) / 24, 3 * minute);
  });
}

TEST(Eclipses, SearchAndContinuation) {
  in_fresh_process([] {
    test_host h;
    h.start();
    // From lunation 0: the total lunar eclipse of 2000 January 21, 04:44 UT.
    const double jan21 = 36546 + (4 + 44.0 / 60) / 24;
    EXPECT_EQ(eclipse(h, 0, "lunar", "TY"), -3);
    EXPECT_NEAR(eclipse(h, 0, "lunar", "TI"), jan21, minute);
    EXPECT_EQ(eclipse(h, 0, "lunar", "LU"), 1);
    struct Case {
      double lunation;
      const char *kind;
      double type, next;
    };
    const Case cases[] = {
        {0, "all", -3, 1},                           // the solar try of lunation 0 fails, the lunar one succeeds
        {0, "Mond", -3, 1},                          // German kind keys
        {-5, "S", 3, -4},                            // 1999 August 11, total
        {-5, "Sonne", 3, -4},  {0.5, "all", -3, 1},  // starts with the lunar eclipse of lunation 0
        {-0.5, "", -3, 1},                           // lunar -1, solar 0, then lunar 0
        {1, "x", 2, 1.5},                            // both kinds: solar 1 (2000 February 5); lunar 1 comes next
        {1.5, "both", 2, 6.5},                       // lunar 1 fails; solar 2 .. 5 and lunar 2 .. 5 fail until solar 6
    };
    for (const Case &c : cases) {
      SCOPED_TRACE(std::to_string(c.lunation) + " " + c.kind);
      EXPECT_EQ(eclipse(h, c.lunation, c.kind, "TY"), c.type);
      EXPECT_EQ(eclipse(h, c.lunation, c.kind, "LU"), c.next);
    }
    EXPECT_NEAR(eclipse(h, -0.5, "", "TI"), jan21, minute);
    // "LU" continues the search: all eclipses of 2000, in order.
    double l = 0;
    int found = 0;
    double last = 0;
    while (true) {
      const double t = eclipse(h, l, "all", "TI");
      if (t >= 36526 + 366) break;  // 2001 January 1
      EXPECT_GT(t, last);
      last = t;
      ++found;
      l = eclipse(h, l, "all", "LU");
    }
    EXPECT_EQ(found, 6);  // 2000: two total lunar, four partial solar

    // Keys that name nothing; cells that hold no lunation.
    EXPECT_TRUE(std::isnan(eclipse(h, 0, "L", "XX")));
    EXPECT_TRUE(std::isnan(eclipse(h, 0, "L", "")));
    for (double bad : std::initializer_list<double>{NAN, INFINITY, -INFINITY, 2147483648.0, -2147483649.0, 1e300})
      EXPECT_TRUE(std::isnan(eclipse(h, bad, "all", "TY"))) << bad;
    // The largest lunations search without overflow and end.
    eclipse(h, 2147483647.0, "S", "TY");
    eclipse(h, 2147483647.0, "all", "LU");
    eclipse(h, -2147483647.5, "L", "TY");
  });
}

TEST(Eclipses, CacheOfTheLastSearch) {
  in_fresh_process([] {
    test_host h;
    h.start();
    auto *ms = static_cast<double *>(h.symbol("ms"));
    ASSERT_NE(ms, nullptr);
    const double marker = -7;
    eclipse(h, 0, "L", "TY");
    ms[1] = marker;
    EXPECT_EQ(eclipse(h, 0, "lunar", "TI", "5"), eclipse(h, 0, "M", "TI", "5"));
    EXPECT_EQ(ms[1], marker);  // same lunation and selection: from the cache
    EXPECT_EQ(eclipse(h, 0, "all", "TY"), -3);
    EXPECT_NE(ms[1], marker);  // another selection searches again
    ms[1] = marker;
    eclipse(h, 0, "S", "TY");
    EXPECT_NE(ms[1], marker);
  });
}

TEST(Eclipses, TypeTexts) {
  in_fresh_process([] {
    test_host h;
    h.start();
    struct Case {
      double value;
      const char *english, *german;
    };
    const Case cases[] = {
        {3, "Total solar eclipse", "Totale Sonnenfinsternis"},
        {-3, "Total lunar eclipse", "Totale Mondfinsternis"},
        {19, "Total solar eclipse (nc)", "Totale Sonnenfinsternis (nz)"},
        {20, "Annular solar eclipse (nc)", "Ringf\xF6rmige Sonnenfinsternis (nz)"},
        {5, "Annular-total solar eclipse", "Ringf\xF6rmig-totale Sonnenfinsternis"},
        {-2, "Partial lunar eclipse", "Partielle Mondfinsternis"},
        {-1.7, "Penumbral lunar eclipse", "Halbschatten Mondfinsternis"},
        {0, " (nc) solar eclipse", " (nz) Sonnenfinsternis"},
        {6, " solar eclipse solar eclipse", " Sonnenfinsternis Sonnenfinsternis"},
        {-7, " lunar eclipse lunar eclipse", " Mondfinsternis Mondfinsternis"},
        // Beyond the 32-bit range the whole part's low three bits still count.
        {1e10 + 3, "Total solar eclipse (nc)", "Totale Sonnenfinsternis (nz)"},
        {-4294967298.0, "Partial lunar eclipse (nc)", "Partielle Mondfinsternis (nz)"},
        {NAN, "Err:502", "Err:502"},
        {INFINITY, "Err:502", "Err:502"},
        {-INFINITY, "Err:502", "Err:502"},
    };
    for (const Case &c : cases) EXPECT_EQ(h.text("EP_ecltype", {c.value}), c.english) << c.value;
    // The host does not clear its buffer: everything after the text is zero.
    const auto buffer = h.text_buffer("EP_ecltype", {20});
    const std::string text(buffer.data());
    for (std::size_t i = text.size(); i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << i;

    h.start(host_german);
    for (const Case &c : cases) EXPECT_EQ(h.text("EP_ecltype", {c.value}), c.german) << c.value;
  });
}

}  // namespace
