#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/test_host.hpp"

namespace {

using skyvane::test::in_fresh_process;
using skyvane::test::test_host;

constexpr double minute = 1.0 / 1440;

double season(test_host &h, double year, const char *key, const char *zone) {
  return h.number("EP_season", {year, key, zone});
}

TEST(Seasons, InstantsOfTheYear) {
  in_fresh_process([] {
    test_host h;
    h.start();
    // Meeus, Astronomical Algorithms, 2nd ed., chapter 27: the March
    // equinox of 2000 at March 20, 07:36:19 TD.
    const double mar20 = 36605;  // serial of 2000 March 20, 0h
    EXPECT_NEAR(season(h, 2000, "SP", "TD"), mar20 + (7 + 36 / 60.0 + 19 / 3600.0) / 24, 10.0 / 86400);
    EXPECT_NEAR(season(h, 2000, "spring", "UT"), mar20 + (7 + 35 / 60.0) / 24, 1.5 * minute);

    // The seasons of 2024 in UT as the almanacs give them (to the minute;
    // the library's Delta T model runs about 17 s ahead of the observed one).
    struct Case {
      const char *english, *german;
      double serial;
    };
    const Case cases[] = {
        {"SP", "Fr\xFChling", 45371 + (3 + 6 / 60.0) / 24},   // March 20, 03:06
        {"summer", "Sommer", 45463 + (20 + 51 / 60.0) / 24},  // June 20, 20:51
        {"autumn", "Herbst", 45557 + (12 + 44 / 60.0) / 24},  // September 22, 12:44
        {"winter", "Winter", 45647 + (9 + 21 / 60.0) / 24},   // December 21, 09:21
    };
    for (const Case &c : cases) {
      EXPECT_NEAR(season(h, 2024, c.english, "UT"), c.serial, 1.5 * minute) << c.english;
      EXPECT_EQ(season(h, 2024, c.german, "UT"), season(h, 2024, c.english, "UT")) << c.german;
    }
    // One hour east of Greenwich is an hour later on the clock.
    EXPECT_NEAR(season(h, 2024, "WI", "-1MEZ") - season(h, 2024, "WI", "UT"), 1.0 / 24, 1e-9);

    EXPECT_TRUE(std::isnan(season(h, 2024, "XX", "UT")));
    EXPECT_TRUE(std::isnan(season(h, NAN, "SP", "UT")));
  });
}

TEST(Seasons, YearsWithAFraction) {
  // The year is not rounded: a fraction moves the start of the search, which
  // settles on the event of the year itself below .5, on that of the next
  // year above, and at .5 on the nearer of the two.
  in_fresh_process([] {
    test_host h;
    h.start();
    struct Case {
      double year;
      const char *key;
      double own, next;  // the event is that of year own, or of either year
    };
    const Case cases[] = {
        {2000.2, "SP", 2000, 2000}, {2000.3, "SP", 2000, 2000}, {2000.3, "AU", 2000, 2000},
        {2000.5, "SU", 2000, 2001}, {2000.5, "WI", 2000, 2001}, {2000.7, "SP", 2001, 2001},
        {2000.7, "WI", 2001, 2001}, {2000.9, "SP", 2001, 2001}, {1962.3, "SU", 1962, 1962},
    };
    for (const Case &c : cases) {
      SCOPED_TRACE(std::to_string(c.year) + " " + c.key);
      const double got = season(h, c.year, c.key, "UT");
      const double own = season(h, c.own, c.key, "UT"), next = season(h, c.next, c.key, "UT");
      ASSERT_TRUE(std::isfinite(got));
      EXPECT_NEAR(got, std::fabs(got - own) < std::fabs(got - next) ? own : next, 10.0 / 86400);
    }
  });
}

TEST(Seasons, FirstCallForYearZero) {
  // The key starts as "no year": year 0 computes on the first call, and its
  // March equinox lies near Meeus' mean instant JDE 1721139.29 (table 27.A).
  in_fresh_process([] {
    test_host h;
    h.start();
    EXPECT_NEAR(season(h, 0, "SP", "TD"), 1721139.29 - 2415018.5, 0.1);
  });
}

}  // namespace
