// The rise and set worksheet function.
#include <cmath>
#include <cstring>

#include "addin/fp_status.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/truncated_theories.hpp"
#include "addin/worksheet_functions.hpp"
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

constexpr int geocentric_equatorial_apparent = 0x112;
constexpr int equinox_of_date = 0;

// Event altitudes (rad): the Sun's upper limb (16' semidiameter), the Moon's
// centre at 0.7275 of its horizontal parallax (Earth radius in AU times
// 0.7275, over the distance), and the three twilights without refraction.
constexpr double sun_h0 = -0.0046542;
constexpr double moon_parallax_au = 3.10171e-05;
constexpr double twilight_h0[3] = {-0.1047198, -0.2094395, -0.3141593};  // -6, -12, -18 deg

struct visible_key {
  int object;
  double t;
  double tzone;
  double deltat;
  double lon_deg;
  double lat_deg;
  bool operator==(const visible_key &) const = default;
};

struct visible_rec {
  riset_rec body;
  riset_rec twilight[3];  // civil, nautical, astronomical
};

call_cache<visible_key, visible_rec> cache;

visible_rec compute(int object, double t) {
  const truncated_theories truncated;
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
    if (object != body::sun) {
      position(object, tj, v);
      distance = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    }
    transform(&shared_spec, v, v);
    double sph[3];
    spheric(v, sph);
    w.row[2] = {fun->lst, sph[1], sph[2]};
  }

  visible_rec e{};
  double h0 = 0;
  if (object == body::sun) {
    h0 = sun_h0;
    for (int i = 0; i < 3; ++i) {
      e.twilight[i].h0 = twilight_h0[i];
      riset(&w, &e.twilight[i]);
    }
  } else if (object == body::moon) {
    h0 = moon_parallax_au / distance;
  }
  e.body.h0 = static_cast<double>(h0 + refrac(0));
  riset(&w, &e.body);
  return e;
}

enum class quantity { rise, transit, set, altitude, twilight_begins, twilight_ends };

// A quantity and, for the twilight ones, which twilight.
struct selection {
  quantity q;
  int twilight;  // 0 civil, 1 nautical, 2 astronomical
};

constexpr keyword<selection> quantities[] = {
    {"RI", {quantity::rise, 0}},
    {"AU", {quantity::rise, 0}},
    {"TR", {quantity::transit, 0}},
    {"DU", {quantity::transit, 0}},
    {"SE", {quantity::set, 0}},
    {"UN", {quantity::set, 0}},
    {"CU", {quantity::altitude, 0}},
    {"KU", {quantity::altitude, 0}},
    {"CB", {quantity::twilight_begins, 0}},
    {"BB", {quantity::twilight_begins, 0}},
    {"CE", {quantity::twilight_ends, 0}},
    {"BE", {quantity::twilight_ends, 0}},
    {"NB", {quantity::twilight_begins, 1}},
    {"NE", {quantity::twilight_ends, 1}},
    {"AB", {quantity::twilight_begins, 2}},
    {"AE", {quantity::twilight_ends, 2}},
};

double select(const visible_rec &e, int object, const char *subfunction) {
  const selection *s = match_word(subfunction, quantities);
  if (s == nullptr) return _qnan;
  switch (s->q) {
    case quantity::rise: return clip_event_time(e.body.rise);
    case quantity::transit: return clip_event_time(e.body.transit);
    case quantity::set: return clip_event_time(e.body.set);
    case quantity::altitude: return number_or_failure(e.body.transit_alt * _degree);
    case quantity::twilight_begins: return object == body::sun ? clip_event_time(e.twilight[s->twilight].rise) : _qnan;
    case quantity::twilight_ends: return object == body::sun ? clip_event_time(e.twilight[s->twilight].set) : _qnan;
  }
  return _qnan;
}

}  // namespace

extern "C" {

SKYVANE_HOST void EP_visible(double *result, const double *date, const char *object, const char *subfunction,
                             const char *zone, const double *longitude, const double *latitude) {
  begin_worksheet_call();
  const call_zone z(zone);
  if (z.refused()) {
    *result = _qnan;
    return;
  }
  const double t = t_of_serial(*date);
  const int obj = parse_object(object);
  // The Earth seen from its own centre has no direction; a latitude beyond
  // the poles has no observer.
  if (obj == -1 || obj == body::earth || !latitude_valid(*latitude)) {
    *result = _qnan;
    return;
  }
  set_observer(*longitude, *latitude);
  const visible_key key{obj, t, tzone, deltat, *longitude, *latitude};
  *result = select(cache.lookup(key, [&] { return compute(obj, t); }), obj, subfunction);
}

}  // extern "C"
