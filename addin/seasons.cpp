// The season worksheet function.
#include <cmath>

#include "addin/fp_status.hpp"
#include "addin/local_time.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "events/season.hpp"
#include "numeric/constants.hpp"

namespace {

struct Year {
  double year;
  bool operator==(const Year &) const = default;
};

call_cache<Year, season_rec> cache;

// The years whose four events the search finds, each in its own year and in
// their order (both bounds included). Measured by sweeping every whole year
// outward from 2000 to the first that fails: -38819 (the Sun theory's
// longitudes have drifted so far that the seasons come out a few weeks long)
// and 36975 (the December solstice is not found); the range stops short of
// both.
constexpr double first_year = -38000;
constexpr double last_year = 36000;

bool year_in_range(double year) { return std::isgreaterequal(year, first_year) && std::islessequal(year, last_year); }

constexpr keyword<double season_rec::*> events[] = {
    {"SP", &season_rec::march_equinox},     {"FR", &season_rec::march_equinox},
    {"SU", &season_rec::june_solstice},     {"SO", &season_rec::june_solstice},
    {"AU", &season_rec::september_equinox}, {"HE", &season_rec::september_equinox},
    {"WI", &season_rec::december_solstice},
};

}  // namespace

extern "C" {

// The local time of the March equinox ("SP"/"FR"), June solstice ("SU"/"SO"),
// September equinox ("AU"/"HE") or December solstice ("WI") of a year, as a
// host serial day number in the zone of the zone text (the year is not
// rounded). A year outside -38000 to 36000 (or not a number) gives NaN.
//   Accuracy: the Sun theory at the level in force and the 5-second stop of
//   the search; vs Meeus' example 27.a: 30 s.
// Source: J. Meeus, Astronomical Algorithms, 2nd ed., chapter 27.
SKYVANE_HOST void EP_season(double *result, const double *year, const char *subfunction, const char *zone) {
  begin_worksheet_call();
  const Year key{*year};
  season_rec fresh;
  const season_rec *rec = nullptr;
  if (year_in_range(key.year)) {
    rec = cache.find(key);
    if (rec == nullptr) {
      season(key.year - 2000.0, &fresh);
      cache.store(key, fresh);
      rec = &fresh;
    }
  }
  const call_zone z(zone);
  double season_rec::*const *event = match_word(subfunction, events);
  if (rec == nullptr || event == nullptr || z.refused()) {
    *result = _qnan;
    return;
  }
  const double serial = local_serial(rec->**event, local_offset(rec->june_solstice));
  *result = serial_in_range(serial) ? serial : _qnan;
}

}  // extern "C"
