// EP_physical: one quantity of the ephemeris for physical observations of the
// Sun, a planet, Pluto or the Moon at a date read as dynamical time.
#include <cmath>

#include "addin/fp_status.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/truncated_theories.hpp"
#include "addin/worksheet_functions.hpp"
#include "events/physical.hpp"
#include "numeric/angles.hpp"
#include "numeric/constants.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "series/moon.hpp"
#include "series/position.hpp"

namespace {

// The Moon's magnitude, the same at every date.
constexpr double moon_magnitude = -12.55;

enum class quantity { defect, elong, mag, light_time, phase, phase_angle, parallax, limb_pa, polar_semi, semi };
constexpr keyword<quantity> quantities[] = {
    {"DE", quantity::defect},     {"BE", quantity::defect},  {"Q", quantity::defect},      {"EL", quantity::elong},
    {"MA", quantity::mag},        {"HE", quantity::mag},     {"LI", quantity::light_time}, {"LT", quantity::light_time},
    {"LZ", quantity::light_time}, {"K", quantity::phase},    {"PH", quantity::phase},      {"I", quantity::phase_angle},
    {"PA", quantity::parallax},   {"PO", quantity::limb_pa}, {"PR", quantity::polar_semi}, {"RA", quantity::semi},
};

struct physical_key {
  int object;
  double t;
  bool operator==(const physical_key &) const = default;
};

call_cache<physical_key, physical_rec> cache;

long double arcsin(long double x) { return std::atan2(x, std::sqrt(1 - x * x)); }

// The Sun seen from the Earth: a full disk at the distance of the context.
void sun_ephemeris(physical_rec &p) {
  magnitude(&p);
  p.limb_pa = p.elong = p.defect = p.phase_angle = 0;
  p.phase = 1;
  const long double r = fun->sun_sph[0];
  p.delta = static_cast<double>(r);
  p.parallax = static_cast<double>(arcsin(shape[0][0] / r));
  p.semi = p.polar_semi = static_cast<double>(arcsin(shape[body::sun][0] / r));
}

physical_rec compute(int object, double t) {
  const truncated_theories truncated;
  newdate(t, fun);
  physical_rec p{};
  p.object = object;
  if (object == body::sun) {
    sun_ephemeris(p);
  } else if (object == body::moon) {
    moonpos(t, p.helio);
    for (int k = 0; k < 3; ++k) p.helio[k] -= fun->sun_ecl[k];
    physical(&p);
    p.mag = moon_magnitude;
  } else {
    // Heliocentric, geometric, at the date itself; Pluto's J2000 vector is
    // taken as it stands.
    position(object, t, p.helio);
    physical(&p);
  }
  return p;
}

double select(const physical_rec &p, const char *subfunction) {
  const quantity *q = match_word(subfunction, quantities);
  if (q == nullptr) return _qnan;
  switch (*q) {
    case quantity::defect: return p.defect * _degree;
    case quantity::elong: return p.limb_pa >= 0 ? p.elong * _degree : -(p.elong * _degree);
    case quantity::mag: return p.mag;
    case quantity::light_time: return p.delta * skyvane::au_light_s;
    case quantity::phase: return p.phase;
    case quantity::phase_angle: return p.phase_angle * _degree;
    case quantity::parallax: return p.parallax * _degree;
    case quantity::limb_pa: return static_cast<double>(rd2dg2(p.limb_pa));
    case quantity::polar_semi: return p.polar_semi * _degree;
    case quantity::semi: return p.semi * _degree;
  }
  return _qnan;
}

}  // namespace

extern "C" SKYVANE_HOST void EP_physical(double *result, const double *date, const char *object_text,
                                         const char *subfunction) {
  begin_worksheet_call();
  const double t = t_of_serial(*date);
  const int object = parse_object(object_text);
  if (object < body::sun) {  // no object, the Earth and the two barycentres
    *result = _qnan;
    return;
  }
  const physical_key key{object, t};
  *result = number_or_failure(select(cache.lookup(key, [&] { return compute(object, t); }), subfunction));
}
