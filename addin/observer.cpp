#include "addin/observer.hpp"

#include <cmath>

#include "numeric/constants.hpp"
#include "reduce/date_context.hpp"

namespace {

// The observer last stored, degrees.
double cached_lon_deg = 0;
double cached_lat_deg = 0;

}  // namespace

int set_observer(double lon_deg, double lat_deg) {
  if (lon_deg == cached_lon_deg && lat_deg == cached_lat_deg) return 0;
  // Kept quiet: a signalling NaN in the cache would raise FE_INVALID in every
  // later comparison, and the library would report it as its own error.
  cached_lon_deg = std::isnan(lon_deg) ? _qnan : lon_deg;
  cached_lat_deg = std::isnan(lat_deg) ? _qnan : lat_deg;
  fun->obs.lon = lon_deg * _radian;
  fun->obs.lat = lat_deg * _radian;
  newobs(&fun->obs);
  return 1;
}
