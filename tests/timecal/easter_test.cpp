#include "timecal/easter.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct EasterCase {
  int year, month, day;
};

TEST(Easter, PublishedDates) {
  // Meeus, Astronomical Algorithms (2nd ed.), chapter 8: the Gregorian
  // examples (1991, 1992, 1993, 1954, 2000, 1818, 2285, 1886, 1943, 2038) and
  // the Julian examples (179, 711, 1243); 2024, 2025 and 1583 from the
  // ecclesiastical tables; 1582 is still Julian.
  const EasterCase cases[] = {
      {1991, 3, 31}, {1992, 4, 19}, {1993, 4, 11}, {1954, 4, 18}, {2000, 4, 23}, {1818, 3, 22},
      {2285, 3, 22}, {1886, 4, 25}, {1943, 4, 25}, {2038, 4, 25}, {179, 4, 12},  {711, 4, 12},
      {1243, 4, 12}, {2024, 3, 31}, {2025, 4, 20}, {1583, 4, 10}, {1582, 4, 15},
  };
  for (const EasterCase &c : cases) {
    date_rec d{c.year, 0, 0.0};
    easter(&d);
    EXPECT_EQ(d.year, c.year);
    EXPECT_EQ(d.month, c.month) << c.year;
    EXPECT_EQ(d.day, c.day) << c.year;
  }
}

// 0 for Sunday (the Julian day 0 at noon was a Monday).
int weekday(const date_rec &d) {
  const long double j = jd(&d);
  return static_cast<int>(std::fmod(std::floor(j + 1.5L), 7.0L));
}

TEST(Easter, EverySundayBetweenMarch22AndApril25ThroughYearsBeforeOne) {
  for (int y = -3000; y <= 3000; ++y) {
    date_rec d{y, 0, 0.0};
    easter(&d);
    ASSERT_TRUE((d.month == 3 && d.day >= 22) || (d.month == 4 && d.day <= 25)) << y << ": " << d.month << "-" << d.day;
    ASSERT_EQ(weekday(d), 0) << y << ": " << d.month << "-" << d.day;
  }
}

TEST(Easter, JulianDatesRepeatAfter532Years) {
  for (int y = -3000; y <= 1582 - 532; ++y) {
    date_rec a{y, 0, 0.0}, b{y + 532, 0, 0.0};
    easter(&a);
    easter(&b);
    ASSERT_EQ(a.month, b.month) << y;
    ASSERT_EQ(a.day, b.day) << y;
  }
}

}  // namespace
