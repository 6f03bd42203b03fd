#include "events/season.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "series/position.hpp"

namespace {

constexpr double jd2000 = 2451545.0;
constexpr double days_per_cen = 36525.0;
constexpr double second = 1.0 / 86400;

double jde(double t) { return t * days_per_cen + jd2000; }

TEST(Season, MeeusInstants) {
  ASSERT_EQ(precision, 0);
  season_rec s{};
  // Meeus, Astronomical Algorithms, 2nd ed., chapter 27: the March equinox of
  // 2000 from VSOP87 at 2000 March 20, 07:36:19 TD (JDE 2451623.81689).
  season(0, &s);
  EXPECT_NEAR(jde(s.march_equinox), 2451623.5 + (7 * 3600 + 36 * 60 + 19) * second, 2 * second);
  // The seasons of 2000: 92.8, 93.6 and 89.8 days.
  EXPECT_NEAR(jde(s.june_solstice) - jde(s.march_equinox), 92.76, 0.01);
  EXPECT_NEAR(jde(s.september_equinox) - jde(s.june_solstice), 93.65, 0.01);
  EXPECT_NEAR(jde(s.december_solstice) - jde(s.september_equinox), 89.84, 0.01);

  // Example 27.a: the June solstice of 1962 at 21:24:42 TD from VSOP87 (the
  // book's table method gives 21:25:08).
  season(-38, &s);
  EXPECT_NEAR(jde(s.june_solstice), 2437836.5 + (21 * 3600 + 24 * 60 + 42) * second, 2 * second);
}

// Meeus' mean instants of the equinoxes and solstices (Astronomical
// Algorithms, 2nd ed., tables 27.A for -1000..1000 and 27.B for 1000..3000),
// polynomials in Y, millennia: the events of the year asked, within hours.
double mean_instant(int year, int event) {
  static const double a[4][5] = {
      {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
      {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
      {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
      {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
  };
  static const double b[4][5] = {
      {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
      {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
      {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
      {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
  };
  const double(*c)[5] = year < 1000 ? a : b;
  double y = year < 1000 ? year / 1000.0 : (year - 2000) / 1000.0;
  return c[event][0] + y * (c[event][1] + y * (c[event][2] + y * (c[event][3] + y * c[event][4])));
}

TEST(Season, EveryYearGetsItsOwnEvents) {
  // The ends of the range and the years where a start drifting by months
  // would fall into the neighbouring year.
  for (int year : {-1000, -500, 1000, 1200, 1500, 1962, 2000, 2500, 2750, 3000}) {
    SCOPED_TRACE(std::to_string(year));
    season_rec s{};
    season(year - 2000, &s);
    const double got[4] = {s.march_equinox, s.june_solstice, s.september_equinox, s.december_solstice};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(jde(got[i]), mean_instant(year, i), 0.1) << "event " << i;
  }
}

TEST(Season, FractionalYearsSettleOnTheNearestEvent) {
  // A fraction of a year moves every start by that part of a year: below .5
  // the search settles on the events of the year itself, above .5 on those
  // of the next, and at .5 on whichever lies nearer to the start
  // (0.0022092180636917 + 0.0099997861648226 x centuries for x = y + i / 4)
  // in the Sun's longitude: the one on the start's side of the opposite
  // event, where the correction rule repels.
  for (double y : {0.0, -38.0, 24.0, -2000.0, 1000.0}) {
    season_rec own{}, next{};
    season(y, &own);
    season(y + 1, &next);
    const double own_t[4] = {own.march_equinox, own.june_solstice, own.september_equinox, own.december_solstice};
    const double next_t[4] = {next.march_equinox, next.june_solstice, next.september_equinox, next.december_solstice};
    for (double fraction : {0.3, 0.5, 0.7}) {
      SCOPED_TRACE(std::to_string(2000 + y + fraction));
      season_rec s{};
      season(y + fraction, &s);
      const double got[4] = {s.march_equinox, s.june_solstice, s.september_equinox, s.december_solstice};
      for (int i = 0; i < 4; ++i) {
        const double start = 0.0022092180636917 + 0.0099997861648226 * (y + fraction + i * 0.25);
        const double opposite = i < 2 ? own_t[i + 2] : next_t[i - 2];
        const double nearer = start < opposite ? own_t[i] : next_t[i];
        const double expected = fraction < 0.5 ? own_t[i] : fraction > 0.5 ? next_t[i] : nearer;
        EXPECT_NEAR(jde(got[i]), jde(expected), 10 * second) << "event " << i;
      }
    }
  }
}

TEST(Season, FarYearsNeverGetANeighbouringYearsEvent) {
  // Around the year 40000 the theory's events lie four months and more from
  // the mean motion's, and from 45000 on the search would settle on the
  // neighbouring year's: no event, whatever the fraction. At 30000 (about 24
  // days off) the events are those of the nearest year as everywhere.
  for (double year : {40000.0, 42000.0, 45000.0}) {
    for (double fraction : {0.0, 0.3, 0.5, 0.7}) {
      SCOPED_TRACE(std::to_string(year + fraction));
      season_rec s{};
      season(year + fraction - 2000, &s);
      EXPECT_TRUE(std::isnan(s.march_equinox));
      EXPECT_TRUE(std::isnan(s.june_solstice));
      EXPECT_TRUE(std::isnan(s.september_equinox));
      EXPECT_TRUE(std::isnan(s.december_solstice));
    }
  }
  season_rec own{}, next{}, early{}, late{};
  season(28000, &own);
  season(28001, &next);
  season(28000.3, &early);
  season(28000.7, &late);
  EXPECT_TRUE(std::isfinite(own.march_equinox) && std::isfinite(next.december_solstice));
  EXPECT_NEAR(jde(early.march_equinox), jde(own.march_equinox), 10 * second);
  EXPECT_NEAR(jde(early.december_solstice), jde(own.december_solstice), 10 * second);
  EXPECT_NEAR(jde(late.march_equinox), jde(next.march_equinox), 10 * second);
  EXPECT_NEAR(jde(late.december_solstice), jde(next.december_solstice), 10 * second);
}

TEST(Season, NotANumber) {
  season_rec s{};
  season(NAN, &s);
  EXPECT_TRUE(std::isnan(s.march_equinox));
  EXPECT_TRUE(std::isnan(s.december_solstice));
}

}  // namespace
