// EP_easter through the host: the serial day number of Easter Sunday.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "date_host.hpp"

using namespace skyvane::test;

namespace {

// Asks EP_easter for the Easter Sunday of a year and checks the serial day, first against
// published dates and then at the ends of the accepted years. At those ends the weekday is tested
// instead of a date: a right answer lies a whole number of weeks from kSunday.
constexpr double kSunday = 36639;  // 2000 April 23, a Sunday

TEST(EasterSheet, PublishedDates) {
  // The calendar changes between 1582 and 1583: -115681 less -116031 is 350 days, exactly 50
  // weeks.
  const struct {
    double year;
    double serial;
    const char *source;
  } cases[] = {
      {1991, 33328, "Meeus ch. 8: March 31"},
      {1992, 33713, "Meeus ch. 8: April 19"},
      {1993, 34070, "Meeus ch. 8: April 11"},
      {1954, 19832, "Meeus ch. 8: April 18"},
      {2000, 36639, "Meeus ch. 8: April 23"},
      {1818, -29868, "Meeus ch. 8: March 22"},
      {2285, 140701, "Meeus ch. 8: March 22"},
      {2024, 45382, "March 31"},
      {1583, -115681, "April 10, first Gregorian Easter"},
      {1582, -116031, "Julian April 15"},
      {179, -628480, "Meeus ch. 8, Julian: April 12"},
      {711, -434167, "Meeus ch. 8, Julian: April 12"},
      {1243, -239854, "Meeus ch. 8, Julian: April 12"},
      {2000.9, 36639, "the year is truncated"},
  };
  with_started_host([&](test_host &host) {
    for (const auto &c : cases) EXPECT_EQ(host.number("EP_easter", {c.year}), c.serial) << c.source;
  });
}

TEST(EasterSheet, CalendarLimits) {
  const double inf = std::numeric_limits<double>::infinity();
  with_started_host([&](test_host &host) {
    // The year is cut toward zero before the limit applies, so -214748.9 counts as -214748 and
    // passes.
    for (double year : {214748.5, 214748.0, -214748.9, -1.0, 0.0}) {
      const double serial = host.number("EP_easter", {year});
      // An infinite serial would make fmod return NaN, so the loop stops here first.
      ASSERT_TRUE(std::isfinite(serial)) << year;
      EXPECT_EQ(std::fmod(serial - kSunday, 7.0), 0.0) << year << ": not a Sunday";
    }
    EXPECT_EQ(host.number("EP_easter", {214748.5}), host.number("EP_easter", {214748.0}));
    for (double year : {214749.0, -214749.0, 1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
      EXPECT_TRUE(is_failure(host.number("EP_easter", {year}))) << year;
  });
}

}  // namespace
