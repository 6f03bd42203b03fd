#include "numeric/horner.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Horner, EvaluatesFromTheHighestCoefficient) {
  constexpr double c[] = {1.0, -3.0, 0.5, 2.0};  // 1 - 3x + x^2/2 + 2x^3
  struct Case {
    long double x, expected;
  };
  for (const Case &k : {Case{0.0L, 1.0L}, Case{1.0L, 0.5L}, Case{-2.0L, -7.0L}, Case{0.5L, -0.125L}}) {
    EXPECT_EQ(skyvane::horner(c, k.x), k.expected) << static_cast<double>(k.x);
  }
  constexpr long double single[] = {7.25L};
  EXPECT_EQ(skyvane::horner(single, 1e300L), 7.25L);
  EXPECT_EQ(skyvane::horner(c, 0, 3.0L), 0.0L);  // no coefficients: the empty sum
  EXPECT_TRUE(std::isnan(skyvane::horner(c, NAN)));
}

// Each step rounds to the 64-bit mantissa of long double, not to double:
// 1 + 2^-60 x survives at x = 1, where a double sum would give 1.
TEST(Horner, KeepsExtendedPrecision) {
  const double c[] = {1.0, std::ldexp(1.0, -60)};
  const long double r = skyvane::horner(c, 1.0L);
  EXPECT_EQ(static_cast<double>(r - 1.0L), std::ldexp(1.0, -60));
}

}  // namespace
