#include "timecal/dprint.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr double kDaysPerCentury = 36525.0;

// t of 2000 January 1 at h:m:s.
double at(int h, int m, double s) { return ((h - 12) + m / 60.0 + s / 3600.0) / 24.0 / kDaysPerCentury; }

class DatePrint : public ::testing::Test {
 protected:
  void SetUp() override { dprint_unit = nullptr; }
  void TearDown() override { dprint_unit = nullptr; }
};

TEST_F(DatePrint, BuiltInUnitsWithoutFlag8) {
  // clang-format off
  EXPECT_STREQ(dprint(0, 0x20 | 0x100 | 0x800 | 0x2000 | 0x4000 | 0x8000), " 1 Jan 2000 12\xA4" "00\xA5" "00\xA6");
  ASSERT_NE(dprint_unit, nullptr);
  EXPECT_STREQ(dprint_unit, "\xA4\xA5\xA6");
  // Hours and minutes alone: the one-byte text, whose zero minute mark ends the text.
  EXPECT_STREQ(dprint(0, 0x2000 | 0x4000), " 12\xA4" "00");
  EXPECT_STREQ(dprint_unit, "\xA4");
  // A later call with flag 0x8 and seconds reuses it: no mark past its end is read.
  EXPECT_STREQ(dprint(0, 0x8 | 0x2000 | 0x4000 | 0x8000 | 3), " 12\xA4" "00");
  // clang-format on
}

TEST_F(DatePrint, CallerUnitsWithFlag8) {
  dprint_unit = "hms";
  EXPECT_STREQ(dprint(at(7, 5, 3.25), 0x8 | 0x2000 | 0x4000 | 0x8000 | 2), "  7h05m03s25");
  EXPECT_STREQ(dprint_unit, "hms");
  dprint_unit = "h";  // a short unit text is read up to its end only
  EXPECT_STREQ(dprint(at(7, 5, 3.25), 0x8 | 0x2000 | 0x4000), "  7h05");
}

TEST_F(DatePrint, FieldsInFlagOrder) {
  dprint_unit = ":: ";
  const struct {
    double t;
    int flags;
    const char *text;
  } cases[] = {
      {0, 0x8 | 0x20 | 0x80 | 0x800 | 0x2000 | 0x4000 | 0x8000, " 1  1 2000 12:00:00 "},
      {0, 0x8 | 0x40 | 0x80 | 0x400, "2000  1  1"},
      {0, 0x8 | 0x80 | 0x200 | 2, "  1  1.50"},
      {0, 0x8 | 0x200, "   2"},  // n = 0: width 4, no decimals
      {at(12, 30, 45.5), 0x8 | 0x1000 | 1, " 12.30455"},
      {at(9, 5, 7), 0x8 | 0x1000, "  9.0507"},
      {0, 0x8, ""},
  };
  for (const auto &c : cases) EXPECT_STREQ(dprint(c.t, c.flags), c.text) << std::hex << c.flags;
}

TEST_F(DatePrint, MonthNamesAreGerman) {
  const char *const german[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  // 2001-01-15 plus about a month at a time (Julian days), 0h.
  for (int m = 0; m < 12; ++m) {
    const double jd = 2451924.5 + 30.44 * m;
    EXPECT_STREQ(dprint(jd, 0x10 | 0x100), (std::string(" ") + german[m]).c_str()) << m;
  }
}

TEST_F(DatePrint, JulianDaysOfPublishedDates) {
  // Meeus, Astronomical Algorithms (2nd ed.), example 7.c: JD 2436116.31 is
  // 1957 October 4.81; example 7.b: JD 1842713.0 is 333 January 27.5.
  EXPECT_STREQ(dprint(2436116.31, 0x10 | 0x40 | 0x80 | 0x200 | 2), "1957 10  4.81");
  EXPECT_STREQ(dprint(1842713.0, 0x10 | 0x40 | 0x100 | 0x200 | 1), " 333 Jan 27.5");
  // A Julian day gives the same text as its t.
  EXPECT_STREQ(dprint(2451545.0, 0x10 | 0x20 | 0x100 | 0x800 | 0x2000), dprint(0.0, 0x20 | 0x100 | 0x800 | 0x2000));
}

TEST_F(DatePrint, TimeRoundedToTheLastFieldShown) {
  dprint_unit = "hms";
  const struct {
    double t;
    int flags;
    const char *text;
  } cases[] = {
      // Hours alone round from minutes and seconds together: 12:29:45 is before 12:30.
      {at(12, 29, 45), 0x8 | 0x2000, " 12h"},
      {at(12, 29, 59.6), 0x8 | 0x2000 | 1, " 12h"},
      {at(12, 30, 0), 0x8 | 0x2000, " 13h"},
      {at(12, 59, 45), 0x8 | 0x2000, " 13h"},
      {at(12, 29, 45), 0x8 | 0x2000 | 0x4000, " 12h30m"},
      {at(12, 29, 29.6), 0x8 | 0x2000 | 0x4000 | 1, " 12h29m"},
      // Seconds shown: no carry beyond the rounding of their last decimal.
      {at(12, 29, 45), 0x8 | 0x2000 | 0x4000 | 0x8000, " 12h29m45s"},
      {at(23, 59, 59.6), 0x8 | 0x2000 | 0x4000 | 0x8000, " 24h00m00s"},
      // The date is never carried: the hours read 24 on the same day.
      {at(23, 59, 40), 0x8 | 0x20 | 0x2000 | 0x4000, " 1 24h00m"},
      {at(23, 45, 0), 0x8 | 0x20 | 0x2000, " 1 24h"},
  };
  for (const auto &c : cases) EXPECT_STREQ(dprint(c.t, c.flags), c.text) << std::hex << c.flags;
}

TEST_F(DatePrint, TextEndsAtTheLastWholeFieldThatFits) {
  // Every field with 7 decimals needs 65 bytes for a 4-digit year and 70 for
  // a 7-digit one; the buffer holds 64 with the terminator.
  dprint_unit = "hms";
  const int fields[] = {0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x8000};
  for (double jd : {2451545.0, -76000000.5, 80000000.5}) {
    int all = 0x8 | 0x10 | 7;
    std::string whole;
    for (int f : fields) {
      all |= f;
      // Each field alone, at noon with seconds shown, rounds as in the full call.
      whole += dprint(jd, 0x8 | 0x10 | 7 | 0x8000 | f);
      if (f != 0x8000) whole.resize(whole.size() - std::strlen(dprint(jd, 0x8 | 0x10 | 7 | 0x8000)));
    }
    ASSERT_GT(whole.size(), 63u);
    const std::string text = dprint(jd, all);
    EXPECT_LE(text.size(), 63u) << jd;
    EXPECT_EQ(whole.compare(0, text.size(), text), 0) << jd << ": " << text;
    // What was left out is whole fields: the seconds and their 7 decimals at least.
    EXPECT_GE(whole.size() - text.size(), 7u) << jd;
  }
}

TEST_F(DatePrint, PoolOfSixteenRotatingBuffers) {
  char *first = dprint(0, 0x40);
  for (int i = 0; i < 15; ++i) EXPECT_NE(dprint(1, 0x40), first);
  EXPECT_STREQ(first, "2000");
  EXPECT_EQ(dprint(0, 0x40), first);
}

}  // namespace
