// EP_dms and EP_hms through the host: angles as sexagesimal texts.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "date_host.hpp"

using namespace skyvane::test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct AngleCase {
  double value, digits;
  std::string units, text;
};

TEST(AngleText, DegreesMinutesSeconds) {
  // clang-format off
  const AngleCase cases[] = {
      {12.5, 0, "", "12\xB0" "30'00\""},
      {12.5, 0, "ab", "12\xB0" "30'00\""},  // fewer than three marks: the built-in ones
      {12.5, 0, "dms", "12d30m00s"},
      {12.5, 0, "DMSX", "12D30M00S"},
      {12.5083, 2, "", "12\xB0" "30'29\"88"},
      {-0.5, 0, "", "-0\xB0" "30'00\""},
      {-23.5, 1, "dms", "-23d30m00s0"},
      {359.9999999, 0, "dms", "0d00m00s"},
      {12.5, 0, "%n%s%s", "12%30n00%"},  // unit marks are bytes, never a format
      {12.5, 0, std::string(255, 'x'), "12x30x00x"},
  };
  // clang-format on
  with_started_host([&](test_host &host) {
    for (const AngleCase &c : cases)
      EXPECT_EQ(host.text("EP_dms", {c.value, c.digits, c.units}), c.text) << c.value << " " << c.units;
  });
}

TEST(AngleText, HoursMinutesSeconds) {
  const AngleCase cases[] = {
      // Meeus, Astronomical Algorithms (2nd ed.), example 12.a: 197.693195 deg = 13h10m46.3668s.
      {197.693195, 4, "", "13h10m46s3668"},
      {-15, 0, "", "23h00m00s"},
      {360, 0, "", "0h00m00s"},
      {-0.0, 0, "", "0h00m00s"},
      {359.99999, 0, "", "0h00m00s"},  // rounds to a full day
      {187.5, 1, "HMS", "12H30M00S0"},
      {720.25, 0, "", "0h01m00s"},
  };
  with_started_host([&](test_host &host) {
    for (const AngleCase &c : cases) EXPECT_EQ(host.text("EP_hms", {c.value, c.digits, c.units}), c.text) << c.value;
  });
}

TEST(AngleText, DigitsAreTruncatedAndClamped) {
  const struct {
    double digits;
    const char *text;
  } cases[] = {
      {2.9, "12d30m29s88"},       {0.5, "12d30m30s"},           {-0.5, "12d30m30s"},
      {-1, "12d30m30s"},          {kNaN, "12d30m30s"},          {-kInf, "12d30m30s"},
      {9, "12d30m29s880000000"},  {10, "12d30m29s880000000"},   {40, "12d30m29s880000000"},
      {67, "12d30m29s880000000"}, {1e10, "12d30m29s880000000"}, {kInf, "12d30m29s880000000"},
  };
  with_started_host([&](test_host &host) {
    for (const auto &c : cases) EXPECT_EQ(host.text("EP_dms", {12.5083, c.digits, "dms"}), c.text) << c.digits;
  });
}

TEST(AngleText, ValuesWithoutAnAngleGiveTheTextFailure) {
  // "Err:502" when the value is NaN or its whole degrees (hours), after the
  // rounding to the digits asked for, do not fit a 32-bit integer; the texts
  // just inside stay as they were.
  const AngleCase cases[] = {
      {kNaN, 0, "dms", "Err:502"},
      {kInf, 3, "dms", "Err:502"},
      {-kInf, 0, "", "Err:502"},
      {1e300, 2, "", "Err:502"},
      {-1e300, 2, "", "Err:502"},
      {3e9, 0, "dms", "Err:502"},
      {2147483647.4, 0, "dms", "2147483647d24m00s"},
      {2147483647.9999, 2, "dms", "2147483647d59m59s64"},  // 59'59.64" still in degree 2^31 - 1
      {2147483647.9999, 0, "dms", "Err:502"},              // rounds up to 2^31 degrees
      {-2147483648.4, 0, "dms", "-2147483648d24m00s"},     // -2^31 fits
      {-2147483648.9999, 2, "dms", "-2147483648d59m59s64"},
      {-2147483648.9999, 0, "dms", "Err:502"},
  };
  with_started_host([&](test_host &host) {
    for (const AngleCase &c : cases)
      EXPECT_EQ(host.text("EP_dms", {c.value, c.digits, c.units}), c.text) << c.value << " " << c.digits;
    for (double value : {kNaN, kInf, -kInf}) EXPECT_EQ(host.text("EP_hms", {value, 0.0, "dms"}), "Err:502") << value;
    for (const char *name : {"EP_dms", "EP_hms"}) {
      for (double value : {kNaN, kInf, -kInf, 1e300, -1e300, 3e9}) {
        for (double digits : {-1.0, 9.0, 67.0, kNaN}) {
          const host_buffer b = host.text_buffer(name, {value, digits, ""});
          EXPECT_LT(std::strlen(b.data()), 64u) << name << " " << value;
        }
      }
      for (const std::string &units : hostile_texts) {
        const std::string text = host.text(name, {-1.25, 2.0, units});
        EXPECT_FALSE(text.empty()) << name << " " << units;
        EXPECT_LT(text.size(), 64u) << name << " " << units;
      }
    }
  });
}

TEST(AngleText, RejectedArgumentsLeaveNoMathError) {
  // A NaN compared with an ordered comparison raises invalid operation, which
  // the next helper with a status test would report as its own error.
  with_started_host([](test_host &host) {
    const std::int32_t &funno = host.global<std::int32_t>("funno");
    host.number("EP_easter", {kNaN});
    host.text("EP_datime", {kNaN, "DMY"});
    host.number("EP_date2", {"2000 1 1 inf:-inf"});
    host.number("EP_date2", {"TDBinf"});
    host.text("EP_dms", {12.5, kNaN, ""});
    EXPECT_EQ(host.text("EP_dms", {12.5, 0.0, "dms"}), "12d30m00s");
    EXPECT_EQ(funno, 0);
    host.text("EP_dms", {kNaN, 0.0, "dms"});  // refused before it is split
    host.text("EP_dms", {kInf, 0.0, "dms"});
    host.text("EP_hms", {kNaN, 0.0, "dms"});
    EXPECT_EQ(funno, 0);
  });
}

}  // namespace
