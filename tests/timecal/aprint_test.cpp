#include "timecal/aprint.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr char kDms[] = "\xB0'\"";  // degree sign, apostrophe, double quote
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct AngleCase {
  double v;
  const char *units;
  int digits, mode;
  const char *text;
};

TEST(AnglePrint, SexagesimalFields) {
  // clang-format off
  const AngleCase cases[] = {
      {12.5, kDms, 0, 0, "12\xB0" "30'00\""},
      {12.5083, kDms, 2, 0, "12\xB0" "30'29\"88"},
      {-12.5083, kDms, 2, 0, "-12\xB0" "30'29\"88"},
      {-0.5, kDms, 0, 0, "-0\xB0" "30'00\""},
      {359.9999999, kDms, 0, 0, "0\xB0" "00'00\""},   // rounds to a full turn
      {-359.9999999, kDms, 0, 0, "-360\xB0" "00'00\""},
      {23.99999, "hms", 0, 0, "0h00m00s"},            // rounds to a full day
      {23.99999, "dms", 0, 0, "24d00m00s"},           // only 'h' marks hours
      {359.9999999, "hms", 0, 0, "360h00m00s"},
      {1.0 / 3600 * 59.9996, "dms", 3, 0, "0d01m00s000"},  // the carry reaches the minutes
      {0.1, "dms", 9, 0, "0d06m00s000000000"},
      {0.25, "", 0, 0, "0"},                          // a zero mark ends the text
      {0.25, "d", 0, 0, "0d15"},
  };
  // clang-format on
  for (const AngleCase &c : cases) EXPECT_STREQ(aprint(c.v, c.units, c.digits, c.mode), c.text) << c.v;
}

TEST(AnglePrint, DigitsOutsideTheirRangeAreClamped) {
  const struct {
    int digits;
    const char *text;
  } cases[] = {
      {-1, "12d30m30s"},          {-2147483647 - 1, "12d30m30s"}, {10, "12d30m29s880000000"},
      {40, "12d30m29s880000000"}, {67, "12d30m29s880000000"},     {2147483647, "12d30m29s880000000"},
  };
  for (const auto &c : cases) EXPECT_STREQ(aprint(12.5083, "dms", c.digits, 0), c.text) << c.digits;
}

TEST(AnglePrint, ValuesWithoutSexagesimalPartsShowTheIntegerIndefinite) {
  // A NaN, or degrees beyond 32 bits, gives INT_MIN parts; the marks and
  // the magnitudes of the lower fields are printed as they are.
  EXPECT_STREQ(aprint(kNaN, "dms", 0, 0), "-2147483648d2147483648m2147483648s");
  EXPECT_STREQ(aprint(kNaN, "dms", 9, 2), "-2147483648d2147483648m2147483648s2147483648");
  EXPECT_STREQ(aprint(3e9, "dms", 0, 0), "-2147483648d00m00s");
  for (double v : {std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
    const char *text = aprint(v, kDms, 9, 0);
    EXPECT_LT(std::strlen(text), 64u) << v;
    EXPECT_EQ(std::string(text).rfind("-2147483648\xB0", 0), 0u) << v;
  }
}

TEST(AnglePrint, LeadingZeroFieldsDroppedOnRequest) {
  const AngleCase cases[] = {
      {0.1, "dms", 0, 1, "6m00s"},     {-0.1, "dms", 0, 1, "-6m00s"},   {0.27, "dms", 0, 1, "16m12s"},
      {-0.27, "dms", 0, 1, "-16m12s"}, {1.27, "dms", 0, 1, "1d16m12s"}, {0.27, "dms", 0, 2, "16m12s"},
      {-0.001, "dms", 1, 2, "-3s6"},   {0.004, "dms", 0, 2, "14s"},     {-2.0 / 3600, "dms", 0, 1, "-0m02s"},
  };
  for (const AngleCase &c : cases) EXPECT_STREQ(aprint(c.v, c.units, c.digits, c.mode), c.text) << c.v;
}

TEST(AnglePrint, PoolOfSixteenRotatingBuffers) {
  char *first = aprint(1.0, "dms", 0, 0);
  char *texts[15];
  for (int i = 0; i < 15; ++i) {
    texts[i] = aprint(2.0 + i, "dms", 0, 0);
    EXPECT_NE(texts[i], first);
  }
  EXPECT_STREQ(first, "1d00m00s");  // still valid after 15 more calls
  EXPECT_EQ(aprint(3.0, "dms", 0, 0), first);
}

}  // namespace
