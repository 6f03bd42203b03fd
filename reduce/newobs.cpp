/*
 * Turns an observer's geodetic latitude and height into geocentric terms by way of the reduced
 * latitude. Call it before newdate, which reads rho_cos and rho_sin, and again whenever lat or
 * height changes.
 */
#include <cmath>

#include "reduce/date_context.hpp"

namespace {

// IAU 1976 reference ellipsoid.
constexpr double kAxisRatio = 0.99664719;                 // polar / equatorial radius, 1 - f
constexpr double kEquatorialAu = 4.2635212465663845e-05;  // 6378.137 km
constexpr double kPolarAu = 4.2492264698956844e-05;       // kEquatorialAu * kAxisRatio

}  // namespace

extern "C" void newobs(observer_rec *obs) {
  const long double lat = obs->lat, height = obs->height;
  const long double cos_lat = std::cos(lat), sin_lat = std::sin(lat);
  const long double u = std::atan2(kAxisRatio * sin_lat, cos_lat);  // reduced latitude
  // The surface point follows the reduced latitude, but height is added along the geodetic
  // vertical.
  const long double rho_cos = kEquatorialAu * std::cos(u) + height * cos_lat;
  const long double rho_sin = kPolarAu * std::sin(u) + height * sin_lat;
  obs->cos_lat = static_cast<double>(cos_lat);
  obs->sin_lat = static_cast<double>(sin_lat);
  obs->geo_lat = static_cast<double>(std::atan2(rho_sin, rho_cos));
  obs->rho_cos = static_cast<double>(rho_cos);
  obs->rho_sin = static_cast<double>(rho_sin);
}
