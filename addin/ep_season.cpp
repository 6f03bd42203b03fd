// The season worksheet function.
#include "addin/fp_status.hpp"
#include "addin/local_time.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "events/season.hpp"
#include "numeric/constants.hpp"

namespace {

struct season_key {
  double year;
  bool operator==(const season_key &) const = default;
};

call_cache<season_key, season_rec> cache;

// The years whose four events the search finds, each in its own year and in
// their order. Measured by sweeping every whole year
// outward from 2000 to the first that fails: -38819 (the Sun theory's
// longitudes have drifted so far that the seasons come out a few weeks long)
// and 36975 (the December solstice is not found); the range stops short of
// both.
constexpr closed_range years{-38000, 36000};

constexpr keyword<double season_rec::*> quantities[] = {
    {"SP", &season_rec::march_equinox},     {"FR", &season_rec::march_equinox},
    {"SU", &season_rec::june_solstice},     {"SO", &season_rec::june_solstice},
    {"AU", &season_rec::september_equinox}, {"HE", &season_rec::september_equinox},
    {"WI", &season_rec::december_solstice},
};

}  // namespace

extern "C" {

SKYVANE_HOST void EP_season(double *result, const double *year, const char *subfunction, const char *zone) {
  begin_worksheet_call();
  const season_key key{*year};
  const season_rec *rec = nullptr;
  if (years.holds(key.year)) {
    rec = &cache.lookup(key, [&] {
      season_rec s;
      season(key.year - 2000.0, &s);
      return s;
    });
  }
  const call_zone z(zone);
  double season_rec::*const *event = match_word(subfunction, quantities);
  if (rec == nullptr || event == nullptr || z.refused()) {
    *result = _qnan;
    return;
  }
  *result = serial_or_failure(local_serial(rec->**event, local_offset(rec->june_solstice)));
}

}  // extern "C"
