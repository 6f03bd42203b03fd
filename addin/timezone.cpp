#include "addin/timezone.hpp"

#include <cmath>
#include <cstring>
#include <ctime>

#include "addin/failure.hpp"
#include "addin/host_interface.hpp"
#include "addin/keyword.hpp"
#include "numeric/constants.hpp"
#include "timecal/number_text.hpp"
#include "timecal/system_time.hpp"
#include "timecal/timescales.hpp"

namespace {

// Centuries per hour: the double nearest 1/876600 (24 hours a day, 36525
// days a Julian century), applied by multiplication.
constexpr double hours_to_centuries = 1.0 / 876600;
static_assert(hours_to_centuries == 1.1407711613050422e-06);

// The Delta T override of the "TD" zone: so small that universal time equals
// dynamical time, yet not 0 (which selects the model).
constexpr double dynamical_time_override = 1e-300;

constexpr int max_name_chars = 8;

// The widest zone offset accepted either way, in hours: the zones in use
// reach 14 h east (Kiribati's Line Islands) and 12 h west.
constexpr double max_zone_hours = 14;

// The zone of the last start-up. Its name is copied out of the runtime's
// storage; before the first start-up it is the library's initial zone.
char init_tname[host_text_size] = "UT";
double init_tzone = 0;
// The runtime's standard offset at the last start-up, centuries west.
double system_tzone = 0;

// The name of a numeric zone text: at most 8 characters, always terminated.
char zone_name[16];

void set_zone_name(const char *text) {
  std::strncpy(zone_name, text, max_name_chars);
  zone_name[max_name_chars] = 0;
  tname = zone_name;
}

}  // namespace

void keep_startup_zone(const char *name) {
  if (name != nullptr) {
    std::strncpy(init_tname, name, sizeof init_tname - 1);
    init_tname[sizeof init_tname - 1] = 0;
    tname = init_tname;
  }
  // glibc declares timezone as long: seconds west of UTC, standard time.
  const long standard_west = ::timezone;
  system_tzone = static_cast<double>(standard_west) * censec;
  init_tzone = tzone;
}

namespace {

// Sets tzone, tname and deltat from a zone text (as parse_timezone); false
// when its hour value is refused.
bool apply_zone(const char *text) {
  tzone = 0;
  deltat = 0;
  switch (key_letter(text)) {
    case 'A':
      tname = init_tname;
      tzone = init_tzone;
      return true;
    case 'K':
    case 'N':
    case 'U': tname = "UT"; return true;
    case 'S':
      tname = ::tzname[0];
      tzone = system_tzone;
      return true;
    case 'T':
      tname = "TD";
      deltat = dynamical_time_override;
      return true;
    default: break;
  }
  const char *end = nullptr;
  const double hours = read_number(text, &end);
  if (!(std::fabs(hours) <= max_zone_hours)) {
    tname = failure_text;
    return false;
  }
  set_zone_name(end);
  if (hours != 0) tzone = hours * hours_to_centuries;
  return true;
}

}  // namespace

int parse_timezone(const char *text) {
  const double before = tzone;
  apply_zone(text);
  return tzone != before;
}

call_zone::call_zone(const char *text) : refused_(!apply_zone(text)) {}

call_zone::~call_zone() {
  tzone = init_tzone;
  tname = init_tname;
  deltat = 0;
}
