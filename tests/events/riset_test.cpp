#include "events/riset.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reduce/date_context.hpp"
#include "timecal/system_time.hpp"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double deg = pi / 180;
constexpr double sec_per_cen = 3155760000.0;
constexpr double rad_per_cen = 230121.6751;  // sidereal rotation, as riset counts it

// Sets the globals riset reads and restores them afterwards.
class Riset : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = *fun;
    saved_tzone_ = tzone;
  }
  void TearDown() override {
    *fun = saved_;
    tzone = saved_tzone_;
  }
  static void observer(double lat_rad, double delta_t_sec) {
    fun->obs.cos_lat = std::cos(lat_rad);
    fun->obs.sin_lat = std::sin(lat_rad);
    fun->delta_t = delta_t_sec / sec_per_cen;
  }
  // A window whose middle row has the local sidereal time theta0 at UT = t1.
  static riset_window window(double theta0, const double ra[3], const double decl[3]) {
    riset_window w{};
    for (int i = 0; i < 3; ++i)
      w.row[i] = {theta0 - fun->delta_t * rad_per_cen + (i - 1) * 6.300388093, ra[i], decl[i]};
    return w;
  }

 private:
  date_context saved_;
  double saved_tzone_;
};

TEST_F(Riset, VenusAtBoston) {
  // Meeus, Astronomical Algorithms, 2nd ed., example 15.a: Venus at Boston
  // (71.0833 W, 42.3333 N) on 1988 March 20, Delta T 56 s, apparent sidereal
  // time at 0h UT 177.74208 degrees, h0 = -0.5667 degrees. Meeus' one-step
  // corrections give rise 0.51766, transit 0.81980, set 0.12130 of a day.
  observer(42.3333 * deg, 56);
  tzone = 0;
  const double ra[3] = {40.68021 * deg, 41.73129 * deg, 42.78204 * deg};
  const double decl[3] = {18.04761 * deg, 18.44092 * deg, 18.82742 * deg};
  riset_window w = window((177.74208 - 71.0833) * deg, ra, decl);
  riset_rec r{};
  r.h0 = -0.5667 * deg;
  riset(&w, &r);
  EXPECT_NEAR(r.rise, 0.51766, 1e-5);
  EXPECT_NEAR(r.transit, 0.81980, 1e-5);
  EXPECT_NEAR(r.set, 0.12130, 1e-5);
  // At transit: 90 - 42.3333 + Meeus' declinations interpolated there (18.7583).
  EXPECT_NEAR(r.transit_alt / deg, 66.4250, 0.001);

  // The same places on the clock of a zone five hours west of Greenwich: the
  // local day then begins at 5h UT, and each event's fraction of that day is
  // 5/24 less.
  tzone = 5.0 / 876600;
  riset_rec z{};
  z.h0 = r.h0;
  riset(&w, &z);
  EXPECT_NEAR(z.transit, r.transit - 5.0 / 24, 1e-5);
  EXPECT_NEAR(z.rise, r.rise - 5.0 / 24, 1e-5);
}

TEST_F(Riset, RightAscensionPassingZeroHoursEitherWay) {
  // A body moving through 0h forwards (6.2, 0.05, 0.2 rad) or backwards
  // (0.02, 6.27, 6.25 rad): its transit lies where the local sidereal time
  // equals the continuous right ascension through the three places.
  observer(40 * deg, 0);
  tzone = 0;
  struct Case {
    double ra[3];
    double ra_unwrapped[3];
  };
  const Case cases[] = {
      {{6.2, 0.05, 0.2}, {6.2, 0.05 + 2 * pi, 0.2 + 2 * pi}},
      {{0.02, 6.27, 6.25}, {0.02, 6.27 - 2 * pi, 6.25 - 2 * pi}},
  };
  const double decl[3] = {0.1, 0.1, 0.1};
  const double theta0 = 3.0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.ra[1]));
    riset_window w = window(theta0, c.ra, decl);
    riset_rec r{};
    r.h0 = -0.01;
    riset(&w, &r);
    // Transit: theta0 + 6.300388093 m = alpha(m) modulo 2 pi, alpha the
    // parabola through the unwrapped places; solved here by bisection.
    auto alpha = [&](double n) {
      const double *y = c.ra_unwrapped;
      return y[1] + n * ((y[2] - y[0]) / 2 + n * ((y[0] + y[2]) / 2 - y[1]));
    };
    auto f = [&](double m) { return std::remainder(theta0 + 6.300388093 * m - alpha(m), 2 * pi); };
    double lo = r.transit - 0.2, hi = r.transit + 0.2;
    ASSERT_LT(f(lo), 0);
    ASSERT_GT(f(hi), 0);
    for (int i = 0; i < 60; ++i) (f((lo + hi) / 2) < 0 ? lo : hi) = (lo + hi) / 2;
    EXPECT_NEAR(r.transit, lo, 2e-5);
    EXPECT_TRUE(r.rise >= 0 && r.rise < 1.0001);
    EXPECT_TRUE(r.set >= 0 && r.set < 1.0001);
  }
}

TEST_F(Riset, EventsThatDoNotOccur) {
  tzone = 0;
  const double ra[3] = {1.0, 1.01, 1.02};
  struct Case {
    const char *what;
    double lat_deg, decl_rad, h0;
  };
  const Case cases[] = {
      {"circumpolar", 80, 0.35, -0.0146},
      {"never rises", 80, -0.35, -0.0146},
      {"at the pole", 90, 0.1, -0.0146},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    observer(c.lat_deg * deg, 60);
    const double decl[3] = {c.decl_rad, c.decl_rad, c.decl_rad};
    riset_window w = window(2.0, ra, decl);
    riset_rec r{};
    r.h0 = c.h0;
    riset(&w, &r);
    EXPECT_EQ(r.rise, 2.0);
    EXPECT_EQ(r.set, 2.0);
    EXPECT_GE(r.transit, 0);
    EXPECT_LT(r.transit, 1);
    EXPECT_NEAR(r.transit_alt, (90 - c.lat_deg) * deg + c.decl_rad, 1e-6);
  }

  // A place that is not a number settles nothing: every event is reported
  // as not occurring instead of as a NaN instant.
  observer(40 * deg, 60);
  const double bad_ra[3] = {1.0, NAN, 1.02};
  const double decl[3] = {0.1, 0.1, 0.1};
  riset_window w = window(2.0, bad_ra, decl);
  riset_rec r{};
  r.h0 = -0.0146;
  riset(&w, &r);
  EXPECT_EQ(r.rise, 2.0);
  EXPECT_EQ(r.transit, 2.0);
  EXPECT_EQ(r.set, 2.0);
}

TEST_F(Riset, NotANumberAnywhereGivesNoTransitAltitude) {
  // A NaN place, sidereal time or latitude gives a NaN altitude at transit,
  // not the bound of the clamp of its sine (-90 degrees), and no rising or
  // setting. The transit instant needs only the hour angle: a NaN
  // declination or latitude leaves it.
  tzone = 0;
  struct Case {
    const char *what;
    double ra, decl, theta0, lat;
    bool transit;
  };
  const Case cases[] = {
      {"right ascension", NAN, 0.1, 2.0, 40 * deg, false},
      {"declination", 1.0, NAN, 2.0, 40 * deg, true},
      {"sidereal time", 1.0, 0.1, NAN, 40 * deg, false},
      {"latitude", 1.0, 0.1, 2.0, NAN, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    observer(c.lat, 60);
    const double ra[3] = {c.ra, c.ra, c.ra};
    const double decl[3] = {c.decl, c.decl, c.decl};
    riset_window w = window(c.theta0, ra, decl);
    riset_rec r{};
    r.h0 = -0.0146;
    riset(&w, &r);
    EXPECT_TRUE(std::isnan(r.transit_alt)) << r.transit_alt;
    EXPECT_EQ(r.rise, 2.0);
    EXPECT_EQ(r.set, 2.0);
    if (c.transit) EXPECT_TRUE(r.transit >= 0 && r.transit < 1) << r.transit;
    else EXPECT_EQ(r.transit, 2.0);
  }
}

TEST_F(Riset, TransitAltitudeAtTheZenith) {
  // A body at the zenith at transit (declination = latitude, about 40
  // degrees) where the sine of the altitude rounds to just past 1.
  tzone = 0;
  double d = 0.7;
  auto zenith_sine = [](double x) { return std::sin(x) * std::sin(x) + std::cos(x) * std::cos(x); };
  for (int i = 0; i < 1000000 && !(zenith_sine(d) > 1.0); ++i) d += 1e-7;
  ASSERT_GT(zenith_sine(d), 1.0);
  observer(d, 0);
  const double ra[3] = {1.0, 1.0, 1.0};
  const double decl[3] = {d, d, d};
  riset_window w = window(1.0, ra, decl);  // transit at 0h, hour angle exactly 0
  riset_rec r{};
  r.h0 = -0.0146;
  riset(&w, &r);
  EXPECT_EQ(r.transit, 0.0);
  EXPECT_EQ(r.transit_alt, pi / 2);
}

}  // namespace
