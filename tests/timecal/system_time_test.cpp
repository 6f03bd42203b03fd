/*
 * Checks the clock and zone readers against the C library: getut must match std::time, and gettz
 * must put the offset and name of a temporary TZ into the shared tzone and tname.
 */
#include "timecal/system_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "numeric/constants.hpp"

namespace {

TEST(SystemTime, UniversalTimeFromTheClock) {
  // 946728000 is the Unix time of 2000 January 1, 12h UTC; a century has 36525 * 86400 =
  // 3155760000 s.
  const long double before = (static_cast<long double>(std::time(nullptr)) - 946728000) / 3155760000.0L;
  const long double now = getut();
  EXPECT_GT(now, 0.26L);  // after 2026
  EXPECT_NEAR(static_cast<double>(now - before), 0.0, 2.0 / 3155760000.0);
}

// Sets TZ for one test and puts the old value back.
class ZoneEnvironment {
 public:
  explicit ZoneEnvironment(const char *tz) {
    // Copied, since setenv may invalidate getenv's pointer; had_ tells an unset TZ from an empty
    // one.
    if (const char *old = std::getenv("TZ")) saved_ = old, had_ = true;
    setenv("TZ", tz, 1);
  }
  ~ZoneEnvironment() {
    if (had_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    // Must follow the restored TZ, or the C library would keep the test's zone.
    tzset();
    tzone = 0.0;
    tname = "UT";
  }

 private:
  std::string saved_;
  bool had_ = false;
};

TEST(SystemTime, ZoneOffsetAndNameOfNow) {
  struct Case {
    const char *tz;
    double offset_s;  // positive west
    const char *name;
  };
  const Case cases[] = {
      {"XST-2", -7200, "XST"},
      {"YST5", 18000, "YST"},
      {"UTC0", 0, "UTC"},
      // Summer time all year: one hour east of Greenwich, two in summer.
      {"WET-1WEST-2,0/0,J365/25", -7200, "WEST"},
  };
  for (const Case &c : cases) {
    ZoneEnvironment zone(c.tz);
    const char *name = gettz();
    // Compares pointers, not text.
    EXPECT_EQ(name, tname);
    EXPECT_STREQ(tname, c.name) << c.tz;
    EXPECT_NEAR(tzone, c.offset_s * censec, 1e-18) << c.tz;
  }
}

}  // namespace
