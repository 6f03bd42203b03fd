/*
 * Checks three-point interpolation at its nodes, against a published example and through its two
 * steps, __ip3_co for the coefficients and __ip_func for the value.
 */
#include "numeric/interpolate.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "matherr_state.hpp"

namespace {

class Interpolate : public MathErrState {};

TEST_F(Interpolate, ThroughTheThreeValues) {
  const double y[3] = {0.884226, 0.877366, 0.870531};
  EXPECT_EQ(static_cast<double>(ip3_func(0, y)), y[1]);
  EXPECT_NEAR(static_cast<double>(ip3_func(-1, y)), y[0], 1e-16);
  EXPECT_NEAR(static_cast<double>(ip3_func(1, y)), y[2], 1e-16);
  // Meeus, Astronomical Algorithms, example 3.a: n = 0.18125 gives 0.876125 AU.
  EXPECT_NEAR(static_cast<double>(ip3_func(0.18125, y)), 0.876125, 5e-7);
  EXPECT_EQ(funno, 0);
}

TEST_F(Interpolate, CoefficientsAndErrorCodeOfTheCaller) {
  const double y[3] = {1, 4, 9};  // (x + 2)^2 at -1, 0, 1
  long double co[5];
  // co[0] is y[1], co[1] is (9 - 1) / 2 = 4 and co[2] is (1 + 9) / 2 - 4 = 1; at 0.5 this gives 4
  // + 2 + 0.25 = 6.25.
  EXPECT_EQ(__ip3_co(y, co), co);
  EXPECT_EQ(co[0], 4);
  EXPECT_EQ(co[1], 4);
  EXPECT_EQ(co[2], 1);
  EXPECT_EQ(co[3], 0);
  EXPECT_EQ(co[4], 0);
  EXPECT_EQ(__ip_func(0.5, co, 1234), 6.25L);
  EXPECT_EQ(funno, 0);

  // Adding the outer values means inf - inf, which is invalid and becomes NaN.
  const double bad[3] = {HUGE_VAL, 0, -HUGE_VAL};
  EXPECT_TRUE(std::isnan(ip3_func(0.5, bad)));
  EXPECT_EQ(funno, 9552);
}

}  // namespace
