// Arguments beyond every meaningful range: the iterations and searches behind
// the worksheet functions end, and the answer is the failure NaN itself (by
// its bits), not a NaN or infinity of another sign, nor a neighbouring answer.
#include <gtest/gtest.h>

#include <algorithm>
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

// The reference's ranges of cycle numbers and years: the first and last
// number of each range answers, the next one out gives the failure value.
struct Range {
  const char *name, *key;
  double first, last;
};
constexpr Range ranges[] = {
    {"EP_moonphase", "NE", -2265000, 1872000},  {"EP_moonphase", "LA", -2265000, 1872000},
    {"EP_moonapside", "AP", -1929000, 1475000}, {"EP_moonapside", "PT", -1929000, 1475000},
    {"EP_moonmaxdecl", "SO", -111600, 148500},  {"EP_moonmaxdecl", "NT", -111600, 148500},
    {"EP_season", "SP", -38000, 36000},         {"EP_season", "WI", -38000, 36000},
};

TEST(ExtremeArguments, RangesOfCycleNumbersAndYears) {
  in_fresh_process([] {
    test_host h;
    h.start();
    for (const Range &r : ranges) {
      SCOPED_TRACE(std::string(r.name) + " " + r.key);
      for (double x : {r.first, r.last}) EXPECT_TRUE(std::isfinite(h.number(r.name, {x, r.key, "UT"}))) << x;
      for (double x : {r.first - 1, r.last + 1}) EXPECT_EQ(bits(h.number(r.name, {x, r.key, "UT"})), qnan_bits) << x;
    }
    // The nodes answer while their passage is a date the date functions show.
    for (double k : {-2909150.0, 2855534.0}) EXPECT_TRUE(std::isfinite(h.number("EP_moonnode", {k, "DE", "UT"}))) << k;
    for (double k : {-2910000.0, 2856000.0, 3000001.0})
      EXPECT_EQ(bits(h.number("EP_moonnode", {k, "AS", "UT"})), qnan_bits) << k;
    // Eclipses: lunations -1,338,000 to 820,000; a search stops at the last.
    EXPECT_TRUE(std::isfinite(h.number("EP_eclipse", {-1338000.0, "", "TI", "UT"})));
    EXPECT_EQ(bits(h.number("EP_eclipse", {-1338001.0, "", "TI", "UT"})), qnan_bits);
    EXPECT_TRUE(std::isfinite(h.number("EP_eclipse", {819990.0, "", "TI", "UT"})));
    EXPECT_EQ(bits(h.number("EP_eclipse", {820001.0, "", "TI", "UT"})), qnan_bits);
  });
}

TEST(ExtremeArguments, NoImpossibleValueOfTheLunarSeries) {
  // Cycle numbers where the series ran away: a negative distance, a southern
  // extreme beyond the pole, a new moon 10^16 years before its lunation.
  in_fresh_process([] {
    test_host h;
    h.start();
    const struct {
      const char *name, *key;
      double x;
    } cases[] = {
        {"EP_moonapside", "AP", 1e8},  {"EP_moonapside", "PE", -3e6}, {"EP_moonmaxdecl", "SO", -1e7},
        {"EP_moonmaxdecl", "NO", 2e5}, {"EP_moonphase", "NE", 1e8},   {"EP_moonphase", "FU", -2.3e6},
        {"EP_moonnode", "AS", 1e8},    {"EP_moonnode", "DE", -1e9},   {"EP_season", "SP", 37055},
        {"EP_season", "SP", 37057},    {"EP_season", "SP", 46474},    {"EP_season", "AU", -40000},
    };
    for (const auto &c : cases)
      EXPECT_EQ(bits(h.number(c.name, {c.x, c.key, "UT"})), qnan_bits) << c.name << " " << c.x;
    EXPECT_EQ(bits(h.number("EP_eclipse", {1e6, "L", "MA", "UT"})), qnan_bits);
  });
}

TEST(ExtremeArguments, SeriesMeaningfulOverTheirRanges) {
  // Sampled every 997th cycle: within its range each series gives ordered
  // instants and values within physical bounds (the criteria the ranges were
  // measured by): perigee 350,000 to 375,000 km, apogee 400,000 to 410,000 km,
  // greatest declinations 16.7 to 29.8 degrees.
  in_fresh_process([] {
    test_host h;
    h.start();
    double worst_decl = 0;
    for (double k = -111600; k <= 148500; k += 997) {
      const double n = h.number("EP_moonmaxdecl", {k, "NO", "TD"}), s = -h.number("EP_moonmaxdecl", {k, "SO", "TD"});
      ASSERT_TRUE(n >= 16.7 && n <= 29.8 && s >= 16.7 && s <= 29.8) << k << " " << n << " " << s;
      worst_decl = std::max({worst_decl, n, s});
    }
    for (double k = -1929000; k <= 1475000; k += 997) {
      const double p = h.number("EP_moonapside", {k, "PE", "TD"}) / 1000,
                   a = h.number("EP_moonapside", {k, "AP", "TD"}) / 1000;
      ASSERT_TRUE(p > 350000 && p < 375000 && a > 400000 && a < 410000) << k << " " << p << " " << a;
    }
    for (double k = -2264999; k <= 1872000; k += 997) {
      double before = h.number("EP_moonphase", {k - 1, "LA", "TD"});
      for (const char *key : {"NE", "FI", "FU", "LA"}) {
        const double t = h.number("EP_moonphase", {k, key, "TD"});
        ASSERT_GT(t, before) << k << " " << key;
        before = t;
      }
    }
  });
}

TEST(ExtremeArguments, FarYearsOfTheSeasons) {
  // Every equinox and solstice the season function gives for a far year lies
  // in that year (the March equinox to the September equinox stay within the
  // calendar year from -10000 in the Julian calendar to 36000 in the
  // Gregorian): the search never settles on the neighbouring year's event.
  in_fresh_process([] {
    test_host h;
    h.start();
    for (double year : {-10000.0, -4000.0, 1000.0, 3000.0, 8000.0, 12000.0, 20000.0, 30000.0, 36000.0}) {
      for (const char *key : {"SP", "SU", "AU"}) {
        SCOPED_TRACE(std::to_string(year) + " " + key);
        const double serial = h.number("EP_season", {year, key, "UT"});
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
