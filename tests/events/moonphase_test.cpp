#include "events/moonphase.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "tests/events/lunar_test_support.hpp"

namespace {

using namespace skyvane_test;

double phase_of(const moonphase_rec &r, int i) {
  const double v[4] = {r.new_moon, r.first_quarter, r.full_moon, r.last_quarter};
  return v[i];
}

TEST(Moonphase, MeeusWorkedExamples) {
  // The mean-phase polynomial places lunation 0 at JD 2451550.09765, Meeus
  // at 2451550.09766 (0.9 s later), hence the 2 s allowance beside Meeus'
  // five decimals.
  struct Case {
    int k;
    int phase;  // 0 new, 1 first quarter, 2 full, 3 last quarter
    double expected_jde;
    const char *source;
  };
  const Case cases[] = {
      {-283, 0, 2443192.65118, "Meeus ex. 49.a, new moon 1977 Feb 18"},
      {544, 3, 2467636.49186, "Meeus ex. 49.b, last quarter 2044 Jan 21 (k = 544.75)"},
  };
  for (const Case &c : cases) {
    moonphase_rec r;
    moonphase(c.k, &r);
    EXPECT_NEAR(jde(phase_of(r, c.phase)), c.expected_jde, 2 * second) << c.source;
  }
}

TEST(Moonphase, LunationZeroInDynamicalTime) {
  // 2000 January: new moon 6 18:14, first quarter 14 13:35, full moon 21 04:41
  // (the total lunar eclipse), last quarter 28 07:57 TT.
  moonphase_rec r;
  moonphase(0, &r);
  EXPECT_NEAR(jde(r.new_moon), gregorian_jd(2000, 1, 6, 18, 14), 1 * minute);
  EXPECT_NEAR(jde(r.first_quarter), gregorian_jd(2000, 1, 14, 13, 35), 1 * minute);
  EXPECT_NEAR(jde(r.full_moon), gregorian_jd(2000, 1, 21, 4, 41), 1 * minute);
  EXPECT_NEAR(jde(r.last_quarter), gregorian_jd(2000, 1, 28, 7, 57), 1 * minute);
}

TEST(Moonphase, ConsecutiveLunationsFollowTheSynodicMonth) {
  // 1200 lunations around 2000: no phase skipped or repeated. True phases
  // stay within 0.9 day of the mean ones (the quarters' largest term is
  // 0.628 d sin M') and successive new moons are 29.27 to 29.84 days apart.
  const double synodic = 29.530588853;
  const double mean_new_moon_0 = 2451550.09765;
  double previous_last_quarter = -1e9;
  double previous_new = 0;
  double worst_offset = 0;
  for (int k = -600; k <= 600; ++k) {
    moonphase_rec r;
    moonphase(k, &r);
    for (int i = 0; i < 4; ++i) {
      const double mean = mean_new_moon_0 + synodic * (k + 0.25 * i);
      // The T^2 term of the mean phase is 0.0002 day at 50 years.
      worst_offset = std::fmax(worst_offset, std::fabs(jde(phase_of(r, i)) - mean));
    }
    EXPECT_GT(jde(r.new_moon), previous_last_quarter) << k;
    EXPECT_LT(r.new_moon, r.first_quarter) << k;
    EXPECT_LT(r.first_quarter, r.full_moon) << k;
    EXPECT_LT(r.full_moon, r.last_quarter) << k;
    if (k > -600) {
      const double gap = jde(r.new_moon) - previous_new;
      EXPECT_GT(gap, 29.26) << k;
      EXPECT_LT(gap, 29.85) << k;
    }
    previous_new = jde(r.new_moon);
    previous_last_quarter = jde(r.last_quarter);
  }
  EXPECT_LT(worst_offset, 0.9) << "largest offset from the mean phase " << worst_offset << " d";
}

TEST(Moonphase, EveryCycleNumberFillsTheRecord) {
  // The extreme cycle numbers give meaningless but defined values: no integer
  // overflow in forming k + 0.25 i, every field written.
  for (int k : {INT_MIN, -1, INT_MAX}) {
    moonphase_rec r = {sentinel, sentinel, sentinel, sentinel};
    moonphase(k, &r);
    EXPECT_TRUE(written(r.new_moon) && written(r.first_quarter) && written(r.full_moon) && written(r.last_quarter))
        << k;
  }
}

TEST(Moonphase, AgreesWithErfaMoonAndSunOver1964To2036) {
  // Every 3rd lunation of k = -450..450: the instant where the Moon's
  // longitude less the Sun's apparent longitude is 0, 90, 180, 270 degrees,
  // from ERFA's Moon and Earth. Both are abridged series good to some
  // seconds of arc (a second of arc is 2 s of time here); measured largest
  // difference 30 s.
  double worst = 0;
  for (int k = -450; k <= 450; k += 3) {
    moonphase_rec r;
    moonphase(k, &r);
    for (int i = 0; i < 4; ++i) {
      const auto elongation = [i](double jd) {
        const ReferenceEcliptic m = reference_ecliptic(jd);
        return std::remainder(m.moon_lon - m.sun_lon - i * (3.141592653589793 / 2), 2 * 3.141592653589793);
      };
      const double ours = jde(phase_of(r, i));
      const double ref = refine_root(elongation, ours);
      worst = std::fmax(worst, std::fabs(ref - ours));
      EXPECT_NEAR(ours, ref, 1 * minute) << "lunation " << k << " phase " << i;
    }
  }
  std::printf("moonphase: largest difference from ERFA %.1f s\n", worst / second);
}

}  // namespace
