// Helpers shared by the planetary series tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>

#include "series/planet_tables.hpp"

namespace skyvane::test {

using theory_fn = double *(*)(double, double *);

// Coordinates of a spherical planetary position in the order of the result
// (the tables' poly and terms arrays are indexed the same way).
inline constexpr int coord_R = 0;
inline constexpr int coord_L = 1;
inline constexpr int coord_B = 2;

// Angle reduced to [0, 2 pi).
inline double reduce_turn(double a) {
  double r = std::fmod(a, 2 * std::numbers::pi);
  return r < 0 ? r + 2 * std::numbers::pi : r;
}

// Difference of two angles folded into (-pi, pi].
inline double angle_diff(double a, double b) { return std::remainder(a - b, 2 * std::numbers::pi); }

// A heliocentric position of date (L reduced to [0, 2 pi)) at one instant.
struct edge_value {
  const char *name;
  theory_fn fn;
  double t, L, B, R;
};

inline void expect_edge_values(std::span<const edge_value> edges) {
  for (const auto &e : edges) {
    SCOPED_TRACE(testing::Message() << e.name << " t = " << e.t);
    double out[3];
    EXPECT_EQ(e.fn(e.t, out), out);
    EXPECT_NEAR(reduce_turn(out[1]), e.L, 1e-10);
    EXPECT_NEAR(out[2], e.B, 1e-10);
    EXPECT_NEAR(out[0], e.R, 1e-10);
  }
}

}  // namespace skyvane::test
