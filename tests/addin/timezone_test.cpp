// Zone texts through the worksheet functions: the name that EP_timezone
// answers, and the offset that an event function applies (the local time of
// a new moon against its universal time). A zone holds only within the call
// that gave it; the library's exported globals tzone, tname and deltat show
// the start-up zone between calls.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double centuries_per_second = 1 / 3155760000.0;
constexpr double refused = std::numeric_limits<double>::quiet_NaN();

// Summer time the whole year: actual zone XDT 4 h west, standard XST 5 h.
constexpr const char *summer_zone = "XST5XDT,J1/0,J365/25";

void set_environment(const char *tz, const char *numeric_locale) {
  setenv("TZ", tz, 1);
  unsetenv("LC_ALL");
  unsetenv("LANG");
  setenv("LC_NUMERIC", numeric_locale, 1);
}

// The new moon of lunation 328 (July 2026) on the clock of a zone.
double new_moon(test_host &host, const std::string &zone) { return host.number("EP_moonphase", {328, "NE", zone}); }

// The hours west of Greenwich that a zone text applies: universal time less
// local time; NaN when the event function answers NaN.
double hours_west(test_host &host, const std::string &zone) {
  return (new_moon(host, "UT") - new_moon(host, zone)) * 24;
}

struct zone_case {
  const char *text;
  const char *name;
  double hours;  // hours west; refused: TIMEZONE answers "Err:502" and the event NaN
};

void check_zones(test_host &host, const std::vector<zone_case> &cases) {
  for (const zone_case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(host.text("EP_timezone", {c.text}), c.name);
    const double h = hours_west(host, c.text);
    if (std::isnan(c.hours)) EXPECT_TRUE(std::isnan(h)) << h;
    else EXPECT_NEAR(h, c.hours, 1e-6);
  }
}

}  // namespace

TEST(ZoneText, NamesAndOffsets) {
  const std::vector<zone_case> cases = {
      {"-1MEZ", "MEZ", -1},
      {"12", "", 12},
      {"-12", "", -12},
      {"-12.01", "", -12.01},
      {"13", "", 13},
      {"-13NZDT", "NZDT", -13},  // New Zealand's summer time, 13 h east
      {"+14", "", 14},
      {"-14LINT", "LINT", -14},  // Kiribati's Line Islands
      {"14.01", "Err:502", refused},
      {"-15", "Err:502", refused},
      {"0", "", 0},
      {"-0MEZ", "MEZ", 0},
      {"XYZ", "XYZ", 0},
      {"\xE4rger", "\xE4rger", 0},
      {"Keine", "UT", 0},
      {"n", "UT", 0},
      {"none", "UT", 0},
      {"ut", "UT", 0},
      {"ABCDEFGHIJ", "XDT", 4},
      {"Aktuell", "XDT", 4},
      {"system", "XST", 5},
      {"5 ABCDEFGHIJK", " ABCDEFG", 5},
      {"1ABCDEFGHIJ", "ABCDEFGH", 1},
      {"2X", "X", 2},
      {" 5X", "X", 5},
      {"+3EST", "EST", 3},
      {"1.5", "", 1.5},
      {"1,5", "", 1.5},  // a decimal comma in every locale
      {"-5,5IST", "IST", -5.5},
      {"-5.5IST", "IST", -5.5},
      {"nan", "UT", 0},  // "n" for none, before any number
      {" nanX", "Err:502", refused},
      {"-nan", "Err:502", refused},
      {"inf", "Err:502", refused},
      {"-INFINITY", "Err:502", refused},
      {"1e400", "Err:502", refused},
  };
  in_fresh_process([&] {
    set_environment(summer_zone, "C");
    test_host host;
    host.start();
    check_zones(host, cases);
  });
}

TEST(ZoneText, ARefusedZoneFailsEveryFunctionThatTakesIt) {
  in_fresh_process([] {
    set_environment("UTC0", "C");
    test_host host;
    host.start();
    const std::vector<std::pair<const char *, std::vector<cell>>> calls = {
        {"EP_visible", {46388, "Sun", "rise", "", -13.405, 52.52}},
        {"EP_visible", {46388, "Sun", "CU", "", -13.405, 52.52}},
        {"EP_moonphase", {328, "NE", ""}},
        {"EP_moonapside", {350, "PT", ""}},
        {"EP_moonapside", {350, "PE", ""}},
        {"EP_moonnode", {350, "AS", ""}},
        {"EP_moonmaxdecl", {350, "NO", ""}},
        {"EP_moonmaxdecl", {350, "NT", ""}},
        {"EP_eclipse", {328, "S", "TI", ""}},
        {"EP_eclipse", {328, "S", "TY", ""}},
        {"EP_season", {2027, "SP", ""}},
    };
    for (const char *zone : {"15", "-14.5X", "1e400"}) {
      SCOPED_TRACE(zone);
      EXPECT_EQ(host.text("EP_timezone", {zone}), "Err:502");
      for (auto [function, args] : calls) {
        SCOPED_TRACE(function);
        for (cell &a : args)
          if (a.is_text() && a.text().empty()) a = cell(zone);
        EXPECT_TRUE(std::isnan(host.number(function, args)));
        // The same call at 14 hours answers.
        for (cell &a : args)
          if (a.is_text() && a.text() == zone) a = cell("14");
        EXPECT_FALSE(std::isnan(host.number(function, args)));
      }
    }
  });
}

TEST(ZoneText, AZoneHoldsOnlyWithinItsCall) {
  in_fresh_process([] {
    set_environment(summer_zone, "C");
    test_host host;
    host.start();
    // Calls whose results depend on Delta T through universal time: the
    // topocentric Moon, the horizontal Sun, the Moon's rotation seen from the
    // observer; and the Besselian day numbers, physical ephemeris and event
    // times that use the model's Delta T.
    const std::vector<std::pair<const char *, std::vector<cell>>> calls = {
        {"EP_position", {46450.3, "Moon", "L", "T", "EQ", "A", "D", -13.405, 52.52}},
        {"EP_position", {46450.3, "Sun", "B", "T", "HO", "A", "D", -13.405, 52.52}},
        {"EP_rotation", {46450.3, "Moon", "T", "L", -13.405, 52.52}},
        {"EP_besseldn", {46450.3, "A"}},
        {"EP_physical", {46450.3, "Moon", "PA"}},
        {"EP_moonphase", {330, "FU", "UT"}},
    };
    std::vector<double> before;
    for (const auto &[function, args] : calls) before.push_back(host.number(function, args));
    // Other cells parse dynamical time and zones of their own.
    host.number("EP_season", {2027, "SP", "TD"});
    host.text("EP_timezone", {"TD"});
    host.number("EP_moonphase", {328, "NE", "-13NZDT"});
    host.text("EP_timezone", {"-1MEZ"});
    EXPECT_EQ(host.global<double>("deltat"), 0.0);
    EXPECT_DOUBLE_EQ(host.global<double>("tzone"), 4 * 3600 * centuries_per_second);
    EXPECT_STREQ(host.global<const char *>("tname"), "XDT");
    EXPECT_EQ(host.text("EP_timezone", {""}), "XDT");
    for (std::size_t k = 0; k < calls.size(); ++k) {
      SCOPED_TRACE(calls[k].first);
      EXPECT_EQ(host.number(calls[k].first, calls[k].second), before[k]);
    }
    // Within its own call "TD" still gives dynamical time: Delta T by the
    // model, 66 s + 83 s per century from J2000.0.
    const double td_minus_ut = (new_moon(host, "TD") - new_moon(host, "UT")) * 86400;
    const double t = (new_moon(host, "TD") - 36526.5) / 36525;
    EXPECT_NEAR(td_minus_ut, 66 + 83 * t, 0.01);
  });
}

TEST(ZoneText, ActualBeforeTheFirstStartupIsUniversalTime) {
  in_fresh_process([] {
    set_environment(summer_zone, "C");
    test_host host;
    EXPECT_EQ(host.text("EP_timezone", {"actual"}), "UT");
    EXPECT_EQ(host.text("EP_timezone", {""}), "UT");
    EXPECT_EQ(new_moon(host, "actual"), new_moon(host, "UT"));
    EXPECT_EQ(new_moon(host, "System"), new_moon(host, "UT"));
  });
}

TEST(ZoneText, EveryStartupTakesTheSystemZoneAgain) {
  in_fresh_process([] {
    set_environment(summer_zone, "C");
    test_host host;
    host.start();
    host.text("EP_timezone", {"TD"});
    set_environment("ABC-3", "C");
    host.count();
    EXPECT_EQ(host.text("EP_timezone", {""}), "ABC");
    EXPECT_EQ(host.global<double>("deltat"), 0.0);
    EXPECT_NEAR(hours_west(host, "actual"), -3, 1e-6);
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

TEST(ZoneText, HoursTakeEitherSeparatorInAGermanLocale) {
  // A host whose process runs in a German locale: the hours read as in the C
  // locale.
  const bool ran = in_fresh_process_with_german_locale([] {
    set_environment("UTC0", german_locale);
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, ""), german_locale);
    test_host host;
    host.start();
    check_zones(host, {{"1,5", "", 1.5}, {"1.5", "", 1.5}, {"-5,5IST", "IST", -5.5}, {"-5.5IST", "IST", -5.5}});
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), german_locale);
  });
  if (!ran) GTEST_SKIP() << "no German locale could be built (localedef, locales sources)";
}
