#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/test_host.hpp"

#include <erfa.h>

namespace {

using skyvane::test::in_fresh_process;
using skyvane::test::test_host;

constexpr double deg = M_PI / 180;
constexpr double inf = INFINITY;

// Host serial day number of 0h of a Gregorian date (days since 1899 December 30).
double serial(int y, int m, int d) {
  // Julian day number at noon (Fliegel and Van Flandern), less half a day.
  int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  long jdn = d + (153 * mm + 2) / 5 + 365L * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
  return jdn - 0.5 - 2415018.5;
}

double visible(test_host &h, double date, const char *object, const char *key, const char *zone, double lon,
               double lat) {
  return h.number("EP_visible", {date, object, key, zone, lon, lat});
}

struct Site {
  const char *name;
  double lon_west_deg, lat_deg;
  const char *zone;
  double zone_hours;  // west positive
};

const Site sites[] = {
    {"Boston", 71.0833, 42.3333, "5EST", 5},
    {"Quito", 78.5, -0.22, "5", 5},
    {"Sydney", -151.21, -33.87, "-10AEST", -10},
};

// The reference: ERFA's apparent place of the Sun (eraEpv00) or the Moon
// (eraMoon98) seen from the site at a local instant, as altitude without
// refraction (eraAtco13 with zero pressure) and local hour angle.
struct Reference {
  const Site &site;
  bool moon;

  void place(double local_jd, double *alt, double *hour_angle, double *distance_au) const {
    const double ut = local_jd + site.zone_hours / 24;
    const double tt = ut + 69.0 / 86400;  // Delta T in 2024, to a second
    double p[3];
    if (moon) {
      double pv[2][3];
      eraMoon98(tt, 0, pv);
      eraCp(pv[0], p);
    } else {
      double pvh[2][3], pvb[2][3];
      eraEpv00(tt, 0, pvh, pvb);
      eraSxp(-1, pvh[0], p);
    }
    *distance_au = eraPm(p);
    double ra, dec, aob, zob, hob, dob, rob, eo;
    eraC2s(p, &ra, &dec);
    eraAtco13(eraAnp(ra), dec, 0, 0, 0, 0, ut, 0, 0, -site.lon_west_deg * deg, site.lat_deg * deg, 0, 0, 0, 0, 0, 0,
              0.55, &aob, &zob, &hob, &dob, &rob, &eo);
    *alt = M_PI / 2 - zob;
    *hour_angle = std::remainder(hob, 2 * M_PI);
  }

  // The local instant near guess where f changes sign, by bisection.
  template <class F>
  static double crossing(double guess, F f) {
    double lo = guess - 0.02, hi = guess + 0.02;
    const double flo = f(lo);
    if (!(flo * f(hi) < 0)) return NAN;
    for (int i = 0; i < 50; ++i) {
      const double mid = (lo + hi) / 2;
      (f(mid) * flo > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }
};

// The event altitudes of EP_visible: the Sun's upper limb with refraction at
// the horizon (-0.0046542 - 0.010029059 rad), the Moon's centre at 0.7275 of
// its parallax less the same refraction.
constexpr double refraction = -0.010029059;

TEST(Visible, SunAndMoonAtThreeSitesAgreeWithErfa) {
  in_fresh_process([] {
    test_host h;
    h.start();
    const double day = serial(2024, 3, 20);
    double worst_sun = 0, worst_moon = 0;
    for (const Site &s : sites) {
      for (bool moon : {false, true}) {
        SCOPED_TRACE(std::string(s.name) + (moon ? " Moon" : " Sun"));
        const Reference ref{s, moon};
        const char *object = moon ? "Moon" : "Sun";
        const double jd0 = day + 2415018.5;
        int events = 0;
        for (const char *key : {"RI", "SE"}) {
          const double f = visible(h, day, object, key, s.zone, s.lon_west_deg, s.lat_deg);
          if (std::isinf(f)) continue;  // the Moon may not rise or set on a given day
          ASSERT_TRUE(f >= 0 && f <= 1) << key << " " << f;
          const double got = Reference::crossing(jd0 + f, [&](double jd) {
            double alt, ha, r;
            ref.place(jd, &alt, &ha, &r);
            const double h0 = moon ? 3.10171e-05 / r + refraction : -0.0046542 + refraction;
            return alt - h0;
          });
          const double err_s = std::fabs(got - (jd0 + f)) * 86400;
          EXPECT_LT(err_s, moon ? 15 : 2) << key;
          (moon ? worst_moon : worst_sun) = std::fmax(moon ? worst_moon : worst_sun, err_s);
          ++events;
        }
        const double tr = visible(h, day, object, "TR", s.zone, s.lon_west_deg, s.lat_deg);
        if (!std::isinf(tr)) {
          const double got = Reference::crossing(jd0 + tr, [&](double jd) {
            double alt, ha, r;
            ref.place(jd, &alt, &ha, &r);
            return ha;
          });
          EXPECT_LT(std::fabs(got - (jd0 + tr)) * 86400, moon ? 15 : 2) << "TR";
          double alt, ha, r;
          ref.place(got, &alt, &ha, &r);
          const double cu = visible(h, day, object, "CU", s.zone, s.lon_west_deg, s.lat_deg);
          // The Moon: its declination interpolated over whole days and
          // the annual aberration that ERFA applies to it (0.006 deg).
          EXPECT_NEAR(cu, alt / deg, moon ? 0.03 : 0.002) << "CU";
          ++events;
        }
        EXPECT_GE(events, moon ? 2 : 3);
      }
    }
    std::printf("largest rise/set/transit error vs ERFA: Sun %.1f s, Moon %.1f s\n", worst_sun, worst_moon);
  });
}

TEST(Visible, SunTwilightsAgreeWithErfa) {
  in_fresh_process([] {
    test_host h;
    h.start();
    const Site &boston = sites[0];
    const Reference ref{boston, false};
    const double day = serial(2024, 3, 20);
    struct Twilight {
      const char *begins, *ends;
      double h0_deg;
    };
    for (const Twilight &t : {Twilight{"CB", "CE", -6}, Twilight{"NB", "NE", -12}, Twilight{"AB", "AE", -18}}) {
      for (const char *key : {t.begins, t.ends}) {
        SCOPED_TRACE(key);
        const double f = visible(h, day, "Sun", key, boston.zone, boston.lon_west_deg, boston.lat_deg);
        ASSERT_TRUE(f >= 0 && f <= 1) << f;
        const double jd = day + 2415018.5 + f;
        const double got = Reference::crossing(jd, [&](double x) {
          double alt, ha, r;
          ref.place(x, &alt, &ha, &r);
          return alt - t.h0_deg * deg;
        });
        EXPECT_LT(std::fabs(got - jd) * 86400, 2);
      }
    }
  });
}

TEST(Visible, KeysZonesAndDays) {
  in_fresh_process([] {
    test_host h;
    h.start();
    const double day = serial(2024, 3, 20);
    const double lon = 71.0833, lat = 42.3333;
    auto sun = [&](const char *key, const char *zone = "5") { return visible(h, day, "Sun", key, zone, lon, lat); };

    // English and German keys name the same values.
    const char *pairs[][2] = {{"rise", "Aufgang"},  {"transit", "Durchgang"},
                              {"set", "Untergang"}, {"culmination", "Kulmination"},
                              {"CB", "BB"},         {"CE", "BE"}};
    for (auto &p : pairs) EXPECT_EQ(sun(p[0]), sun(p[1])) << p[0];
    for (const char *key : {"RI", "TR", "SE", "CB", "CE", "NB", "NE", "AB", "AE"}) {
      const double f = sun(key);
      EXPECT_TRUE(f >= 0 && f <= 1) << key << " " << f;
    }
    // Twilight begins before sunrise and ends after sunset, deeper ones further out.
    EXPECT_LT(sun("AB"), sun("NB"));
    EXPECT_LT(sun("NB"), sun("CB"));
    EXPECT_LT(sun("CB"), sun("RI"));
    EXPECT_GT(sun("CE"), sun("SE"));
    EXPECT_GT(sun("AE"), sun("NE"));
    EXPECT_GT(sun("CU"), 40);
    EXPECT_LT(sun("CU"), 60);

    // Keys that name nothing, twilight keys for another body, unknown objects.
    EXPECT_TRUE(std::isnan(sun("XX")));
    EXPECT_TRUE(std::isnan(sun("")));
    EXPECT_TRUE(std::isnan(visible(h, day, "Moon", "CB", "5", lon, lat)));
    EXPECT_TRUE(std::isnan(visible(h, day, "Moon", "AE", "5", lon, lat)));
    EXPECT_TRUE(std::isnan(visible(h, day, "Vulcan", "RI", "5", lon, lat)));

    // The same places on two clocks: the local day five hours west begins
    // 5/24 day later, so an event that falls on both days comes 5/24 earlier.
    EXPECT_NEAR(sun("RI", "5EST"), sun("RI", "UT") - 5.0 / 24, 1e-6);
    EXPECT_NEAR(sun("TR", "5EST"), sun("TR", "UT") - 5.0 / 24, 1e-6);

    // A date at 0h gives that day's events; any later time the next day's.
    EXPECT_EQ(visible(h, day + 0.5, "Sun", "RI", "5", lon, lat), visible(h, day + 1, "Sun", "RI", "5", lon, lat));
    EXPECT_EQ(visible(h, day + 1.0 / 86400, "Sun", "RI", "5", lon, lat),
              visible(h, day + 1, "Sun", "RI", "5", lon, lat));
    EXPECT_NE(visible(h, day, "Sun", "RI", "5", lon, lat), visible(h, day + 1, "Sun", "RI", "5", lon, lat));
  });
}

TEST(Visible, PolarDayAndNight) {
  in_fresh_process([] {
    test_host h;
    h.start();
    struct Case {
      const char *what;
      double date;
      double lat;
      bool above;
    };
    const Case cases[] = {
        {"polar day, 80 N in June", serial(2024, 6, 21), 80, true},
        {"polar night, 80 N in December", serial(2024, 12, 21), 80, false},
        {"polar day, 80 S in December", serial(2024, 12, 21), -80, true},
    };
    for (const Case &c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(visible(h, c.date, "Sun", "RI", "UT", -15, c.lat), inf);
      EXPECT_EQ(visible(h, c.date, "Sun", "SE", "UT", -15, c.lat), inf);
      const double tr = visible(h, c.date, "Sun", "TR", "UT", -15, c.lat);
      EXPECT_TRUE(tr >= 0 && tr <= 1) << tr;
      const double cu = visible(h, c.date, "Sun", "CU", "UT", -15, c.lat);
      EXPECT_EQ(cu > 0, c.above) << cu;
    }
  });
}

TEST(Visible, CacheAndPrecisionLevel) {
  in_fresh_process([] {
    test_host h;
    h.start();
    auto *precision = static_cast<std::int32_t *>(h.symbol("precision"));
    // fk5 begins with the date the context describes; a computation leaves
    // it at the third of its days, an answer from the cache does not touch it.
    auto *context_date = static_cast<double *>(h.symbol("fk5"));
    ASSERT_NE(precision, nullptr);
    ASSERT_NE(context_date, nullptr);
    const double day = serial(2024, 3, 20);
    auto call = [&](const char *key, const char *zone) { return visible(h, day, "Sun", key, zone, 10, 50); };

    *precision = 2;
    const double rise = call("RI", "UT");
    EXPECT_EQ(*precision, 0);  // full series again after a computation
    const double marker = -12345;
    *context_date = marker;
    EXPECT_EQ(call("SE", "UT"), call("SE", "UT"));
    EXPECT_EQ(*context_date, marker);  // another key: from the cache
    call("TR", "0");
    EXPECT_EQ(*context_date, marker);  // another text, the same offset and Delta T
    // Another function's zone in between: this one parses its own again.
    h.number("EP_moonphase", {0, "NE", "-1MEZ"});
    EXPECT_EQ(call("RI", "UT"), rise);
    EXPECT_EQ(*context_date, marker);

    call("RI", "TD");  // the Delta T setting differs: computes
    EXPECT_NE(*context_date, marker);
    *context_date = marker;
    visible(h, day, "Sun", "RI", "UT", 10, 50.5);  // another observer: computes
    EXPECT_NE(*context_date, marker);

    // An unknown object changes neither the level nor the cache.
    *precision = 2;
    EXPECT_TRUE(std::isnan(visible(h, day, "nothing", "RI", "UT", 10, 50)));
    EXPECT_EQ(*precision, 2);
    *precision = 0;
    // A date that is not a number never matches the cache; it gives no event.
    EXPECT_EQ(visible(h, NAN, "Sun", "RI", "UT", 10, 50), inf);
    EXPECT_EQ(*precision, 0);
  });
}

TEST(Visible, NotANumberGivesNoCulmination) {
  // A NaN date or longitude: rise, transit and set are no event (+infinity)
  // and the culmination altitude is the failure value, the quiet NaN with the
  // sign bit set, not -90 degrees. A NaN latitude is no observer: every key
  // gives the failure value.
  in_fresh_process([] {
    test_host h;
    h.start();
    struct Case {
      const char *what;
      double date, lon, lat;
      bool refused;
    };
    const Case cases[] = {
        {"date", NAN, 0, 50, false},
        {"longitude", 45000, NAN, 50, false},
        {"latitude", 45000, 0, NAN, true},
    };
    for (const Case &c : cases) {
      for (const char *object : {"Sun", "Moon", "Mars"}) {
        SCOPED_TRACE(std::string(c.what) + " " + object);
        const double cu = visible(h, c.date, object, "CU", "UT", c.lon, c.lat);
        EXPECT_TRUE(std::isnan(cu) && std::signbit(cu)) << cu;
        for (const char *key : {"RI", "SE", "TR"}) {
          const double v = visible(h, c.date, object, key, "UT", c.lon, c.lat);
          if (c.refused) EXPECT_TRUE(std::isnan(v) && std::signbit(v)) << key << " " << v;
          else EXPECT_EQ(v, inf) << key;
        }
      }
    }
  });
}

TEST(Visible, TheEarthHasNoRisingTheBarycentresHave) {
  // Seen from the Earth's centre the Earth is no direction: every key gives
  // the failure value. The two barycentres are directions and answer.
  in_fresh_process([] {
    test_host h;
    h.start();
    for (const char *key : {"RI", "TR", "SE", "CU", "CB", "AE", "XX"}) {
      const double v = visible(h, 46388, "Earth", key, "UT", -13.405, 52.52);
      EXPECT_TRUE(std::isnan(v) && std::signbit(v)) << key << " " << v;
      EXPECT_TRUE(std::isnan(visible(h, 46388, "Erde", key, "UT", -13.405, 52.52))) << key;
    }
    for (const char *body : {"EM", "Barycentre"}) {
      const double tr = visible(h, 46388, body, "TR", "UT", -13.405, 52.52);
      EXPECT_TRUE(tr >= 0 && tr <= 1) << body << " " << tr;
      EXPECT_TRUE(std::isfinite(visible(h, 46388, body, "CU", "UT", -13.405, 52.52))) << body;
    }
  });
}

}  // namespace
