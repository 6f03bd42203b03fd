// Arguments beyond every meaningful range: the iterations and searches behind
// the worksheet functions end, and the answer is the failure NaN itself (by
// its bits), not a NaN or infinity of another sign, nor a neighbouring answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "support/test_host.hpp"

namespace {

using skyvane::test::in_fresh_process;
using skyvane::test::test_host;

constexpr std::uint64_t qnan_bits = 0xFFF8000000000000u;  // _qnan

std::uint64_t bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const double beyond[] = {nan, -nan, inf, -inf, 2147483648.0, -2147483649.0, 1e308, -1e308};

TEST(ExtremeArguments, CycleNumbersAndYears) {
  in_fresh_process([] {
    test_host h;
    h.start();
    struct Call {
      const char *name;
      const char *key;
    };
    const Call lunar[] = {
        {"EP_moonphase", "FU"}, {"EP_moonapside", "PT"}, {"EP_moonnode", "AS"}, {"EP_moonmaxdecl", "NT"}};
    for (double x : beyond) {
      SCOPED_TRACE(x);
      for (const Call &c : lunar) EXPECT_EQ(bits(h.number(c.name, {x, c.key, "UT"})), qnan_bits) << c.name;
      EXPECT_EQ(bits(h.number("EP_eclipse", {x, "S", "TI", "UT"})), qnan_bits);
      EXPECT_EQ(bits(h.number("EP_season", {x, "SP", "UT"})), qnan_bits);
      EXPECT_EQ(bits(h.number("EP_easter", {x})), qnan_bits);
      if (!std::isfinite(x)) {
        for (const char *counter : {"EP_lunation", "EP_apside", "EP_node", "EP_tropic"})
          EXPECT_EQ(bits(h.number(counter, {x})), qnan_bits) << counter;
      }
    }
    // An eclipse search that would run past the last 32-bit lunation stops
    // there and finds nothing.
    for (const char *kind : {"S", "L", ""})
      EXPECT_EQ(bits(h.number("EP_eclipse", {2147483647.0, kind, "TI", "UT"})), qnan_bits) << kind;
  });
}

TEST(ExtremeArguments, FarYearsOfTheSeasons) {
  // Every equinox and solstice the season function gives for a far year lies
  // in that year (the March equinox to the September equinox stay within the
  // calendar year from -10000 in the Julian calendar to 40000 in the
  // Gregorian), or there is none: the search never settles on the
  // neighbouring year's event.
  in_fresh_process([] {
    test_host h;
    h.start();
    for (double year : {-10000.0, -4000.0, 1000.0, 3000.0, 8000.0, 12000.0, 20000.0, 30000.0, 40000.0}) {
      for (const char *key : {"SP", "SU", "AU"}) {
        SCOPED_TRACE(std::to_string(year) + " " + key);
        const double serial = h.number("EP_season", {year, key, "UT"});
        if (std::isnan(serial)) {
          EXPECT_EQ(bits(serial), qnan_bits);
          continue;
        }
        EXPECT_EQ(std::atof(h.text("EP_datime", {serial, "Y"}).c_str()), year);
      }
    }
  });
}

TEST(ExtremeArguments, DatesBeyondTheTheories) {
  // The light-time iteration and the rise/set refinement end on dates whose
  // places mean nothing: a place of a date that is no number is _qnan, one of a
  // date millions of years out a number or _qnan.
  in_fresh_process([] {
    test_host h;
    h.start();
    for (double date : beyond) {
      SCOPED_TRACE(date);
      for (const char *body : {"Mars", "Moon", "Pluto"}) {
        const double lon = h.number("EP_position", {date, body, "L", "G", "EQ", "A", "D", 0.0, 0.0});
        if (std::isfinite(date)) EXPECT_TRUE(std::isfinite(lon) || bits(lon) == qnan_bits) << body << " " << lon;
        else EXPECT_EQ(bits(lon), qnan_bits) << body;
      }
      const double rise = h.number("EP_visible", {date, "Mars", "RI", "UT", 0.0, 50.0});
      EXPECT_TRUE(rise == inf || bits(rise) == qnan_bits || (rise >= 0 && rise <= 1)) << rise;
      const double altitude = h.number("EP_visible", {date, "Moon", "CU", "UT", 0.0, 50.0});
      EXPECT_TRUE(std::isfinite(altitude) || bits(altitude) == qnan_bits) << altitude;
    }
  });
}

}  // namespace
