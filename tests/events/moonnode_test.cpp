#include "events/moonnode.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "tests/events/lunar_test_support.hpp"

namespace {

using namespace skyvane_test;

TEST(Moonnode, MeeusExampleAscendingNode1987May) {
  // Meeus ex. 51.a: ascending node 1987 May 23, k = -170, JDE 2446938.76803.
  // The mean-node polynomial places cycle 0 at JD 2451565.16183, Meeus at
  // 2451565.1619: the instants here come 6 s earlier (0.00007 d).
  moonnode_rec r;
  moonnode(-170, &r);
  EXPECT_NEAR(jde(r.ascending_time), 2446938.76803 - 0.00007, 1 * second);
}

TEST(Moonnode, CycleZeroInDynamicalTime) {
  // Ascending node 2000 January 21 09:55, descending node February 4 12:58.
  moonnode_rec r;
  moonnode(0, &r);
  EXPECT_NEAR(jde(r.ascending_time), gregorian_jd(2000, 1, 21, 9, 55), 1 * minute);
  EXPECT_NEAR(jde(r.descending_time), gregorian_jd(2000, 2, 4, 12, 58), 1 * minute);
}

TEST(Moonnode, ConsecutiveMonthsAlternateNodes) {
  // 1000 draconic months in order; each passage within 0.8 day of its mean instant.
  const double draconic = 27.212220817;
  const double mean_node_0 = 2451565.16183;
  double previous = -1e9;
  double worst = 0;
  for (int k = -500; k < 500; ++k) {
    moonnode_rec r;
    moonnode(k, &r);
    EXPECT_GT(jde(r.ascending_time), previous) << k;
    EXPECT_LT(r.ascending_time, r.descending_time) << k;
    worst = std::fmax(worst, std::fabs(jde(r.ascending_time) - (mean_node_0 + draconic * k)));
    worst = std::fmax(worst, std::fabs(jde(r.descending_time) - (mean_node_0 + draconic * (k + 0.5))));
    previous = jde(r.descending_time);
  }
  EXPECT_LT(worst, 0.8) << "largest offset from the mean node " << worst << " d";
}

TEST(Moonnode, EveryCycleNumberFillsTheRecord) {
  // Meaningless but defined values for the extreme cycle numbers: no integer
  // overflow in forming k + 0.5, every field written.
  for (int k : {INT_MIN, -1, INT_MAX}) {
    moonnode_rec r = {sentinel, sentinel};
    moonnode(k, &r);
    EXPECT_TRUE(written(r.ascending_time) && written(r.descending_time)) << k;
  }
}

TEST(Moonnode, AgreesWithErfaMoonOver1964To2036) {
  // Every 3rd month of k = -450..450: where ERFA's Moon crosses the ecliptic
  // of date. The Moon's latitude changes by only 0.05" per second, so the
  // reference's own latitude error weighs in; measured largest difference 136 s.
  double worst = 0;
  const auto latitude = [](double jd) { return reference_ecliptic(jd).moon_lat; };
  for (int k = -450; k <= 450; k += 3) {
    moonnode_rec r;
    moonnode(k, &r);
    for (double t : {r.ascending_time, r.descending_time}) {
      const double ref = refine_root(latitude, jde(t));
      worst = std::fmax(worst, std::fabs(ref - jde(t)));
      EXPECT_NEAR(jde(t), ref, 3 * minute) << "month " << k;
    }
  }
  std::printf("moonnode: largest difference from ERFA %.1f s\n", worst / second);
}

}  // namespace
