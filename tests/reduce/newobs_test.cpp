#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "reduce/date_context.hpp"

#include <erfa.h>

namespace {

constexpr double deg = std::numbers::pi / 180;
constexpr double kEquatorialAu = 4.2635212465663845e-05;
constexpr double kPolarAu = 4.2492264698956844e-05;

observer_rec observer_at(double lat, double height = 0.0) {
  observer_rec obs{};
  obs.height = height;
  obs.lat = lat;
  newobs(&obs);
  return obs;
}

TEST(NewObs, GeocentricTermsAtEquatorPoleAndMidLatitude) {
  const observer_rec equator = observer_at(0.0);
  EXPECT_EQ(equator.cos_lat, 1.0);
  EXPECT_EQ(equator.sin_lat, 0.0);
  EXPECT_EQ(equator.rho_cos, kEquatorialAu);
  EXPECT_EQ(equator.rho_sin, 0.0);
  EXPECT_EQ(equator.geo_lat, 0.0);

  const observer_rec pole = observer_at(90 * deg);
  EXPECT_NEAR(pole.rho_cos, 0.0, 1e-20);  // a cos u with u = 90 deg, not exactly 0
  EXPECT_NEAR(pole.rho_sin, kPolarAu, 1e-20);
  EXPECT_NEAR(pole.geo_lat, 90 * deg, 1e-15);

  // At 45 deg: rho cos phi' and rho sin phi' to 11 digits, and the geocentric
  // latitude 44.8075768 deg lies nearer the equator (regression values,
  // beside the ERFA comparison below).
  const observer_rec mid = observer_at(45 * deg);
  EXPECT_NEAR(mid.rho_cos, 3.0198229810e-05, 5e-16);
  EXPECT_NEAR(mid.rho_sin, 2.9996071425e-05, 5e-16);
  EXPECT_NEAR(mid.geo_lat / deg, 44.8075768, 5e-8);
}

TEST(NewObs, PalomarOfMeeusExample11a) {
  // Meeus, Astronomical Algorithms, example 11.a: latitude 33 21'22", height
  // 1706 m: rho sin phi' = 0.546861, rho cos phi' = 0.836339 Earth radii.
  const double height_au = 1.706 / 6378.137 * kEquatorialAu;
  const observer_rec palomar = observer_at((33 + 21 / 60.0 + 22 / 3600.0) * deg, height_au);
  EXPECT_NEAR(palomar.rho_sin / kEquatorialAu, 0.546861, 1e-6);
  EXPECT_NEAR(palomar.rho_cos / kEquatorialAu, 0.836339, 1e-6);
}

TEST(NewObs, LongitudeIsNeitherReadNorWritten) {
  observer_rec a{}, b{};
  a.lat = b.lat = 0.7;
  a.lon = 0.3;
  b.lon = std::nan("");
  newobs(&a);
  newobs(&b);
  EXPECT_EQ(a.lon, 0.3);
  EXPECT_TRUE(std::isnan(b.lon));
  EXPECT_EQ(a.rho_cos, b.rho_cos);
  EXPECT_EQ(a.rho_sin, b.rho_sin);
  EXPECT_EQ(a.geo_lat, b.geo_lat);
}

TEST(NewObs, NanLatitudeGivesNanTerms) {
  const observer_rec obs = observer_at(std::nan(""));
  EXPECT_TRUE(std::isnan(obs.rho_cos));
  EXPECT_TRUE(std::isnan(obs.rho_sin));
  EXPECT_TRUE(std::isnan(obs.geo_lat));
}

TEST(NewObs, AgreesWithErfaEllipsoid) {
  // eraGd2gce on the same ellipsoid, in AU, with heights up to 4 km.
  double worst = 0;
  for (double lat = -90; lat <= 90; lat += 7.5)
    for (double h_km : {0.0, 0.5, 4.0}) {
      const double h = h_km / 149597870.7;
      const observer_rec obs = observer_at(lat * deg, h);
      double xyz[3];
      ASSERT_EQ(eraGd2gce(kEquatorialAu, 1 - 0.99664719, 0.0, lat * deg, h, xyz), 0);
      worst = std::fmax(worst, std::fabs(obs.rho_cos - std::hypot(xyz[0], xyz[1])) + std::fabs(obs.rho_sin - xyz[2]));
    }
  EXPECT_LT(worst, 1e-18) << "largest difference " << worst << " AU";
}

TEST(DateContext, OneRecordReachedThroughFun) {
  EXPECT_EQ(fun, &fk5);
  // Callers hand the observer block to newobs in place.
  const observer_rec saved = fun->obs;
  fun->obs.lat = 45 * deg;
  newobs(&fun->obs);
  EXPECT_NEAR(fk5.obs.rho_cos, 3.0198229810e-05, 5e-16);
  fun->obs = saved;
}

}  // namespace
