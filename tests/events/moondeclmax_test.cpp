#include "events/moondeclmax.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "tests/events/lunar_test_support.hpp"

namespace {

using namespace skyvane_test;

TEST(Moondeclmax, MeeusExampleNorthernExtreme1988December) {
  // Meeus ex. 52.a: greatest northern declination 1988 December 22, k = -148,
  // JDE 2447518.3346, declination 28.1562 degrees (printed to 4 decimals).
  moondeclmax_rec r;
  moondeclmax(-148, &r);
  EXPECT_NEAR(jde(r.north_time), 2447518.3346, 0.00005 + 1 * second);
  EXPECT_NEAR(r.north_decl / degree, 28.1562, 0.00005);
}

TEST(Moondeclmax, CycleZeroInDynamicalTime) {
  // Northern extreme 2000 January 19 22:33 at +20.943 degrees; southern
  // February 2 16:35 at -20.939 degrees.
  moondeclmax_rec r;
  moondeclmax(0, &r);
  EXPECT_NEAR(jde(r.north_time), gregorian_jd(2000, 1, 19, 22, 33), 1 * minute);
  EXPECT_NEAR(r.north_decl / degree, 20.943, 0.0005);
  EXPECT_NEAR(jde(r.south_time), gregorian_jd(2000, 2, 2, 16, 35), 1 * minute);
  EXPECT_NEAR(r.south_decl / degree, -20.939, 0.0005);
}

TEST(Moondeclmax, ExtremesFollowTheNodalCycle) {
  // 19 years of tropical months (k = -125 .. 125, one 18.6-year cycle of the
  // node): northern extremes positive, southern negative, between 18.1 and
  // 28.8 degrees; the largest extremes near 1987/2006 (major standstill).
  double previous = -1e9;
  double largest_north = 0;
  for (int k = -125; k <= 125; ++k) {
    moondeclmax_rec r;
    moondeclmax(k, &r);
    EXPECT_GT(jde(r.north_time), previous) << k;
    EXPECT_LT(r.north_time, r.south_time) << k;
    EXPECT_GT(r.north_decl / degree, 18.1) << k;
    EXPECT_LT(r.north_decl / degree, 28.8) << k;
    EXPECT_LT(r.south_decl / degree, -18.1) << k;
    EXPECT_GT(r.south_decl / degree, -28.8) << k;
    largest_north = std::fmax(largest_north, r.north_decl / degree);
    previous = jde(r.south_time);
  }
  EXPECT_GT(largest_north, 28.5);
}

TEST(Moondeclmax, EveryCycleNumberFillsTheRecord) {
  // Meaningless but defined values for the extreme cycle numbers: no integer
  // overflow in forming k + 0.5, every field written.
  for (int k : {INT_MIN, -1, INT_MAX}) {
    moondeclmax_rec r = {sentinel, sentinel, sentinel, sentinel};
    moondeclmax(k, &r);
    EXPECT_TRUE(written(r.north_time) && written(r.north_decl) && written(r.south_time) && written(r.south_decl)) << k;
  }
}

TEST(Moondeclmax, AgreesWithErfaMoonOver1964To2036) {
  // Every 3rd month of k = -480..480: the extremes of ERFA's declination
  // (true equator of date). The extreme is flat, so its instant is loosely
  // defined; measured largest differences 22 min and 60" (RMS 18", the same
  // for north and south).
  double worst_min = 0, worst_arcsec = 0;
  for (int k = -480; k <= 480; k += 3) {
    moondeclmax_rec r;
    moondeclmax(k, &r);
    // One equator of date per month: its motion over a day moves the
    // declination by less than 0.2".
    double npb[3][3];
    eraPnm06a(2400000.5, jde(r.north_time) - 2400000.5, npb);
    const auto decl = [&npb](double jd) { return reference_decl(jd, npb); };
    const double north = refine_extreme(decl, jde(r.north_time), +1);
    const double south = refine_extreme(decl, jde(r.south_time), -1);
    EXPECT_NEAR(jde(r.north_time), north, 30 * minute) << k;
    EXPECT_NEAR(jde(r.south_time), south, 30 * minute) << k;
    EXPECT_NEAR(r.north_decl, decl(north), 80 * arcsec) << k;
    EXPECT_NEAR(r.south_decl, decl(south), 80 * arcsec) << k;
    worst_min = std::fmax(
        worst_min, std::fmax(std::fabs(north - jde(r.north_time)), std::fabs(south - jde(r.south_time))) / minute);
    worst_arcsec = std::fmax(
        worst_arcsec, std::fmax(std::fabs(r.north_decl - decl(north)), std::fabs(r.south_decl - decl(south))) / arcsec);
  }
  std::printf("moondeclmax: largest differences from ERFA %.1f min, %.1f\"\n", worst_min, worst_arcsec);
}

}  // namespace
