#include "timecal/tscan.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "timecal/system_time.hpp"
#include "timecal/timescales.hpp"

namespace {

constexpr double kUnwritten = -999.0;
constexpr double kDaysPerCentury = 36525.0;

struct Scan {
  double t;
  std::string rest;
};

Scan scan(const char *text) {
  double t = kUnwritten;
  const char *rest = _tscan(&t, text);
  return {t, rest};
}

double julian_day(double t) { return t * kDaysPerCentury + 2451545.0; }

struct DateCase {
  const char *text;
  double jd;
  const char *source;
};

// Meeus, Astronomical Algorithms (2nd ed.), ch. 7: examples 7.a, 7.b and the
// table of dates after example 7.b, written in the scanner's forms.
const DateCase kPublishedDates[] = {
    {"1957 Oct 4.81", 2436116.31, "Meeus 7.a"},           {"333 jan 27 12:00", 1842713.0, "Meeus 7.b"},
    {"2000 1 1.5", 2451545.0, "Meeus ch. 7 table"},       {"1999 Jan 1", 2451179.5, "Meeus ch. 7 table"},
    {"1987 1 27", 2446822.5, "Meeus ch. 7 table"},        {"1987 Jun 19 12", 2446966.0, "Meeus ch. 7 table"},
    {"1988 JAN 27.0", 2447187.5, "Meeus ch. 7 table"},    {"1900 1 1", 2415020.5, "Meeus ch. 7 table"},
    {"1600 Dez 31", 2305812.5, "Meeus ch. 7 table"},      {"837 Apr 10 7:12", 2026871.8, "Meeus ch. 7 table"},
    {"-123 12 31", 1676496.5, "Meeus ch. 7 table"},       {"-1000 Feb 29", 1355866.5, "Meeus ch. 7 table"},
    {"-1001 8 17 21:36", 1355671.4, "Meeus ch. 7 table"}, {"-4712 1 1.5", 0.0, "Meeus ch. 7 table"},
    {"1582 Okt 15", 2299160.5, "first Gregorian day"},
};

TEST(DateScanner, CalendarDatesOfPublishedJulianDays) {
  for (const DateCase &c : kPublishedDates) {
    const Scan s = scan(c.text);
    EXPECT_EQ(s.rest, "") << c.text;
    // 1e-8 days: the t of a date millennia away keeps about 1e-11 days.
    EXPECT_NEAR(julian_day(s.t), c.jd, 1e-8) << c.source << ": " << c.text;
  }
}

TEST(DateScanner, TimeOfDayForms) {
  const double noon = 0.0;
  const double midnight = -0.5 / kDaysPerCentury;
  const struct {
    const char *text;
    double t;
  } cases[] = {
      {"2000 Jan 1 12:00", noon},
      {"2000 1 1 12.00", noon},
      {"2000 jan 1.5", noon},
      {"2000 1 1 11:59:60", noon},
      {"1999 12 31 24:00", midnight},
      {"2000 1 1 0:00", midnight},
      // h.mmss: 12.3045 is 12h 30m 45s, 0.5125 h after noon.
      {"2000 1 1 12.3045", 0.5125 / 24 / kDaysPerCentury},
      {"  2000   1   1   12:30:45  ", 0.5125 / 24 / kDaysPerCentury},
  };
  for (const auto &c : cases) {
    const Scan s = scan(c.text);
    EXPECT_EQ(s.rest, "") << c.text;
    EXPECT_NEAR(s.t, c.t, 1e-15) << c.text;
  }
}

TEST(DateScanner, MonthAbbreviationsInBothLanguages) {
  const char *const german[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  const char *const english[] = {"jan", "FEB", "Mar", "apr", "May", "jun", "jul", "aug", "sep", "Oct", "nov", "dec"};
  for (int m = 0; m < 12; ++m) {
    const double expected = scan(("2010 " + std::to_string(m + 1) + " 15").c_str()).t;
    for (const char *name : {german[m], english[m]}) {
      const Scan s = scan((std::string("2010 ") + name + " 15").c_str());
      EXPECT_EQ(s.rest, "") << name;
      EXPECT_EQ(s.t, expected) << name;
    }
  }
}

TEST(DateScanner, PrefixedForms) {
  const struct {
    const char *text;
    double t;
    const char *rest;
  } cases[] = {
      {"J2000", 0.0, ""},
      {"j2100", 1.0, ""},
      {"J", -20.0, ""},  // a prefix without a number reads 0
      {"B1950", -0.5000020955402403, ""},
      {"JD2451545", 0.0, ""},
      {"jd 2451545", 0.0, ""},
      {"JD2488070", 1.0, ""},
      {"MJD51544.5", 0.0, ""},
      {"T0.5", 0.5, ""},
      {"t-1e-3 ", -1e-3, ""},
      {"TDB0", static_cast<double>(tdb(0.0)), ""},
      {"TD5", 0.0, "D5"},  // T with no number, then an unread rest
      {"Bx", (0 - 2000.00127751) * 0.009999786414261984, "x"},
  };
  for (const auto &c : cases) {
    const Scan s = scan(c.text);
    EXPECT_EQ(s.rest, c.rest) << c.text;
    EXPECT_NEAR(s.t, c.t, 1e-16) << c.text;
  }
}

TEST(DateScanner, NowIsUniversalTimeAndConsumesTheLetterOnly) {
  const double now = static_cast<double>(getut());
  const double second = 1 / 3155760000.0;
  Scan s = scan("A");
  EXPECT_EQ(s.rest, "");
  EXPECT_NEAR(s.t, now, 2 * second);
  s = scan("Aktuell");
  EXPECT_EQ(s.rest, "ktuell");
  EXPECT_NEAR(s.t, now, 2 * second);
}

// What the scanner leaves unread: a month word that is no abbreviation stops
// it at that word; a date it cannot take (month outside 1..12, a year beyond
// the calendar's 32-bit range, a number that is not finite) and a text that
// is no date at all are not written and leave the text after its leading
// white space.
TEST(DateScanner, TextsItDoesNotTake) {
  const struct {
    const char *text;
    const char *rest;
  } cases[] = {
      {"", ""},
      {" \t ", ""},
      {"X1", "X1"},
      {"  Q", "Q"},
      {"2000 Foo 1", "Foo 1"},
      {"2000 Ja 1", "Ja 1"},
      {"2000", "2000"},  // a year alone is no date
      {"2000-01-01", "2000-01-01"},
      {"2000 0 1", "2000 0 1"},
      {"2000 13 1", "2000 13 1"},
      {"2000 -1 1", "2000 -1 1"},
      {"214749 1 1", "214749 1 1"},
      {"-214749 1 1", "-214749 1 1"},
      {"1e10 1 1", "1e10 1 1"},
      {"-inf 1 1", "-inf 1 1"},
      {"-nan 1 1", "-nan 1 1"},
      {"2000 1 inf", "2000 1 inf"},
      {"2000 1 1 nan", "2000 1 1 nan"},
      {"2000 1 1 12:nan", "2000 1 1 12:nan"},
      {"2000 1 1 12:00:infinity", "2000 1 1 12:00:infinity"},
      {"2000 1 1 1e309", "2000 1 1 1e309"},
      {"JDnan", "JDnan"},
      {"Jinf", "Jinf"},
      {"T-INF", "T-INF"},
      {"MJD1e999", "MJD1e999"},
      {"-", "-"},
      {"\xE4 1", "\xE4 1"},  // ISO 8859-1 letters are no month
      {"2000 \xC4pr 1", "2000 \xC4pr 1"},
  };
  for (const auto &c : cases) {
    const Scan s = scan(c.text);
    EXPECT_EQ(s.rest, c.rest) << c.text;
    EXPECT_EQ(s.t, kUnwritten) << c.text;
  }
}

TEST(DateScanner, RejectedNumbersRaiseNoExceptionFlag) {
  // A flag left pending would be reported by the next helper under its own code.
  for (const char *text :
       {"2000 1 1 inf:-inf", "2000 1 inf -inf", "2000 1 1.79e308 1e308", "TDBinf", "Jnan", "2000 nan 1", "nan 1 1"}) {
    feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(scan(text).t, kUnwritten) << text;
    EXPECT_EQ(fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << text;
  }
}

TEST(DateScanner, LongerMonthWordsLeaveTheirRest) {
  // Only three letters are read: the German "Januar" is January with "uar 1" unread.
  const Scan s = scan("2000 Januar 1");
  EXPECT_EQ(s.rest, "uar 1");
  EXPECT_EQ(julian_day(s.t), 2451543.5);  // 2000 Jan 0.0: no day read
}

TEST(DateScanner, CalendarLimitsAreAccepted) {
  for (const char *text : {"214748 12 31", "-214748 1 1", "214748.9 6 1", "1 1 1"}) {
    const Scan s = scan(text);
    EXPECT_EQ(s.rest, "") << text;
    EXPECT_TRUE(std::isfinite(s.t)) << text;
  }
}

}  // namespace
