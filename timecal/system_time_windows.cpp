// The system clock and local zone through the Windows C runtime, whose
// broken-down time has no offset or zone-name field: the offset is the
// difference between local time read back as UTC and the instant itself, and
// the name is the runtime's standard or daylight name, chosen by the
// daylight flag of the same broken-down time.
#include <ctime>

#include "numeric/constants.hpp"
#include "timecal/system_time.hpp"

namespace {

// 2000-01-01 12h UTC in seconds since 1970.
constexpr long long kJ2000Unix = 946728000;

}  // namespace

extern "C" {

long double getut(void) {
  // The 64-bit clock: no wrap in 2038 or 2106.
  const long long s = static_cast<long long>(_time64(nullptr));
  return static_cast<long double>(s - kJ2000Unix) * censec;
}

const char *gettz(void) {
  // Read the zone rules afresh (TZ, else the system's zone settings).
  _tzset();
  const __time64_t now = _time64(nullptr);
  struct tm local {};
  if (_localtime64_s(&local, &now) != 0) {
    tzone = 0.0;
    tname = "UT";
    return tname;
  }
  // Seconds east of Greenwich now, daylight saving included.
  struct tm as_utc = local;
  const __time64_t local_as_utc = _mkgmtime64(&as_utc);
  if (local_as_utc == -1) {
    tzone = 0.0;
    tname = "UT";
    return tname;
  }
  const long long east = static_cast<long long>(local_as_utc - now);
  tzone = static_cast<double>(-static_cast<long double>(east) * censec);
  const char *name = _tzname[local.tm_isdst > 0 ? 1 : 0];
  tname = name != nullptr ? name : "UT";
  return tname;
}
}
