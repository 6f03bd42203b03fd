#include "events/moonapside.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "tests/events/lunar_test_support.hpp"

namespace {

using namespace skyvane_test;

constexpr double earth_radius_m = 6378137.0;

TEST(Moonapside, MeeusExampleApogee1988October) {
  // Meeus ex. 50.a: apogee of 1988 October (k = -148.5 in Meeus' count,
  // -150 here, which starts at the perigee of 2000 January 19):
  // JDE 2447442.3543, parallax 3240.679". The term 4D - 2F carries
  // -0.0004 day as in Meeus' Table 50.A; with the opposite sign the instant
  // would be 2447442.35375, 5 s early.
  moonapside_rec r;
  moonapside(-150, &r);
  EXPECT_NEAR(jde(r.apogee_time), 2447442.3543, 0.00005 + 1 * second);
  EXPECT_NEAR(r.apogee_parallax / arcsec, 3240.679, 0.001);
}

TEST(Moonapside, CycleZeroInDynamicalTime) {
  // Perigee 2000 January 19 22:47 at 359,361 km; apogee February 1 01:20:55
  // at 405,607 km.
  moonapside_rec r;
  moonapside(0, &r);
  EXPECT_NEAR(jde(r.perigee_time), gregorian_jd(2000, 1, 19, 22, 47), 1 * minute);
  EXPECT_NEAR(jde(r.apogee_time), gregorian_jd(2000, 2, 1, 1, 20) + 55 * second, 1 * minute);
  EXPECT_NEAR(earth_radius_m / std::sin(r.perigee_parallax) / 1000, 359361, 1);
  EXPECT_NEAR(earth_radius_m / std::sin(r.apogee_parallax) / 1000, 405607, 1);
}

TEST(Moonapside, ConsecutiveMonthsAlternatePerigeeAndApogee) {
  // 1000 anomalistic months: perigee, apogee and next perigee in order, each
  // within its largest periodic correction of the mean instant (perigee
  // about 1.7 d, apogee 0.55 d), distances within the known ranges
  // (perigee 356,400-370,400 km, apogee 404,000-406,750 km).
  const double anomalistic = 27.554549878;
  const double mean_perigee_0 = 2451562.22439;
  double previous_apogee = -1e9;
  double worst_perigee = 0, worst_apogee = 0;
  for (int k = -500; k < 500; ++k) {
    moonapside_rec r;
    moonapside(k, &r);
    EXPECT_GT(jde(r.perigee_time), previous_apogee) << k;
    EXPECT_LT(r.perigee_time, r.apogee_time) << k;
    worst_perigee = std::fmax(worst_perigee, std::fabs(jde(r.perigee_time) - (mean_perigee_0 + anomalistic * k)));
    worst_apogee = std::fmax(worst_apogee, std::fabs(jde(r.apogee_time) - (mean_perigee_0 + anomalistic * (k + 0.5))));
    const double perigee_km = earth_radius_m / std::sin(r.perigee_parallax) / 1000;
    const double apogee_km = earth_radius_m / std::sin(r.apogee_parallax) / 1000;
    EXPECT_GT(perigee_km, 356300) << k;
    EXPECT_LT(perigee_km, 370500) << k;
    EXPECT_GT(apogee_km, 404000) << k;
    EXPECT_LT(apogee_km, 406800) << k;
    previous_apogee = jde(r.apogee_time);
  }
  EXPECT_LT(worst_perigee, 2.0) << "largest perigee offset " << worst_perigee << " d";
  EXPECT_LT(worst_apogee, 0.7) << "largest apogee offset " << worst_apogee << " d";
}

TEST(Moonapside, EveryCycleNumberFillsTheRecord) {
  // Meaningless but defined values for the extreme cycle numbers: no integer
  // overflow in forming k + 0.5, every field written.
  for (int k : {INT_MIN, -1, INT_MAX}) {
    moonapside_rec r = {sentinel, sentinel, sentinel, sentinel};
    moonapside(k, &r);
    EXPECT_TRUE(written(r.perigee_parallax) && written(r.perigee_time) && written(r.apogee_parallax) &&
                written(r.apogee_time))
        << k;
  }
}

TEST(Moonapside, AgreesWithErfaMoonOver1964To2036) {
  // Every 3rd month of k = -450..450: the extreme of ERFA's lunar distance.
  // The extremes of the distance are flat (near perigee the distance changes
  // by 1 km in about an hour), so small series errors move their instants
  // by many minutes: measured largest differences 26 min (perigee), 4.5 min
  // (apogee) and 12 km in distance (6378.14 km / sin parallax).
  const auto distance = reference_distance_km;
  double worst_perigee = 0, worst_apogee = 0, worst_km = 0;
  for (int k = -450; k <= 450; k += 3) {
    moonapside_rec r;
    moonapside(k, &r);
    const double perigee = refine_extreme(distance, jde(r.perigee_time), -1);
    const double apogee = refine_extreme(distance, jde(r.apogee_time), +1);
    worst_perigee = std::fmax(worst_perigee, std::fabs(perigee - jde(r.perigee_time)));
    worst_apogee = std::fmax(worst_apogee, std::fabs(apogee - jde(r.apogee_time)));
    EXPECT_NEAR(jde(r.perigee_time), perigee, 32 * minute) << k;
    EXPECT_NEAR(jde(r.apogee_time), apogee, 6 * minute) << k;
    const double perigee_km = 6378.14 / std::sin(r.perigee_parallax);
    const double apogee_km = 6378.14 / std::sin(r.apogee_parallax);
    EXPECT_NEAR(perigee_km, distance(perigee), 15) << k;
    EXPECT_NEAR(apogee_km, distance(apogee), 15) << k;
    worst_km = std::fmax(worst_km,
                         std::fmax(std::fabs(perigee_km - distance(perigee)), std::fabs(apogee_km - distance(apogee))));
  }
  std::printf(
      "moonapside: largest differences from ERFA: perigee %.1f min, apogee %.1f min, "
      "%.1f km\n",
      worst_perigee / minute, worst_apogee / minute, worst_km);
}

}  // namespace
