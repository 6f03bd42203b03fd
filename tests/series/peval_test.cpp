/*
 * Checks the two steps that evaluate a trigonometric series: __peval turns integer multipliers
 * into cosine and sine pairs, and __psum adds such pairs weighted by amplitudes. The angles reach
 * __peval through the shared multiple-angle tables, so each test fills the rows it needs before
 * calling it. Pairs are interleaved, cosine at 2i and sine at 2i + 1, and a term picks its pair by
 * index.
 */
#include "series/peval.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "series/polyarg.hpp"
#include "tests/series/series_fixture.hpp"

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// Multipliers of (rows 0..5), including negative ones, a zero combination and
// multiples up to the fill's kmax.
constexpr peval_comb combinations[] = {
    {{0, 0, 0, 0, 0, 0}},   {{1, 0, 0, 0, 0, 0}},   {{0, -1, 0, 0, 0, 0}},
    {{2, -1, 0, 3, 0, 0}},  {{-4, 2, 1, 0, 0, -1}}, {{12, -12, 7, -5, 9, 1}},
    {{0, 0, -2, 0, 11, 0}}, {{1, 1, 1, 1, 1, 1}},   {{-1, -1, -1, -1, -1, -1}},
};
constexpr int n = static_cast<int>(std::size(combinations));
constexpr int m = skyvane_test::Rows::count;

TEST(Peval, PairsAreCosineAndSineOfEachCombination) {
  const skyvane_test::Rows rows;
  rows.fill();
  double pairs[2 * n];
  __peval(n, m, combinations, pairs);
  EXPECT_EQ(pairs[0], 1.0);  // all multipliers zero
  EXPECT_EQ(pairs[1], 0.0);
  for (int i = 0; i < n; ++i) {
    long double c, s;
    // Row 1 carries a scale factor as well as an angle, so its multiplier also changes the length
    // of the pair. For {-4, 2, 1, 0, 0, -1} the angle is -2.84 + 5.86 - 1.37 - 4.4 = -2.75 and the
    // factor is 0.9975^2 = 0.99500625.
    rows.direct(combinations[i].mult, m, c, s);
    EXPECT_NEAR(pairs[2 * i], static_cast<double>(c), 16 * eps) << "combination " << i;
    EXPECT_NEAR(pairs[2 * i + 1], static_cast<double>(s), 16 * eps) << "combination " << i;
  }
}

TEST(Peval, NegativeMultiplierConjugates) {
  // -2 on row j gives cos 2x and -sin 2x; bit 7 of the byte is ignored
  // (0x82 reads as +2, 0x7E as -2).
  const double x = 0.83;
  polyarg(x, 0, 2);
  peval_comb combs[3] = {};
  combs[0].mult[0] = -2;
  // The low seven bits are read as a signed number: 0x82 leaves 2, while 0x7E is 126 - 128 = -2.
  combs[1].mult[0] = static_cast<std::int8_t>(0x82);
  combs[2].mult[0] = 0x7E;
  double pairs[6];
  __peval(3, 1, combs, pairs);
  EXPECT_DOUBLE_EQ(pairs[0], std::cos(2 * x));
  EXPECT_DOUBLE_EQ(pairs[1], -std::sin(2 * x));
  EXPECT_DOUBLE_EQ(pairs[2], std::cos(2 * x));
  EXPECT_DOUBLE_EQ(pairs[3], std::sin(2 * x));
  EXPECT_EQ(pairs[4], pairs[0]);
  EXPECT_EQ(pairs[5], pairs[1]);
}

TEST(Peval, ZeroCountWritesNothing) {
  polyarg(0.5, 0, 1);
  // No cosine or sine can be -9, so a stray write would show.
  double pairs[2] = {-9.0, -9.0};
  __peval(0, 1, combinations, pairs);
  EXPECT_EQ(pairs[0], -9.0);
  EXPECT_EQ(pairs[1], -9.0);
}

TEST(Psum, SumsAmplitudesOverPairsInTableOrder) {
  const skyvane_test::Rows rows;
  rows.fill();
  double pairs[2 * n];
  __peval(n, m, combinations, pairs);
  // Terms may reuse a combination; -2 versus +2 with the opposite sine
  // amplitude gives the same value.
  const psum_term terms[] = {
      {1e-3, -2e-4, 3}, {0.5, 0.25, 0}, {-7e-9, 3e-8, 8}, {2e-6, 1e-6, 3}, {4e-5, 0, 5},
  };
  long double expected = 0;
  for (const psum_term &t : terms) {
    expected += t.cos_amp * static_cast<long double>(pairs[2 * t.comb]) +
                t.sin_amp * static_cast<long double>(pairs[2 * t.comb + 1]);
  }
  const long double sum = __psum(static_cast<int>(std::size(terms)), terms, pairs);
  // The sum is close to 0.5, where neighbouring doubles lie more than 1e-18 apart, so this
  // tolerance demands the same rounded double.
  EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(expected), 1e-18);
  EXPECT_EQ(__psum(0, terms, pairs), 0.0L);

  polyarg(0.9, 0, 2);
  peval_comb plus_minus[2] = {};
  plus_minus[0].mult[0] = 2;
  plus_minus[1].mult[0] = -2;
  double pm[4];
  __peval(2, 1, plus_minus, pm);
  const psum_term plus[] = {{0.3, 0.7, 0}};
  const psum_term minus[] = {{0.3, -0.7, 1}};
  EXPECT_EQ(__psum(1, plus, pm), __psum(1, minus, pm));
}

}  // namespace
