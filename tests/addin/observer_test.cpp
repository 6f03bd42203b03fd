// The observer as the worksheet functions set it (through EP_position): its
// longitude and latitude in the exported date context, and the exact
// comparison with the last pair.
#include <cmath>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double j2000 = 36526.5;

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

    // A NaN never equals the stored pair: the observer follows it, and the
    // next real pair is taken again.
    sun_altitude(host, 10, std::nan(""));
    EXPECT_TRUE(std::isnan(o.lat));
    EXPECT_TRUE(std::isnan(o.rho_cos));
    sun_altitude(host, 10, 50);
    EXPECT_EQ(o.lat, 50 * radian);
    EXPECT_DOUBLE_EQ(o.cos_lat, std::cos(50 * radian));
  });
}
