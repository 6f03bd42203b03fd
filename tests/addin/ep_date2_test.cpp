// EP_date2 through the host: plain numbers and date texts to serial day numbers.
#include <clocale>
#include <cmath>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "date_host.hpp"

using namespace skyvane::test;

namespace {

// Sends texts to EP_date2 in a started host and compares the serial day numbers that come back,
// counted from 1899 December 30. An expected serial is a Julian date less 2415018.5, so J2000.0 is
// 2451545 - 2415018.5 = 36526.5. The tests go from accepted forms to range limits and refused
// texts, and check_separators runs one table under both the C locale and a German one.
double date2(test_host &host, const std::string &text) { return host.number("EP_date2", {text}); }

TEST(Date2, PlainNumbersAndDateTexts) {
  const struct {
    const char *text;
    double serial;
    const char *source;
  } cases[] = {
      {"", 0, "empty text"},
      {"   ", 0, "blank text, as empty"},
      {"\t", 0, "blank text, as empty"},
      {"36526.5", 36526.5, "plain number"},
      {" -1e5", -1e5, "plain number"},
      {"2000", 2000, "a year alone is a plain number"},
      {"1e300", 1e300, "plain numbers are never range-checked"},
      {"2000 Jan 1 12:00", 36526.5, "J2000.0"},
      {"2000 1 1", 36526.0, "J2000.0 day, 0h"},
      {"J2000 ", 36526.5, "J2000.0"},
      {"JD2451545", 36526.5, "J2000.0"},
      {"1957 Oct 4.81", 2436116.31 - 2415018.5, "Meeus 7.a, JD 2436116.31"},
      {"333 Jan 27 12:00", 1842713.0 - 2415018.5, "Meeus 7.b, JD 1842713.0"},
      {"1899 Dez 30", 0, "the host's day 0"},
  };
  with_started_host([&](test_host &host) {
    for (const auto &c : cases) EXPECT_NEAR(date2(host, c.text), c.serial, 1e-6) << c.source << ": " << c.text;
  });
}

TEST(Date2, NowIsTheSystemClock) {
  with_started_host([](test_host &host) {
    const double now = static_cast<double>(std::time(nullptr)) / 86400 + 25569;  // 1970-01-01 is day 25569
    // The clock is read in whole seconds before the call, so the answer may be later by the cut
    // fraction plus the time of the call.
    EXPECT_NEAR(date2(host, "A"), now, 3.0 / 86400);
    EXPECT_TRUE(is_failure(date2(host, "Aktuell")));  // only the A is read
  });
}

TEST(Date2, RangeOfTheDateFormatter) {
  // The range [-79130607.5, 77741561.5] runs from -214748 March 1, 12h
  // (Julian) to 214749 February 28, 12h (Gregorian).
  with_started_host([](test_host &host) {
    // Midnight of March 1 is -79130608.0, half a day below the limit, so March 2 is the first
    // midnight accepted.
    EXPECT_EQ(date2(host, "-214748 3 2"), -79130607.0);
    EXPECT_TRUE(is_failure(date2(host, "-214748 3 1")));
    // 80156579.5 - 2415018.5 = 77741561.0 still fits; one day more gives 77741562.0, half a day
    // too late.
    EXPECT_EQ(date2(host, "JD80156579.5"), 77741561.0);
    EXPECT_TRUE(is_failure(date2(host, "JD80156580.5")));
    EXPECT_TRUE(is_failure(date2(host, "T1e300")));
    EXPECT_TRUE(is_failure(date2(host, "B-1e6")));
  });
}

// A trailing blank spoils a plain number, although "J2000 " is accepted with one.
TEST(Date2, TextsThatAreNoDate) {
  // clang-format off
  const std::string cases[] = {
      "2000 Jan 1 12:00 foo", "2000 January 1", "36526.5 ", "2000 13 1", "2000 0 1", "2000-01-01", "214749 1 1",
      "-214749 6 1", "JDnan", "2000 1 1 inf", "X1", "%n%s%s", std::string(255, 'x'), "\xFF\xE4",
  };
  // clang-format on
  with_started_host([&](test_host &host) {
    for (const std::string &text : cases) EXPECT_TRUE(is_failure(date2(host, text))) << text;
    for (const std::string &text : hostile_texts) {
      const double x = date2(host, text);
      EXPECT_TRUE(std::isnan(x) || x == 0 || std::isinf(x)) << text;  // "nan", "1e400" are plain numbers
    }
  });
}

// Texts with a decimal point or comma, read alike in every locale.
void check_separators(test_host &host) {
  // In 12,3045 the decimals are minutes and seconds: 30 min 45 s = 0.5125 h. J2000,5 is half a
  // Julian year on, 365.25 / 2 = 182.625 days.
  const struct {
    const char *text;
    double serial;
  } cases[] = {
      {"36526,5", 36526.5},           {"36526.5", 36526.5},       {" -1,5e2", -150},
      {"2000 1 1,5", 36526.5},        {"2000 1 1.5", 36526.5},    {"2000 Jan 1 12,3045", 36526.5 + 0.5125 / 24},
      {"J2000,5", 36526.5 + 182.625}, {"JD2451545,25", 36526.75}, {"MJD51544,5", 36526.5},
  };
  for (const auto &c : cases) EXPECT_NEAR(date2(host, c.text), c.serial, 1e-6) << c.text;
  EXPECT_TRUE(is_failure(date2(host, "1,5,5")));
  EXPECT_TRUE(is_failure(date2(host, "36526,,5")));
  // The day's decimals are written with a point.
  EXPECT_EQ(host.text("EP_datime", {36526.5, "MD2"}), "  1  1.50");
}

TEST(Date2, DecimalPointOrCommaInTheCLocale) { with_started_host(check_separators); }

TEST(Date2, DecimalPointOrCommaInAGermanLocale) {
  // A host whose process runs in a German locale.
  const bool ran = in_fresh_process_with_german_locale([] {
    // setlocale returns null if the locale cannot be set; stopping here keeps the table from
    // passing without a German locale in force.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, german_locale), german_locale);
    test_host host;
    host.start();
    check_separators(host);
  });
  if (!ran) GTEST_SKIP() << "no German locale could be built (localedef, locales sources)";
}

}  // namespace
