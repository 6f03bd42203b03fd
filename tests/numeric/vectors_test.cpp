#include "numeric/vectors.hpp"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "matherr_state.hpp"

namespace {

constexpr double pi = std::numbers::pi;

class Vectors : public MathErrState {};

TEST_F(Vectors, SphericEdgeCases) {
  struct Case {
    double v[3];
    double expected[3];
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-1, 0, 0}, {1, pi, 0}},
      {{0, 0, -2}, {2, 0, -pi / 2}},
      {{0, -3, 0}, {3, -pi / 2, 0}},  // longitude is not reduced to one turn
      {{1, 1, std::sqrt(2.0)}, {2, pi / 4, pi / 4}},
  };
  for (const Case &c : cases) {
    double out[3];
    EXPECT_EQ(spheric(c.v, out), out);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-15) << i;
  }
  EXPECT_EQ(funno, 0);
  EXPECT_EQ(ercnt, 0);
}

TEST_F(Vectors, CartAndSphericInvertEachOtherInPlace) {
  double worst = 0;
  for (double lon = -3.1; lon < 3.1; lon += 0.37)
    for (double lat = -1.5; lat < 1.5; lat += 0.29) {
      double v[3] = {1.7, lon, lat};
      cart(v, v);  // out may be the input
      spheric(v, v);
      worst = std::fmax(worst, std::fabs(v[0] - 1.7) + std::fabs(v[1] - lon) + std::fabs(v[2] - lat));
    }
  EXPECT_LT(worst, 1e-14);
  EXPECT_EQ(funno, 0);
}

TEST_F(Vectors, UnitVectorOfZeroReportsDivisionByZero) {
  const double v[3] = {0, 0, 0};
  double out[3];
  EXPECT_EQ(univec(v, out), out);
  for (double c : out) EXPECT_TRUE(std::isnan(c));
  EXPECT_EQ(funno, 9236);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(hook_calls, 1);
  EXPECT_EQ(fetestexcept(FE_ALL_EXCEPT), 0);  // the report clears the flags

  const double w[3] = {3, 0, -4};
  univec(w, out);
  EXPECT_DOUBLE_EQ(out[0], 0.6);
  EXPECT_DOUBLE_EQ(out[2], -0.8);
  EXPECT_EQ(ercnt, 1);
}

// An ordered comparison with a NaN, done where the compiler cannot fold it.
[[gnu::noinline]] bool ordered_compare(double x) { return x < 1.0; }

TEST_F(Vectors, PendingFlagFromEarlierWorkIsReportedUnderTheNextHelper) {
  volatile double nan = std::nan("");
  EXPECT_FALSE(ordered_compare(nan));
  if (!fetestexcept(FE_INVALID)) feraiseexcept(FE_INVALID);  // compilers using quiet compares
  const double v[3] = {1, 0, 0};
  double out[3];
  spheric(v, out);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_EQ(funno, 6692);
  EXPECT_EQ(errno, EDOM);
}

TEST_F(Vectors, RotationsApplyTheMatrixAndItsTranspose) {
  // Turn about z by 30 degrees, row-major.
  const double c = std::cos(pi / 6), s = std::sin(pi / 6);
  const double m[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
  double v[3] = {1, 2, 3};
  _rotate3(v, m, v);
  EXPECT_NEAR(v[0], c - 2 * s, 1e-15);
  EXPECT_NEAR(v[1], s + 2 * c, 1e-15);
  EXPECT_EQ(v[2], 3.0);
  _irotate3(v, m, v);
  EXPECT_NEAR(v[0], 1.0, 1e-15);
  EXPECT_NEAR(v[1], 2.0, 1e-15);
  EXPECT_EQ(v[2], 3.0);
}

// The frame rotation about x agrees with ERFA's eraRx (the same sense: the
// equator turned into the ecliptic by the obliquity), and ecl_to_equ undoes it.
TEST_F(Vectors, RotationAboutXIsErfasRxAndEclToEquItsInverse) {
  const double eps = 0.40909280422232897;  // 84381.448"
  double r[3][3];
  eraIr(r);
  eraRx(eps, r);
  double v[3] = {0.3, -1.2, 0.7};
  double expected[3], got[3], back[3];
  eraRxp(r, v, expected);
  skyvane::equ_to_ecl(v, got, std::cos(eps), std::sin(eps));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-15) << i;  // a unit or two in the last place
  skyvane::ecl_to_equ(got, back, std::cos(eps), std::sin(eps));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], v[i], 1e-15) << i;
  skyvane::rotate_x(v, got, 1.0, 0.0);  // in place of a copy: x and the rest kept
  for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], v[i]);
}

TEST(VectorsMemory, DupvecCopiesAndZerosClearsWholeWords) {
  const double v[3] = {1, -2, 3};
  double out[3] = {};
  EXPECT_EQ(dupvec(v, out), out);
  EXPECT_EQ(std::memcmp(v, out, sizeof v), 0);

  unsigned char bytes[11];
  std::memset(bytes, 0xAB, sizeof bytes);
  EXPECT_EQ(zeros(bytes, 11), bytes);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], 0) << i;
  for (int i = 8; i < 11; ++i) EXPECT_EQ(bytes[i], 0xAB) << i;  // the last 1-3 bytes stay
}

}  // namespace
