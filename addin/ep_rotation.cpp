// EP_rotation: the cartographic quantities of the Sun, a planet, Pluto or the
// Moon at a date read as dynamical time, seen from the centre of the Earth,
// from the Sun or (the Moon) from the observer.
#include <cmath>
#include <cstring>

#include "addin/fp_status.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/truncated_theories.hpp"
#include "addin/worksheet_functions.hpp"
#include "events/rotation.hpp"
#include "events/rotation_model.hpp"
#include "numeric/angles.hpp"
#include "numeric/constants.hpp"
#include "reduce/astrometric.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "series/moon.hpp"

namespace {

// The three records of one computation, by centre.
struct rotation_recs {
  rotation_rec geocentric;
  rotation_rec heliocentric;
  rotation_rec topocentric;
};

struct rotation_key {
  int object;
  double t;
  double lon_deg, lat_deg;
  bool operator==(const rotation_key &) const = default;
};

call_cache<rotation_key, rotation_recs> cache;

enum class centre { geocentric, heliocentric, topocentric };
constexpr keyword<centre> centres[] = {
    {"G", centre::geocentric}, {"H", centre::heliocentric}, {"T", centre::topocentric}};

enum class quantity { lon, cm1, cm2, cm3, lat, graphic_lat, pole_pa, colongitude, terminator };
constexpr keyword<quantity> quantities[] = {
    {"L", quantity::lon},         {"L1", quantity::cm1},         {"L2", quantity::cm2},
    {"L3", quantity::cm3},        {"B", quantity::lat},          {"BE", quantity::graphic_lat},
    {"PO", quantity::pole_pa},    {"CO", quantity::colongitude}, {"LI", quantity::terminator},
    {"TE", quantity::terminator},
};

// rotation() fills the seven doubles of a rotation_rec in field order.
void rotate(const double v[3], const rotation_model &m, rotation_rec &out) {
  double fields[7];
  rotation(v, &m, fields);
  std::memcpy(&out, fields, sizeof out);
}

rotation_recs compute(int object, double t) {
  const truncated_theories truncated;
  newdate(t, fun);
  const date_context &ctx = *fun;
  rotation_recs s{};
  rotation_model m;
  if (object == body::sun) {
    // The Sun's aberrated direction from the Earth. The context's own vector
    // stays geometric: nothing reads it again before the next newdate.
    double g[3] = {ctx.sun_ecl[0], ctx.sun_ecl[1], ctx.sun_ecl[2]};
    rot_sun(t, &m);
    abersun(body::earth, g);
    rotate(g, m, s.geocentric);
    s.topocentric = s.geocentric;
  } else if (object == body::moon) {
    double g[3], topo[3], h[3];
    moonpos(t, g);
    rot_moon(t, &m);
    rotate(g, m, s.geocentric);
    for (int k = 0; k < 3; ++k) {
      topo[k] = g[k] - ctx.obs_ecl[k];
      h[k] = g[k] - ctx.sun_ecl[k];
    }
    rotate(topo, m, s.topocentric);
    abersun(body::moon, h);
    rotate(h, m, s.heliocentric);
  } else {
    // The body at the instant its light left it, the Earth at t; Pluto's
    // J2000 vector is taken as it stands.
    double p[3], g[3];
    const double d = static_cast<double>(astrometric(&shared_spec, t, p));
    orientation(object, t - d * skyvane::au_light_cy, &m);
    for (int k = 0; k < 3; ++k) g[k] = p[k] + ctx.sun_ecl[k];
    rotate(g, m, s.geocentric);
    abersun(object, p);
    rotate(p, m, s.heliocentric);
    s.topocentric = s.geocentric;
  }
  return s;
}

double reduced(double a) { return static_cast<double>(rd2dg2(a)); }
double remainder_deg(double a_deg) { return std::remainder(a_deg, 360.0); }

double select(int object, const rotation_recs &s, const char *centre_text, const char *subfunction) {
  const centre *c = match_letter(centre_text, centres);
  const quantity *q = match_word(subfunction, quantities);
  if (c == nullptr || q == nullptr) return _qnan;
  const rotation_rec &r = *c == centre::geocentric     ? s.geocentric
                          : *c == centre::heliocentric ? s.heliocentric
                                                       : s.topocentric;
  const double sub_solar_lon = s.heliocentric.body_lon;
  switch (*q) {
    case quantity::lon: return object == body::moon ? remainder_deg(r.body_lon * _degree) : reduced(r.body_lon);
    case quantity::cm1: return reduced(r.cm1);
    case quantity::cm2: return reduced(r.cm2);
    case quantity::cm3: return reduced(r.cm3);
    case quantity::lat: return remainder_deg(r.body_lat * _degree);
    case quantity::graphic_lat: return remainder_deg(r.graphic_lat * _degree);
    case quantity::pole_pa: return object == body::sun ? remainder_deg(r.pole_pa * _degree) : reduced(r.pole_pa);
    case quantity::colongitude: return remainder_deg(90 - sub_solar_lon * _degree);
    case quantity::terminator: {
      // The terminator on the hemisphere centred on longitude 0.
      const double sin_l = std::sin(sub_solar_lon);
      const double side = sin_l > 0 ? 1 : sin_l < 0 ? -1 : 0;
      return -remainder_deg(std::asin(side * std::cos(sub_solar_lon)) * _degree);
    }
  }
  return _qnan;
}

}  // namespace

extern "C" SKYVANE_HOST void EP_rotation(double *result, const double *date, const char *object_text,
                                         const char *centre_text, const char *subfunction, const double *longitude,
                                         const double *latitude) {
  begin_worksheet_call();
  const double t = t_of_serial(*date);
  const int object = parse_object(object_text);
  const centre *seen_from = match_letter(centre_text, centres);
  if (object < 0 || (seen_from != nullptr && *seen_from == centre::topocentric && !latitude_valid(*latitude))) {
    *result = _qnan;
    return;
  }
  set_observer(*longitude, *latitude);
  if (object < body::sun) {  // the Earth and the two barycentres have no rotation model
    *result = _qnan;
    return;
  }
  const rotation_key key{object, t, *longitude, *latitude};
  const rotation_recs &s = cache.lookup(key, [&] { return compute(object, t); });
  *result = number_or_failure(select(object, s, centre_text, subfunction));
}
