/*
 * Checks the angle helpers and the float-to-int conversions with tables of worked cases. The
 * Angles tests run on MathErrState, which clears funno, ercnt, errno and the floating-point flags
 * before each test, so a funno of 0 at the end proves that no call reported an error. Where a
 * report is expected, ercnt and hook_calls tell counted errors from shown ones. FloatToInt runs
 * without the fixture and clears the flags itself.
 */
#include "numeric/angles.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "matherr_state.hpp"
#include "numeric/constants.hpp"
#include "numeric/float_to_int.hpp"

namespace {

constexpr double pi = std::numbers::pi;

class Angles : public MathErrState {};

TEST_F(Angles, ReductionToOneTurn) {
  struct Case {
    long double (*fn)(double);
    double a;
    long double expected;
  };
  const Case cases[] = {
      {dgr2, -90, 270},
      {dgr2, 720, 0},
      {dgr2, -360, 360},  // a negative argument with remainder 0 gives the modulus
      {dgr2, -0.0, 360},
      {dgr2, 359.5, 359.5},
      {dgr2, -1e-3, 360 - 1e-3L},
      {rad2, -0.0, _twopil},
      {rad2, 7.0, 7.0L - _twopil},
      {rad2, -1.0, _twopil - 1.0L},
      {rd2dg2, pi, 180},
      {rd2dg2, -pi / 2, 270},
      {rd2dg2, 3 * pi, 180},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(static_cast<double>(c.fn(c.a)), static_cast<double>(c.expected), 1e-12) << c.a;
  EXPECT_EQ(funno, 0);
}

TEST_F(Angles, InfiniteArgumentReportsInvalidAndNanPassesSilently) {
  EXPECT_TRUE(std::isnan(rad2(HUGE_VAL)));
  EXPECT_EQ(funno, 1300);
  EXPECT_EQ(errno, EDOM);
  EXPECT_EQ(ercnt, 1);
  // funno would keep 1300 even after a second error, so the unchanged count is what shows that the
  // NaN was not reported.
  EXPECT_TRUE(std::isnan(dgr2(std::nan(""))));
  EXPECT_EQ(ercnt, 1);
}

TEST_F(Angles, HugeArgumentIsReducedInCountedSteps) {
  errno = 0;
  const double huge = 1.234e300;
  const long double r = dgr2(huge);
  // fmod is exact, so equality can be asked for. 1.234e300 is near 2^997 and 360 near 2^8.5, a gap
  // of about 988 places, which takes at least 16 steps.
  EXPECT_EQ(r, std::fmod(static_cast<long double>(huge), 360.0L));
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 360);
  EXPECT_EQ(funno, 1316);
  EXPECT_GE(ercnt, 1000 / 63);  // each step lowers the exponent gap by at most 63 places
  EXPECT_EQ(hook_calls, 1);
  EXPECT_EQ(errno, 0);  // an incomplete step leaves errno alone
}

TEST_F(Angles, SexagesimalToDecimal) {
  struct Case {
    double x;
    long double expected;
  };
  // Decimals are read in pairs, minutes then seconds, and further digits are decimals of the
  // second: 23.59595 is 23 units, 59 minutes and 59.5 seconds.
  const Case cases[] = {
      {12.30, 12.5L},
      {-12.30, -12.5L},
      {1.01, 1.0L + 1.0L / 60},
      {12.29, 12.0L + 29.0L / 60},  // stored just below 12.29: still 29 minutes
      {-12.29, -(12.0L + 29.0L / 60)},
      {0.0030, 30 / 3600.0L},
      {10.5959, 10 + 59 / 60.0L + 59 / 3600.0L},
      {23.59595, 23 + 59 / 60.0L + 59.5L / 3600},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(static_cast<double>(deg2(c.x)), static_cast<double>(c.expected), 1e-14) << c.x;
  EXPECT_EQ(funno, 0);
}

TEST_F(Angles, SexagesimalEveryHourMinuteAndSecondAsWritten) {
  // Every H.MM and, at 12h, every 12.MMSS, read from the written decimal text.
  long double worst = 0;
  char text[32];
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 60; ++m) {
      std::snprintf(text, sizeof text, "%d.%02d", h, m);
      // strtod gives the double nearest to the text, which can lie below it. Taking 12.29 as 28
      // minutes and 100 seconds would give 12.4944 instead of 12.4833, far outside the limit of
      // 1e-13.
      const long double err = std::fabs(deg2(std::strtod(text, nullptr)) - (h + m / 60.0L));
      worst = std::fmax(worst, err);
    }
  for (int m = 0; m < 60; ++m)
    for (int s = 0; s < 60; ++s) {
      std::snprintf(text, sizeof text, "12.%02d%02d", m, s);
      const long double err = std::fabs(deg2(std::strtod(text, nullptr)) - (12 + m / 60.0L + s / 3600.0L));
      worst = std::fmax(worst, err);
    }
  EXPECT_LT(worst, 1e-13L) << "largest error " << static_cast<double>(worst);
}

TEST_F(Angles, SplitIntoSexagesimalParts) {
  struct Case {
    double x;
    int ndec;
    int expected[4];
  };
  // The fourth part counts units of 10^-ndec seconds, so 56.789 s with ndec 3 gives 56 and 789,
  // and each part carries the sign. 0.9999999 is 3599.99964 s, which rounds to 3600 and so to one
  // whole degree.
  const Case cases[] = {
      {1.5, 0, {1, 30, 0, 0}},
      {-1.5, 0, {-1, -30, 0, 0}},
      {0.9999999, 0, {1, 0, 0, 0}},
      {10.5, 2, {10, 30, 0, 0}},
      {1.5, -3, {1, 30, 0, 0}},                         // negative ndec counts as 0
      {(59 * 60 + 59.9996) / 3600.0, 3, {1, 0, 0, 0}},  // the rounding carry reaches the degrees
      {(12 * 3600 + 34 * 60 + 56.789) / 3600.0, 3, {12, 34, 56, 789}},
      {-(12 * 3600 + 34 * 60 + 56.789) / 3600.0, 3, {-12, -34, -56, -789}},
      {(1 * 3600 + 2 * 60 + 3.123456789) / 3600.0, 9, {1, 2, 3, 123456789}},
      {(1 * 3600 + 2 * 60 + 3.123456789) / 3600.0, 15, {1, 2, 3, 123456789}},  // capped at 9
      {1.0 / 32, 0, {0, 1, 52, 0}},                                            // 112.5 s: ties go to even
      {3.0 / 32, 0, {0, 5, 38, 0}},                                            // 337.5 s
  };
  for (const Case &c : cases) {
    int out[4] = {7, 7, 7, 7};
    EXPECT_EQ(dmss(c.x, c.ndec, out), out);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.x << " ndec " << c.ndec << " part " << i;
  }
  EXPECT_EQ(funno, 0);
}

TEST_F(Angles, SplitOfUnrepresentableValueGivesIntMinAndReports) {
  int out[4];
  dmss(1e12, 0, out);
  EXPECT_EQ(out[0], INT_MIN);
  EXPECT_EQ(funno, 6724);
  funno = 0;
  dmss(std::nan(""), 2, out);
  for (int part : out) EXPECT_EQ(part, INT_MIN);
  EXPECT_EQ(funno, 6724);
}

// The flags are cleared just before the conversion and read just after it, so the return value
// tells of this conversion alone; the integer goes out through result.
[[gnu::noinline]] int flags_after_trunc(long double x, int32_t *result) {
  feclearexcept(FE_ALL_EXCEPT);
  *result = skyvane::trunc_to_int(x);
  return fetestexcept(FE_INVALID);
}

TEST(FloatToInt, OutOfRangeGivesIntMinWithInvalid) {
  struct Case {
    long double x;
    int32_t expected;
    bool invalid;
  };
  // The range applies to the truncated value: 2147483647.9 still fits as 2147483647, while
  // 2147483648.0 does not. INT32_MIN is both a valid result and the answer to a failure, so only
  // the flag tells -2147483648.9 from -2147483649.0.
  const Case cases[] = {
      {2147483647.9L, INT32_MAX, false}, {-2147483648.9L, INT32_MIN, false},
      {2147483648.0L, INT32_MIN, true},  {-2147483649.0L, INT32_MIN, true},
      {1e300L, INT32_MIN, true},         {-HUGE_VALL, INT32_MIN, true},
      {std::nanl(""), INT32_MIN, true},  {-7.9L, -7, false},
  };
  for (const Case &c : cases) {
    int32_t r = 0;
    EXPECT_EQ(flags_after_trunc(c.x, &r) != 0, c.invalid) << static_cast<double>(c.x);
    EXPECT_EQ(r, c.expected) << static_cast<double>(c.x);
  }
  feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(skyvane::floor_to_int(-0.5L), -1);
  EXPECT_EQ(skyvane::round_to_int(2.5L), 2);
}

}  // namespace
