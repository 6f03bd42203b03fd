// The observer as the worksheet functions set it (through EP_position): its
// longitude and latitude in the exported date context, and the exact
// comparison with the last pair.
#include <cmath>

#include <gtest/gtest.h>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

// The observer block of the exported date context: 93 doubles into fk5.
struct observer {
  double height, lon, lat, cos_lat, sin_lat, geo_lat, rho_cos, rho_sin;
};

const observer &observer_of(const test_host &host) {
  return *reinterpret_cast<const observer *>(&host.global<double>("fk5") + 93);
}

double sun_altitude(test_host &host, double lon_deg, double lat_deg) {
  return host.number("EP_position", {j2000, "Sonne", "B", "T", "HO", "S", "D", lon_deg, lat_deg});
}

}  // namespace

TEST(Observer, WorksheetCallsMoveTheObserver) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double radian = host.global<const double>("_radian");
    const observer &o = observer_of(host);

    sun_altitude(host, 10, 50);
    EXPECT_EQ(o.lon, 10 * radian);
    EXPECT_EQ(o.lat, 50 * radian);
    EXPECT_DOUBLE_EQ(o.cos_lat, std::cos(50 * radian));
    EXPECT_EQ(o.height, 0.0);

    // A NaN longitude never equals the stored pair: the observer follows it,
    // and the next real pair is taken again.
    sun_altitude(host, std::nan(""), 50);
    EXPECT_TRUE(std::isnan(o.lon));
    sun_altitude(host, 10, 50);
    EXPECT_EQ(o.lon, 10 * radian);
    EXPECT_DOUBLE_EQ(o.cos_lat, std::cos(50 * radian));

    // A latitude beyond the poles, or NaN, is refused and leaves the observer.
    for (double lat : {std::nan(""), 90.5, -91.0}) {
      EXPECT_TRUE(std::isnan(sun_altitude(host, 20, lat))) << lat;
      EXPECT_EQ(o.lon, 10 * radian);
      EXPECT_EQ(o.lat, 50 * radian);
    }
  });
}

TEST(Observer, LatitudesBeyondThePolesFail) {
  // Every function that uses the observer gives the failure value for a
  // latitude outside -90..90 or NaN; the poles answer, and a place that needs
  // no observer (geocentric, not horizontal) still answers.
  in_fresh_process([] {
    test_host host;
    host.start();
    const double nan = std::nan("");
    auto visible = [&](double lat) { return host.number("EP_visible", {46388.0, "Sun", "TR", "UT", 0.0, lat}); };
    auto position = [&](const char *centre, const char *plane, double lat) {
      return host.number("EP_position", {46388.5, "Venus", "B", centre, plane, "A", "D", 0.0, lat});
    };
    auto rotation = [&](const char *centre, double lat) {
      return host.number("EP_rotation", {46388.0, "Moon", centre, "L", 0.0, lat});
    };
    for (double lat : {90.000001, -90.5, 95.0, 1e300, -HUGE_VAL, nan}) {
      SCOPED_TRACE(lat);
      EXPECT_TRUE(std::isnan(visible(lat)));
      EXPECT_TRUE(std::isnan(position("T", "EC", lat)));
      EXPECT_TRUE(std::isnan(position("G", "HO", lat)));
      EXPECT_TRUE(std::isnan(rotation("T", lat)));
      EXPECT_TRUE(std::isfinite(position("G", "EQ", lat)));
      EXPECT_TRUE(std::isfinite(rotation("G", lat)));
    }
    for (double lat : {90.0, -90.0}) {
      SCOPED_TRACE(lat);
      EXPECT_TRUE(std::isfinite(visible(lat)));
      EXPECT_TRUE(std::isfinite(position("T", "HO", lat)));
      EXPECT_TRUE(std::isfinite(rotation("T", lat)));
    }
    // Longitudes wrap round: 370 degrees west is 10 degrees west.
    EXPECT_NEAR(host.number("EP_visible", {46388.0, "Sun", "RI", "UT", 370.0, 50.0}),
                host.number("EP_visible", {46388.0, "Sun", "RI", "UT", 10.0, 50.0}), 1e-12);
  });
}
