// read_number against strtod in the C locale, and the decimal comma.
#include "timecal/number_text.hpp"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// Texts of strtod's grammar and its edges, each with a decimal point where
// it has a separator.
const char *const texts[] = {
    "0",
    "-0",
    "+1.5",
    "  \t\n-2.25e3x",
    "1.",
    ".5",
    "-.5e-2",
    "5.EST",
    ".",
    "-",
    "+",
    "e5",
    "1e",
    "1e+",
    "1E-3 ",
    "12.3045",
    "1e400",
    "-1e400",
    "1e-400",
    "4e-320",
    "2.2250738585072011e-308",
    "0x1p3",
    "0x.8",
    "0x1.8p1",
    "0x",
    "0xg",
    "0X1P-1074",
    "0x1p-1080",
    "0x1p2000",
    "inf",
    "-Infinity",
    "infinit",
    "nan",
    "-nan",
    "nan(12)",
    "nanx",
    "in",
    "123456789012345678901234567890.123456789e-10",
    "0.000000000000000000000000000001e330",
    "",
    "   ",
    "\xA0"
    "5",
    "1.5.5",
    "x1",
};

void expect_as_strtod(const std::string &text, const std::string &read) {
  char *strtod_end = nullptr;
  const double expected = std::strtod(text.c_str(), &strtod_end);
  const char *end = nullptr;
  const double got = read_number(read.c_str(), &end);
  EXPECT_EQ(end - read.c_str(), strtod_end - text.c_str()) << read;
  if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got) && std::signbit(got) == std::signbit(expected)) << read;
  else EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << read << ": " << got << " vs " << expected;
}

TEST(ReadNumber, AsStrtodInTheCLocaleWithPointOrComma) {
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, "C"), "C");
  for (const char *t : texts) {
    const std::string text = t;
    expect_as_strtod(text, text);
    std::string comma = text;
    for (char &c : comma)
      if (c == '.') c = ',';
    expect_as_strtod(text, comma);
  }
}

TEST(ReadNumber, ALongNumberWithACommaIsNoNumber) {
  // 255 characters with a comma still read; one more does not.
  std::string digits = "1," + std::string(253, '0');
  const char *end = nullptr;
  EXPECT_EQ(read_number(digits.c_str(), &end), 1.0);
  EXPECT_EQ(end, digits.c_str() + 255);
  digits += "0";
  EXPECT_EQ(read_number(digits.c_str(), &end), 0.0);
  EXPECT_EQ(end, digits.c_str());
  // With a point any length reads.
  digits[1] = '.';
  EXPECT_EQ(read_number(digits.c_str(), &end), 1.0);
  EXPECT_EQ(end, digits.c_str() + digits.size());
}

}  // namespace
