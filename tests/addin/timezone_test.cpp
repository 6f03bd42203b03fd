// Zone texts through EP_timezone, which parses a non-empty text and answers
// the current zone name; the offset and the Delta T override are read from
// the library's exported globals tzone and deltat.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double centuries_per_hour = 1.1407711613050422e-06;  // 1/876600
constexpr double centuries_per_second = 1 / 3155760000.0;
constexpr double dynamical_time_override = 1e-300;

// Summer time the whole year: actual zone XDT 4 h west, standard XST 5 h.
constexpr const char *summer_zone = "XST5XDT,J1/0,J365/25";

void set_environment(const char *tz, const char *numeric_locale) {
  setenv("TZ", tz, 1);
  unsetenv("LC_ALL");
  unsetenv("LANG");
  setenv("LC_NUMERIC", numeric_locale, 1);
}

struct zone {
  std::string name;
  double tzone;
  double deltat;
};

zone set_zone(test_host &host, const std::string &text) {
  const std::string name = host.text("EP_timezone", {text});
  EXPECT_STREQ(host.global<const char *>("tname"), name.c_str());
  return {name, host.global<double>("tzone"), host.global<double>("deltat")};
}

}  // namespace

TEST(ZoneText, KeywordsAndNumbersAfterStartup) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // hours: the expected offset in hours west; NaN marks the start-up's
  // actual (4 h) or standard (5 h) zone, compared in seconds as gettz keeps it.
  struct zone_case {
    const char *text;
    const char *name;
    double hours;
    double deltat;
  };
  const zone_case cases[] = {
      {"-1MEZ", "MEZ", -1, 0},
      {"td", "TD", 0, dynamical_time_override},
      {"13", "Err:502", 0, 0},  // every text but "T" resets Delta T to the model
      {"Td", "TD", 0, dynamical_time_override},
      {"-12.01", "Err:502", 0, 0},
      {"12", "", 12, 0},
      {"-12", "", -12, 0},
      {"0", "", 0, 0},
      {"-0MEZ", "MEZ", 0, 0},
      {"XYZ", "XYZ", 0, 0},
      {"\xE4rger", "\xE4rger", 0, 0},
      {"Keine", "UT", 0, 0},
      {"n", "UT", 0, 0},
      {"none", "UT", 0, 0},
      {"ut", "UT", 0, 0},
      {"ABCDEFGHIJ", "XDT", nan, 0},
      {"Aktuell", "XDT", nan, 0},
      {"system", "XST", nan, 0},
      {"5 ABCDEFGHIJK", " ABCDEFG", 5, 0},
      {"1ABCDEFGHIJ", "ABCDEFGH", 1, 0},
      {"2X", "X", 2, 0},
      {" 5X", "X", 5, 0},
      {"+3EST", "EST", 3, 0},
      {"1.5", "", 1.5, 0},
      {"1,5", ",5", 1, 0},  // C locale: the comma is no decimal separator
      {"nan", "UT", 0, 0},  // "n" for none, before any number
      {" nanX", "Err:502", 0, 0},
      {"-nan", "Err:502", 0, 0},
      {"inf", "Err:502", 0, 0},
      {"-INFINITY", "Err:502", 0, 0},
      {"1e400", "Err:502", 0, 0},
  };
  in_fresh_process([&] {
    set_environment(summer_zone, "C");
    test_host host;
    host.start();
    for (const zone_case &c : cases) {
      SCOPED_TRACE(c.text);
      const zone z = set_zone(host, c.text);
      EXPECT_EQ(z.name, c.name);
      EXPECT_EQ(z.deltat, c.deltat);
      if (!std::isnan(c.hours)) EXPECT_EQ(z.tzone, c.hours * centuries_per_hour);
      else if (c.text[0] == 's') EXPECT_DOUBLE_EQ(z.tzone, 5 * 3600 * centuries_per_second);
      else EXPECT_DOUBLE_EQ(z.tzone, 4 * 3600 * centuries_per_second);
    }
  });
}

TEST(ZoneText, ActualBeforeTheFirstStartupIsUniversalTime) {
  in_fresh_process([] {
    set_environment(summer_zone, "C");
    test_host host;
    const zone z = set_zone(host, "actual");
    EXPECT_EQ(z.name, "UT");
    EXPECT_EQ(z.tzone, 0.0);
    EXPECT_EQ(set_zone(host, "System").tzone, 0.0);
  });
}

TEST(ZoneText, StartupRestoresTheSystemZoneButKeepsTheDeltaTOverride) {
  in_fresh_process([] {
    set_environment(summer_zone, "C");
    test_host host;
    host.start();
    set_zone(host, "TD");
    host.count();
    const zone z = set_zone(host, "");  // an empty text only reports the zone
    EXPECT_EQ(z.name, "XDT");
    EXPECT_DOUBLE_EQ(z.tzone, 4 * 3600 * centuries_per_second);
    EXPECT_EQ(z.deltat, dynamical_time_override);
  });
}

TEST(ZoneText, AZoneNameBeyond255CharactersArrivesCut) {
  // The host copy hands over the first 255 characters and a zero byte.
  in_fresh_process([] {
    const std::string long_name(300, 'Z');
    set_environment(("<" + long_name + ">5").c_str(), "C");
    test_host host;
    host.start();
    for (const char *text : {"", "actual", "system"}) {
      SCOPED_TRACE(text);
      const host_buffer b = host.text_buffer("EP_timezone", {text});
      EXPECT_EQ(std::string(b.data(), 255), long_name.substr(0, 255));
      EXPECT_EQ(b[255], 0);
    }
  });
}

TEST(ZoneText, HoursUseTheDecimalSeparatorOfTheStartupLocale) {
  // A German locale built for this test only (localedef from the system's
  // locale sources, in a temporary directory named by LOCPATH).
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skyvane-locale-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i de_DE -f ISO-8859-1 '" + (dir / "de_DE.ISO-8859-1").string() + "' >/dev/null 2>&1";
  const bool have_locale = std::system(command.c_str()) == 0;
  if (have_locale) {
    in_fresh_process([&] {
      setenv("LOCPATH", dir.c_str(), 1);
      set_environment("UTC0", "de_DE.ISO-8859-1");
      test_host host;
      host.start();
      ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.ISO-8859-1");
      zone z = set_zone(host, "1,5");
      EXPECT_EQ(z.name, "");
      EXPECT_EQ(z.tzone, 1.5 * centuries_per_hour);
      z = set_zone(host, "1.5");
      EXPECT_EQ(z.name, ".5");
      EXPECT_EQ(z.tzone, 1 * centuries_per_hour);
    });
  }
  std::filesystem::remove_all(dir);
  if (!have_locale) GTEST_SKIP() << "no German locale could be built (localedef, locales sources)";
}
