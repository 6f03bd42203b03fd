// The rise and set worksheet function.
#include <cmath>
#include <cstring>

#include "addin/fp_status.hpp"
#include "addin/machinery.hpp"
#include "events/riset.hpp"
#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "reduce/refraction.hpp"
#include "reduce/transform.hpp"
#include "series/position.hpp"
#include "timecal/system_time.hpp"
#include "timecal/timescales.hpp"

namespace {

constexpr int earth = 0;
constexpr int sun = 3;
constexpr int moon = 12;
constexpr int geocentric_equatorial_apparent = 0x112;
constexpr int equinox_of_date = 0;

// Event altitudes (rad): the Sun's upper limb (16' semidiameter), the Moon's
// centre at 0.7275 of its horizontal parallax (Earth radius in AU times
// 0.7275, over the distance), and the three twilights without refraction.
constexpr double sun_h0 = -0.0046542;
constexpr double moon_parallax_au = 3.10171e-05;
constexpr double twilight_h0[3] = {-0.1047198, -0.2094395, -0.3141593};  // -6, -12, -18 deg

struct Inputs {
  int object;
  double t;
  double tzone;
  double deltat;
  double lon_deg;
  double lat_deg;
  bool operator==(const Inputs &) const = default;
};

struct Events {
  riset_rec body;
  riset_rec twilight[3];  // civil, nautical, astronomical
};

call_cache<Inputs, Events> cache;

// The truncated theories for one computation; the full level on every way out.
struct TruncatedTheories {
  TruncatedTheories() { precision = 1; }
  ~TruncatedTheories() { precision = 0; }
  TruncatedTheories(const TruncatedTheories &) = delete;
  TruncatedTheories &operator=(const TruncatedTheories &) = delete;
};

Events compute(int object, double t) {
  TruncatedTheories level;
  shared_spec.target_frame = geocentric_equatorial_apparent;
  shared_spec.target_equinox_mode = equinox_of_date;

  // Places at 0h of the day before, of and after the local day: the day
  // whose first midnight is not earlier than one second before t.
  const double t0 = static_cast<double>(daybeg(t - censec));
  riset_window w{};
  double distance = 0;
  for (int j = 0; j < 3; ++j) {
    const double tj = t0 + j * cenday;
    newdate(tj, fun);
    std::memmove(&w.row[0], &w.row[1], 2 * sizeof(riset_row));
    double v[3] = {0, 0, 0};  // the Sun is the origin of its source frame
    if (object != sun) {
      position(object, tj, v);
      distance = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    }
    transform(&shared_spec, v, v);
    double sph[3];
    spheric(v, sph);
    w.row[2] = {fun->lst, sph[1], sph[2]};
  }

  Events e{};
  double h0 = 0;
  if (object == sun) {
    h0 = sun_h0;
    for (int i = 0; i < 3; ++i) {
      e.twilight[i].h0 = twilight_h0[i];
      riset(&w, &e.twilight[i]);
    }
  } else if (object == moon) {
    h0 = moon_parallax_au / distance;
  }
  e.body.h0 = static_cast<double>(h0 + refrac(0));
  riset(&w, &e.body);
  return e;
}

enum class Pick { rise, transit, set, altitude, twilight_begins, twilight_ends };

struct Choice {
  Pick pick;
  int twilight;  // 0 civil, 1 nautical, 2 astronomical
};

constexpr keyword<Choice> choices[] = {
    {"RI", {Pick::rise, 0}},
    {"AU", {Pick::rise, 0}},
    {"TR", {Pick::transit, 0}},
    {"DU", {Pick::transit, 0}},
    {"SE", {Pick::set, 0}},
    {"UN", {Pick::set, 0}},
    {"CU", {Pick::altitude, 0}},
    {"KU", {Pick::altitude, 0}},
    {"CB", {Pick::twilight_begins, 0}},
    {"BB", {Pick::twilight_begins, 0}},
    {"CE", {Pick::twilight_ends, 0}},
    {"BE", {Pick::twilight_ends, 0}},
    {"NB", {Pick::twilight_begins, 1}},
    {"NE", {Pick::twilight_ends, 1}},
    {"AB", {Pick::twilight_begins, 2}},
    {"AE", {Pick::twilight_ends, 2}},
};

double select(const Events &e, int object, const char *subfunction) {
  const Choice *c = match_word(subfunction, choices);
  if (c == nullptr) return _qnan;
  switch (c->pick) {
    case Pick::rise: return clip_event_time(e.body.rise);
    case Pick::transit: return clip_event_time(e.body.transit);
    case Pick::set: return clip_event_time(e.body.set);
    case Pick::altitude: return number_or_failure(e.body.transit_alt * _degree);
    case Pick::twilight_begins: return object == sun ? clip_event_time(e.twilight[c->twilight].rise) : _qnan;
    case Pick::twilight_ends: return object == sun ? clip_event_time(e.twilight[c->twilight].set) : _qnan;
  }
  return _qnan;
}

}  // namespace

extern "C" {

// Rise, transit, set, the altitude at transit, or the Sun's twilights for
// the local day of date, as a fraction of that day (+infinity when the event
// does not occur that day) or in degrees.
//   date: host serial day number on the local clock of the zone; object,
//   subfunction, zone: texts; longitude (degrees, positive west), latitude
//   (degrees, -90 to 90). A time after 0h gives the next day's events. The
//   Earth, an unknown object and a latitude beyond the poles or NaN give NaN.
//   Places from the truncated theories at 0h of three consecutive days,
//   interpolated; vs the instants at which ERFA's places (eraEpv00 and
//   eraMoon98 through eraAtco13) reach the same altitudes, at 42 N, 0 and
//   34 S: Sun 0.1 s, Moon 5 s.
// Source: J. Meeus, Astronomical Algorithms, 2nd ed., chapter 15.
SKYVANE_HOST void EP_visible(double *result, const double *date, const char *object, const char *subfunction,
                             const char *zone, const double *longitude, const double *latitude) {
  begin_worksheet_call();
  const call_zone z(zone);
  if (z.refused()) {
    *result = _qnan;
    return;
  }
  const double t = (*date - 36526.5) * 2.7378507871321012e-05;
  const int obj = parse_object(object);
  // The Earth seen from its own centre has no direction; a latitude beyond
  // the poles has no observer.
  if (obj == -1 || obj == earth || !latitude_valid(*latitude)) {
    *result = _qnan;
    return;
  }
  set_observer(*longitude, *latitude);
  const Inputs in{obj, t, tzone, deltat, *longitude, *latitude};
  if (const Events *cached = cache.find(in)) {
    *result = select(*cached, obj, subfunction);
    return;
  }
  const Events fresh = compute(obj, t);
  cache.store(in, fresh);
  *result = select(fresh, obj, subfunction);
}

}  // extern "C"
