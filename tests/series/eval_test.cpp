#include "series/eval.hpp"

#include <gtest/gtest.h>

#include <iterator>

#include "tests/series/series_fixture.hpp"

namespace {

// Integer-amplitude terms over rows 0..5 with six amplitudes each, so that
// every member of the family can read the same table.
constexpr eval_term terms[] = {
    {{0, 0, 0, 0, 0, 0}, {11, -17, 5, 3, -2, 9}},
    {{1, 0, 0, 0, 0, 0}, {-171939760, 4720328, 1, 2, 3, 4}},
    {{2, -1, 0, 0, 0, 0}, {440246, 236002, -9, 8, -7, 6}},
    {{0, 2, -1, 3, 0, 0}, {-30390, 0, 284462, 220123, 0, 15}},
    {{-3, 0, 2, 0, 1, -1}, {821, -1095, 0, -547, 1368, 100}},
    {{12, -12, 0, 5, -9, 7}, {2147483, -2147483, 65536, -1, 77, -77}},
};
constexpr int n = static_cast<int>(std::size(terms));
constexpr int m = skyvane_test::Rows::count;

// Reference sums of amp[a] * sin(theta) and amp[b] * cos(theta), term by term.
struct Sums {
  long double sin[6] = {};
  long double cos[6] = {};
};

Sums direct_sums(const skyvane_test::Rows &rows) {
  Sums sums;
  for (const eval_term &t : terms) {
    long double c, s;
    rows.direct(t.mult, m, c, s);
    for (int a = 0; a < 6; ++a) {
      sums.sin[a] += t.amp[a] * s;
      sums.cos[a] += t.amp[a] * c;
    }
  }
  return sums;
}

TEST(Eval, FamilyMatchesDirectTermByTermSums) {
  const skyvane_test::Rows rows;
  rows.fill();
  const Sums r = direct_sums(rows);
  const double scale = 1e-10;
  // Start from non-zero outputs: the sums are added to them.
  constexpr double tol = 1e-17;

  double out[3] = {0.25, -0.5, 2.0};
  __eval(n, m, terms, out, scale);
  EXPECT_NEAR(out[0], 0.25 + scale * r.cos[1], tol);  // cosine sum of amp[1] to out[0]
  EXPECT_NEAR(out[1], -0.5 + scale * r.sin[0], tol);  // sine sum of amp[0] to out[1]
  EXPECT_EQ(out[2], 2.0);

  double one[1] = {0.125};
  __eval2(n, m, terms, one, scale);
  EXPECT_NEAR(one[0], 0.125 + scale * r.sin[0], tol);

  one[0] = 0.125;
  __eval3(n, m, terms, one, scale);
  EXPECT_NEAR(one[0], 0.125 + scale * (r.sin[0] + r.cos[1]), tol);

  double three[3] = {1.0, 2.0, 3.0};
  __eval4(n, m, terms, three, scale);
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(three[j], (j + 1.0) + scale * (r.sin[2 * j] + r.cos[2 * j + 1]), tol) << j;
  }
}

TEST(Eval, ZeroMultipliersAddTheCosineAmplitudeOnly) {
  const skyvane_test::Rows rows;
  rows.fill();
  double out[2] = {0.0, 0.0};
  __eval(1, m, terms, out, 0.5);
  EXPECT_EQ(out[0], 0.5 * -17);
  EXPECT_EQ(out[1], 0.0);
}

TEST(Eval, MultiplierReadsLowSevenBitsOnly) {
  // 0x102 is read as +2, 0x7F as -1, -0x80 | 3 as +3.
  const skyvane_test::Rows rows;
  rows.fill();
  const eval_term plain[] = {{{2, -1, 3}, {1000, 0}}};
  const eval_term coded[] = {{{0x102, 0x7F, -0x80 | 3}, {1000, 0}}};
  double a[2] = {}, b[2] = {};
  __eval(1, 3, plain, a, 1.0);
  __eval(1, 3, coded, b, 1.0);
  EXPECT_EQ(a[1], b[1]);
  EXPECT_NE(a[1], 0.0);
}

TEST(Eval, ZeroCountLeavesOutputsUnchanged) {
  double out[3] = {1.5, -2.5, 3.5};
  __eval(0, m, terms, out, 1.0);
  __eval2(0, m, terms, out, 1.0);
  __eval3(0, m, terms, out, 1.0);
  __eval4(0, m, terms, out, 1.0);
  EXPECT_EQ(out[0], 1.5);
  EXPECT_EQ(out[1], -2.5);
  EXPECT_EQ(out[2], 3.5);
}

}  // namespace
