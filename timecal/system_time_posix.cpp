#include <ctime>

#include "numeric/constants.hpp"
#include "timecal/system_time.hpp"

namespace {

// 2000-01-01 12h UTC in seconds since 1970.
constexpr long long kJ2000Unix = 946728000;

}  // namespace

extern "C" {

long double getut(void) {
  const long long s = static_cast<long long>(std::time(nullptr));
  return static_cast<long double>(s - kJ2000Unix) * censec;
}

const char *gettz(void) {
  // Read the zone rules afresh: localtime_r need not look at a changed TZ.
  tzset();
  const time_t now = std::time(nullptr);
  struct tm local {};
  if (localtime_r(&now, &local) == nullptr) {
    tzone = 0.0;
    tname = "UT";
    return tname;
  }
  tzone = static_cast<double>(-static_cast<long double>(local.tm_gmtoff) * censec);
  tname = local.tm_zone != nullptr ? local.tm_zone : "UT";
  return tname;
}
}
