/*
 * Checks that jd() and caldate() are inverse conversions between calendar dates and Julian days.
 * One table of published pairs is run in both directions, and a sweep then converts day numbers to
 * dates and back, keeping the largest error. ERFA serves as an independent reference for Gregorian
 * dates. The remaining tests fix what happens outside the supported range, where the answer is NaN
 * and not a wrong date.
 */
#include "timecal/calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <erfa.h>

namespace {

// Years are astronomical, with a year 0, so -584 is 585 BC. The day carries the time as a fraction
// from 0h: 4.81 is about 19:26 on the 4th, and 1.5 is noon on the 1st. As caldate must return the
// same fields, a row has to be in normal form.
struct CalendarCase {
  int year, month;
  double day;
  double jd;
  const char *source;
};

// Meeus, Astronomical Algorithms (2nd ed.), chapter 7: examples 7.a to 7.c
// and the table of dates below example 7.b; the calendar switch of 1582.
const CalendarCase kCalendarCases[] = {
    {1957, 10, 4.81, 2436116.31, "Meeus 7.a"},
    {333, 1, 27.5, 1842713.0, "Meeus 7.b"},
    {-584, 5, 28.63, 1507900.13, "Meeus 7.c"},
    {2000, 1, 1.5, 2451545.0, "Meeus ch. 7 table"},
    {1999, 1, 1.0, 2451179.5, "Meeus ch. 7 table"},
    {1987, 1, 27.0, 2446822.5, "Meeus ch. 7 table"},
    {1987, 6, 19.5, 2446966.0, "Meeus ch. 7 table"},
    {1988, 1, 27.0, 2447187.5, "Meeus ch. 7 table"},
    {1988, 6, 19.5, 2447332.0, "Meeus ch. 7 table"},
    {1900, 1, 1.0, 2415020.5, "Meeus ch. 7 table"},
    {1600, 1, 1.0, 2305447.5, "Meeus ch. 7 table"},
    {1600, 12, 31.0, 2305812.5, "Meeus ch. 7 table"},
    {837, 4, 10.3, 2026871.8, "Meeus ch. 7 table"},
    {-123, 12, 31.0, 1676496.5, "Meeus ch. 7 table"},
    {-122, 1, 1.0, 1676497.5, "Meeus ch. 7 table"},
    {-1000, 7, 12.5, 1356001.0, "Meeus ch. 7 table"},
    {-1000, 2, 29.0, 1355866.5, "Meeus ch. 7 table"},
    {-1001, 8, 17.9, 1355671.4, "Meeus ch. 7 table"},
    {-4712, 1, 1.5, 0.0, "Meeus ch. 7 table"},
    {1582, 10, 4.0, 2299159.5, "last Julian day"},
    {1582, 10, 4.5, 2299160.0, "last Julian day, noon"},
    {1582, 10, 15.0, 2299160.5, "first Gregorian day"},
    {1600, 3, 1.0, 2305507.5, "Gregorian leap day follows"},
};

TEST(Calendar, JulianDayOfPublishedDates) {
  for (const CalendarCase &c : kCalendarCases) {
    const date_rec d{c.year, c.month, c.day};
    // Doubles of this size are about 4.7e-10 days apart, so the tolerance allows some two steps of
    // rounding.
    EXPECT_NEAR(static_cast<double>(jd(&d)), c.jd, 1e-9) << c.source << " " << c.year << "-" << c.month;
  }
}

TEST(Calendar, DateOfPublishedJulianDays) {
  for (const CalendarCase &c : kCalendarCases) {
    date_rec d{};
    caldate(c.jd, &d);
    EXPECT_EQ(d.year, c.year) << c.source << " " << c.jd;
    EXPECT_EQ(d.month, c.month) << c.source << " " << c.jd;
    EXPECT_NEAR(d.day, c.day, 1e-9) << c.source << " " << c.jd;
  }
}

TEST(Calendar, RoundTripAcrossTheSwitchAndFarOut) {
  // Every day around the 1582 switch, then a sparse sweep over 40000 years.
  double worst = 0;
  // A failed ASSERT leaves only this lambda, so the sweep goes on with the next day.
  auto check = [&worst](double j) {
    date_rec d{};
    caldate(j, &d);
    ASSERT_GE(d.month, 1);
    ASSERT_LE(d.month, 12);
    ASSERT_GE(d.day, 1.0);
    ASSERT_LT(d.day, 32.0);
    worst = std::fmax(worst, std::fabs(static_cast<double>(jd(&d)) - j));
  };
  for (double j = 2299160.5 - 3000; j < 2299160.5 + 3000; j += 1.0) check(j);
  // The quarter day in the step moves the time of day along, through 0, 0.25, 0.5 and 0.75, so
  // noon and midnight are both met.
  for (double j = -7.0e6; j < 8.0e6; j += 977.25) check(j);
  EXPECT_LT(worst, 1e-8) << "largest error " << worst << " days";
}

TEST(Calendar, JulianDayRejectsMonthsAndYearsOutOfRange) {
  // Months just outside 1 to 12, and years one past the accepted 214748 checked below.
  const date_rec bad[] = {{2000, 0, 1.0}, {2000, 13, 1.0}, {2000, -1, 1.0}, {214749, 1, 1.0}, {-214749, 1, 1.0}};
  for (const date_rec &d : bad) EXPECT_TRUE(std::isnan(jd(&d))) << d.year << "-" << d.month;
  const date_rec edge{214748, 12, 31.0};
  EXPECT_FALSE(std::isnan(jd(&edge)));
  const date_rec nan_day{2000, 1, std::nan("")};
  EXPECT_TRUE(std::isnan(jd(&nan_day)));
}

TEST(Calendar, DateOfHugeOrNanDayIsNan) {
  const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 1.08e8, -1.08e8};
  for (double j : bad) {
    // Starting from 7 shows that caldate itself writes the month 1 along with the NaN day.
    date_rec d{7, 7, 7.0};
    caldate(j, &d);
    EXPECT_TRUE(std::isnan(d.day)) << j;
    EXPECT_EQ(d.month, 1) << j;  // the month stays a valid index
  }
  date_rec d{};
  caldate(7.0e7, &d);  // about year 187000: still inside the integer range
  EXPECT_FALSE(std::isnan(d.day));
  EXPECT_NEAR(static_cast<double>(jd(&d)), 7.0e7, 1e-6);
}

TEST(Calendar, AgreesWithErfaOnGregorianDates) {
  // eraCal2jd: proleptic Gregorian, valid from -4799; ours is Gregorian after 1582.
  double worst = 0;
  // Starts after the switch, as the two calendars differ before it. Steps of 7 take in century
  // years of both kinds: 1800, a common year, and 3200, a leap year.
  for (int y = 1583; y <= 4000; y += 7)
    for (int m = 1; m <= 12; ++m) {
      double mjd0 = 0, mjd = 0;
      ASSERT_EQ(eraCal2jd(y, m, 17, &mjd0, &mjd), 0);
      const date_rec d{y, m, 17.25};
      // ERFA returns the day at 0h in two parts, which are summed; the 0.25 matches the 17.25
      // given to jd().
      worst = std::fmax(worst, std::fabs(static_cast<double>(jd(&d)) - (mjd0 + mjd + 0.25)));
    }
  EXPECT_LT(worst, 1e-9);
}

}  // namespace
