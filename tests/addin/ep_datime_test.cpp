// EP_datime through the host: serial day numbers under a format string.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "date_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double kJ2000 = 36526.5;  // 2000 January 1, 12h
constexpr double kMin = -79130607.5, kMax = 77741561.5;

TEST(DateTimeText, FormatLetters) {
  const struct {
    double serial;
    std::string format, text;
  } cases[] = {
      {kJ2000, "DMYHMS", " 1  1 2000 12:00:00 "},
      {kJ2000, "dmyhms", " 1  1 2000 12:00:00 "},
      {kJ2000, "TMJHMS", " 1  1 2000 12:00:00 "},  // German letters
      {kJ2000, "YMD", "2000  1  1"},
      {kJ2000, "DYM$", " 12000 Jan"},
      {kJ2000, "M$DY", " Jan  1 2000"},
      {kJ2000 + 74, "M$", " Mrz"},  // German month names in every language
      {kJ2000 + 288, "m$", " Okt"},
      {kJ2000, "D2", " 1"},  // D takes the first step, the digit ends the format
      {kJ2000, "MD2", "  1  1.50"},
      {kJ2000, "MT7HMS", "  1  1.5000000"},  // D# ends the format
      {kJ2000, "HMS2", " 12:00:00,00"},
      {kJ2000, "HMS8", " 12:00:00 "},  // 8 is no decimal count
      {kJ2000, "S7", "00,0000000"},
      {kJ2000, "DQ", " 1"},    // a letter of no step ends the format
      {kJ2000, "HD", " 12:"},  // out of order
      {kJ2000, "X", ""},
      {kJ2000, "", ""},
      // Meeus, Astronomical Algorithms (2nd ed.), example 7.a: JD 2436116.31 is 1957 October 4.81.
      {2436116.31 - 2415018.5, "YMD2", "1957 10  4.81"},
      // The hours alone round from minutes and seconds together: 12:29:45 shows 12.
      {kJ2000 + (29 * 60 + 45) / 86400.0, "H", " 12:"},
      {kJ2000 + (29 * 60 + 45) / 86400.0, "HM", " 12:30:"},
      {kJ2000 + (11 * 3600 + 59 * 60 + 40) / 86400.0, "DHM", " 1 24:00:"},  // the date is never carried
  };
  with_started_host([&](test_host &host) {
    for (const auto &c : cases)
      EXPECT_EQ(host.text("EP_datime", {c.serial, c.format}), c.text) << c.serial << " " << c.format;
  });
}

TEST(DateTimeText, UnitsAreLeftForTheFormatter) {
  with_started_host([](test_host &host) {
    const char *&units = host.global<const char *>("dprint_unit");
    host.text("EP_datime", {kJ2000, "HMS3"});
    EXPECT_STREQ(units, "::,");
    host.text("EP_datime", {kJ2000, "HMS"});
    EXPECT_STREQ(units, ":: ");
    host.text("EP_datime", {kJ2000, "S1"});
    host.text("EP_datime", {kMax + 1, "S1"});  // out of range: the units of step 1 stay
    EXPECT_STREQ(units, ":: ");
  });
}

TEST(DateTimeText, RangeAndFailure) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  with_started_host([&](test_host &host) {
    EXPECT_EQ(host.text("EP_datime", {kMin, "DMYHMS"}), " 1  3-214748 12:00:00 ");
    EXPECT_EQ(host.text("EP_datime", {kMax, "DMYHMS"}), "28  2214749 12:00:00 ");
    for (double serial : {std::nextafter(kMin, -inf), std::nextafter(kMax, inf), nan, inf, -inf, 1e300})
      EXPECT_EQ(host.text("EP_datime", {serial, "DMYHMS"}), "Err:502") << serial;
  });
}

TEST(DateTimeText, AnyFormatTextGivesAText) {
  with_started_host([](test_host &host) {
    for (const std::string &format : hostile_texts) {
      const host_buffer b = host.text_buffer("EP_datime", {kJ2000, format});
      EXPECT_LT(std::string(b.data()).size(), 64u) << format;
    }
    EXPECT_EQ(host.text("EP_datime", {kJ2000, "%n%s%s"}), "");
    EXPECT_EQ(host.text("EP_datime", {kJ2000, std::string(255, 'D')}), " 1  1");
    // Every step taken at the extremes of the range, 7 decimals.
    // (There t keeps the time of day to about a millisecond.)
    const std::string first = host.text("EP_datime", {kMin, "DYM$DYHMS7"});
    EXPECT_EQ(first.substr(0, 24), " 1-214748 Mrz  1-214748 ");
    EXPECT_EQ(first.size(), 40u);
    const std::string last = host.text("EP_datime", {kMax, "DYM$DYHMS7"});
    EXPECT_EQ(last.substr(0, 22), "28214749 Feb 28214749 ");
    EXPECT_EQ(last.size(), 38u);
  });
}

}  // namespace
