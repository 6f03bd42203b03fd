// EP_position: the place of a body in the centre, plane, kind and equinox the
// user names, one quantity of it chosen by the subfunction letter.
#include <cmath>

#include "addin/fp_status.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "numeric/angles.hpp"
#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "reduce/astrometric.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "reduce/transform.hpp"
#include "series/position.hpp"
#include "timecal/timescales.hpp"
#include "timecal/tscan.hpp"

namespace {

// An epoch this close to the date is the equinox of the date for a mean place.
constexpr double same_equinox = 1e-10;
// B1950.0 in Julian centuries, as the date scanner gives it for "B1950".
constexpr double b1950 = -0.5000020955402403;

constexpr keyword<int> centres[] = {{"B", 0x300}, {"G", 0x100}, {"H", 0x000}, {"T", 0x200}};
constexpr int centre_bits = 0x300, topocentric_bits = 0x200;
constexpr int plane_bits = 0x30, horizontal_bits = 0x20;

// Topocentric and horizontal places are taken from the observer.
bool uses_observer(int frame) {
  return (frame & centre_bits) == topocentric_bits || (frame & plane_bits) == horizontal_bits;
}

constexpr keyword<int> planes[] = {{"EK", 0x00}, {"EC", 0x00},    {"EQ", 0x10},
                                   {"AE", 0x10}, {"\xC4Q", 0x10}, {"HO", 0x20}};
constexpr keyword<int> types[] = {{"M", 0}, {"T", 1}, {"W", 1}, {"A", 2}, {"S", 2}};

enum class quantity { dist, r, lon, lat, x, y, z };
constexpr keyword<quantity> quantities[] = {
    {"G", quantity::dist}, {"T", quantity::dist}, {"W", quantity::dist}, {"R", quantity::r}, {"L", quantity::lon},
    {"B", quantity::lat},  {"X", quantity::x},    {"Y", quantity::y},    {"Z", quantity::z},
};

// The result record of one computation.
struct position_rec {
  double dist;     // AU, the distance the light-time step found
  double x, y, z;  // AU, requested frame and equinox
  double r;        // AU, from the requested centre
  double lon;      // rad: longitude, right ascension or azimuth
  double lat;      // rad: latitude, declination or altitude
};

// Inputs of the last computation. The Delta T setting belongs to them: it
// moves sidereal time, so topocentric and horizontal places depend on it.
struct position_key {
  int object;
  int frame;
  double equinox;
  int equinox_mode;
  double t;
  double lon_deg, lat_deg;
  double delta_t_setting;
  bool operator==(const position_key &) const = default;
};

call_cache<position_key, position_rec> cache;

double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The equinox named by text: "D..." the date t itself (of_date), else a date
// text that the scanner must consume entirely. False when the text names none
// (an empty or blank text included).
bool parse_equinox(const char *text, double t, double &equinox, bool &of_date) {
  of_date = key_letter(text) == 'D';
  if (of_date) {
    equinox = t;
    return true;
  }
  double e = _qnan;
  const char *rest = _tscan(&e, text);
  if (*rest != '\0' || std::isnan(e)) return false;
  equinox = e;
  return true;
}

// A true or apparent place of a named epoch lies in that epoch's mean frame,
// however near the epoch is to the date; only the equinox of the date keeps
// the nutation. For a mean place the two are the same frame.
int equinox_mode(double e, double t, bool of_date, int type) {
  if (of_date || (type == 0 && std::fabs(e - t) < same_equinox)) return 0;
  if (e == 0) return 1;
  if (e == b1950) return 2;
  return 3;
}

position_rec compute(int object, int frame, double t) {
  transform_spec &spec = shared_spec;
  newdate(t, fun);
  position_rec rec{};
  double v[3] = {0, 0, 0};
  const int type = frame & 0xF, centre = (frame >> 8) & 0xF;
  switch (object) {
    case body::earth:  // the origin of their frame
    case body::barycentre:
    case body::sun: break;
    case body::earth_moon:  // one light-time step
    case body::moon:
      position(object, t, v);
      rec.dist = length(v);
      if (type != 0) position(object, t - rec.dist * skyvane::au_light_cy, v);
      break;
    default:
      if (centre == 0) {
        position(object, t, v);
        rec.dist = length(v);
      } else {
        rec.dist = static_cast<double>(astrometric(&spec, t, v));
      }
      break;
  }
  transform(&spec, v, v);
  // A body at the requested centre may come out as signed zeros (the
  // horizon's rotation); adding +0 makes them +0, so that its longitude and
  // latitude read 0 and not 180 or 360 degrees.
  for (double &c : v) c += 0.0;
  double s[3];
  spheric(v, s);
  rec.x = v[0], rec.y = v[1], rec.z = v[2];
  rec.r = s[0], rec.lon = s[1], rec.lat = s[2];
  if (object <= body::sun) rec.dist = rec.r;
  return rec;
}

double select(const position_rec &rec, const char *subfunction) {
  const quantity *q = match_letter(subfunction, quantities);
  if (q == nullptr) return _qnan;
  switch (*q) {
    case quantity::dist: return rec.dist;
    case quantity::r: return rec.r;
    case quantity::lon: return static_cast<double>(rd2dg2(rec.lon));
    case quantity::lat: return std::remainder(rec.lat * _degree, 360.0);
    case quantity::x: return rec.x;
    case quantity::y: return rec.y;
    case quantity::z: return rec.z;
  }
  return _qnan;
}

}  // namespace

extern "C" SKYVANE_HOST void EP_position(double *result, const double *date, const char *object_text,
                                         const char *subfunction, const char *centre, const char *plane,
                                         const char *type, const char *equinox_text, const double *lon,
                                         const double *lat) {
  begin_worksheet_call();
  const double t = t_of_serial(*date);
  const int object = parse_object(object_text);
  const int *c = match_letter(centre, centres);
  const int *p = match_word(plane, planes);
  const int *k = match_letter(type, types);
  double equinox = 0;
  bool of_date = false;
  if (object < 0 || c == nullptr || p == nullptr || k == nullptr || !parse_equinox(equinox_text, t, equinox, of_date)) {
    *result = _qnan;
    return;
  }
  const int frame = *c | *p | *k;
  if (uses_observer(frame) && !latitude_valid(*lat)) {
    *result = _qnan;
    return;
  }
  set_observer(*lon, *lat);

  const int mode = equinox_mode(equinox, t, of_date, *k);
  const position_key key{object, frame, equinox, mode, t, *lon, *lat, deltat};
  const position_rec &rec = cache.lookup(key, [&] {
    shared_spec.target_frame = frame;
    shared_spec.target_equinox = equinox;
    shared_spec.target_equinox_mode = mode;
    return compute(object, frame, t);
  });
  *result = number_or_failure(select(rec, subfunction));
}
