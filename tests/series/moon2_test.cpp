#include "series/moon2.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "series/moon.hpp"
#include "series/position.hpp"

namespace {

constexpr double arcsec = M_PI / 648000;
constexpr double km_per_au = 149597870.66;

struct Level {
  explicit Level(int p) : saved(precision) { precision = p; }
  ~Level() { precision = saved; }
  int saved;
};

// The abridged theory against the complete one over 1800-2200. The abridged
// longitude carries the light time (-0.70375" at the mean distance, inverse
// with the distance), which the complete theory does not: it is taken out
// before the comparison.
TEST(Moon2, FollowsTheCompleteTheory) {
  Level level(0);
  double dlon = 0, dlat = 0, dr_km = 0;
  for (double t = -2.0; t <= 2.0; t += 0.00273) {
    double a[3], c[3];
    __moon2(t, a);
    __moon(t, c);
    const double r_km = a[0] * km_per_au;
    const double lon = a[1] + 270943.3872 / r_km * arcsec;
    dlon = std::max(dlon, std::fabs(std::remainder(lon - c[1], 2 * M_PI)));
    dlat = std::max(dlat, std::fabs(a[2] - c[2]));
    dr_km = std::max(dr_km, std::fabs(a[0] - c[0]) * km_per_au);
  }
  // Every 12 hours over 1800-2200 the largest differences are 3.3" in
  // longitude, 5.7" in latitude and 5.7 km in distance: the terms left out
  // of the 118 + 60 main-problem records (up to 0.35" each in latitude) and
  // the planetary distance terms, which the abridged theory does not hold.
  EXPECT_LT(dlon, 3.5 * arcsec);
  EXPECT_LT(dlat, 6.0 * arcsec);
  EXPECT_LT(dr_km, 6.0);
  RecordProperty("max_dlon_arcsec", std::to_string(dlon / arcsec));
  RecordProperty("max_dlat_arcsec", std::to_string(dlat / arcsec));
  RecordProperty("max_dr_km", std::to_string(dr_km));
}

TEST(Moon2, MoonposFollowsThePrecisionLevel) {
  for (int level : {0, 1, 2}) {
    Level l(level);
    for (double t : {-1.3, 0.0, 0.24}) {
      double got[3], row[3], want[3];
      moonpos(t, got);
      position(12, t, row);
      if (level == 0) _moon(t, want);
      else _moon2(t, want);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i], want[i]) << level << ' ' << t;
        EXPECT_EQ(row[i], want[i]) << level << ' ' << t;
      }
    }
  }
}

// Level 2 keeps the main tables only: the Moon within about a minute of arc
// of the level-1 place.
TEST(Moon2, ShortLevelKeepsTheMainTerms) {
  for (double t : {-1.0, 0.0, 0.5}) {
    double full[3], part[3];
    {
      Level l(1);
      __moon2(t, full);
    }
    {
      Level l(2);
      __moon2(t, part);
    }
    EXPECT_NEAR(std::remainder(part[1] - full[1], 2 * M_PI), 0.0, 60 * arcsec) << t;
    EXPECT_NEAR(part[2], full[2], 30 * arcsec) << t;
    EXPECT_NEAR(part[0] * km_per_au, full[0] * km_per_au, 20.0) << t;
  }
}

}  // namespace
