// The worksheet functions of the Moon's phases, apsides, nodes and greatest
// declinations.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "addin/fp_status.hpp"
#include "addin/local_time.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "events/moonapside.hpp"
#include "events/moondeclmax.hpp"
#include "events/moonnode.hpp"
#include "events/moonphase.hpp"
#include "numeric/constants.hpp"

namespace {

// The Earth's equatorial radius in metres, one unit in the last place below
// 6378137, over the sine of the parallax gives the distance.
constexpr double earth_radius_m = 6378136.999999999;

struct cycle_key {
  int32_t k;
  bool operator==(const cycle_key &) const = default;
};

// The cycle numbers for which a function's series still mean something, both
// bounds included. Measured by sweeping every cycle outward from 0 up to the
// first one that fails: the phases while each instant follows the one before
// it (first failures -2,265,479 and 1,872,190); the apsides while the perigee
// lies within 350,000 to 375,000 km and the apogee within 400,000 to
// 410,000 km (first failures -1,929,505 and 1,475,335); the greatest
// declinations while both lie within 16.7 to 29.8 degrees, the obliquity's
// range of 22.0 to 24.5 degrees plus and minus the orbit's greatest
// inclination, 5.3 degrees (first failures -111,630 and 148,530; the linear
// obliquity term of the series runs away beyond). The nodes stay ordered to
// +-4,000,000, past the dates the date functions show; the event-date test of
// lunar_event trims them there.
constexpr closed_range phase_range{-2265000, 1872000};
constexpr closed_range apside_range{-1929000, 1475000};
constexpr closed_range node_range{-3000000, 3000000};
constexpr closed_range decl_range{-111600, 148500};

// What a key selects from a record: the local time of one of its instants, or
// a quantity in the worksheet's unit.
template <class Rec>
struct event_quantity {
  double Rec::*member;
  bool is_time;
  double (*convert)(double);  // for quantities
};

double parallax_to_metres(double p) { return earth_radius_m / std::sin(p); }
double radians_to_degrees(double a) { return a * _degree; }

// The pattern of the four functions: the record of cycle *arg (from the cache
// when *arg is that whole number), the zone, and the field the key selects.
// A cycle number outside the function's range gives the failure value.
template <class Rec, std::size_t N>
void lunar_event(double *result, const double *arg, const char *subfunction, const char *zone,
                 call_cache<cycle_key, Rec> &cache, void (*compute)(int, Rec *), double Rec::*reference,
                 const keyword<event_quantity<Rec>> (&quantities)[N], closed_range range) {
  const double x = *arg;
  const Rec *rec = nullptr;
  if (range.holds(std::trunc(x))) {
    const cycle_key c{static_cast<int32_t>(x)};
    const auto computed = [&] {
      Rec r{};
      compute(c.k, &r);
      return r;
    };
    rec = &cache.lookup(c, computed, x == c.k);
  }
  const call_zone z(zone);
  if (rec == nullptr || z.refused()) {
    *result = _qnan;
    return;
  }
  const event_quantity<Rec> *f = match_word(subfunction, quantities);
  if (f == nullptr) {
    *result = _qnan;
    return;
  }
  const double value = rec->*(f->member);
  *result = number_or_failure(f->is_time ? serial_or_failure(local_serial(value, local_offset(rec->*reference)))
                                         : f->convert(value));
}

call_cache<cycle_key, moonphase_rec> phase_cache;
call_cache<cycle_key, moonapside_rec> apside_cache;
call_cache<cycle_key, moonnode_rec> node_cache;
call_cache<cycle_key, moondeclmax_rec> decl_cache;

using phase_quantity = event_quantity<moonphase_rec>;
constexpr keyword<phase_quantity> phase_quantities[] = {
    {"NE", {&moonphase_rec::new_moon, true, nullptr}},      {"FI", {&moonphase_rec::first_quarter, true, nullptr}},
    {"ER", {&moonphase_rec::first_quarter, true, nullptr}}, {"FU", {&moonphase_rec::full_moon, true, nullptr}},
    {"VO", {&moonphase_rec::full_moon, true, nullptr}},     {"LA", {&moonphase_rec::last_quarter, true, nullptr}},
    {"LE", {&moonphase_rec::last_quarter, true, nullptr}},
};

using apside_quantity = event_quantity<moonapside_rec>;
constexpr keyword<apside_quantity> apside_quantities[] = {
    {"PE", {&moonapside_rec::perigee_parallax, false, parallax_to_metres}},
    {"PT", {&moonapside_rec::perigee_time, true, nullptr}},
    {"PZ", {&moonapside_rec::perigee_time, true, nullptr}},
    {"AP", {&moonapside_rec::apogee_parallax, false, parallax_to_metres}},
    {"AT", {&moonapside_rec::apogee_time, true, nullptr}},
    {"AZ", {&moonapside_rec::apogee_time, true, nullptr}},
};

using node_quantity = event_quantity<moonnode_rec>;
constexpr keyword<node_quantity> node_quantities[] = {
    {"AS", {&moonnode_rec::ascending_time, true, nullptr}},
    {"AU", {&moonnode_rec::ascending_time, true, nullptr}},
    {"DE", {&moonnode_rec::descending_time, true, nullptr}},
    {"AB", {&moonnode_rec::descending_time, true, nullptr}},
};

using decl_quantity = event_quantity<moondeclmax_rec>;
constexpr keyword<decl_quantity> decl_quantities[] = {
    {"NO", {&moondeclmax_rec::north_decl, false, radians_to_degrees}},
    {"NT", {&moondeclmax_rec::north_time, true, nullptr}},
    {"NZ", {&moondeclmax_rec::north_time, true, nullptr}},
    {"SO", {&moondeclmax_rec::south_decl, false, radians_to_degrees}},
    {"SU", {&moondeclmax_rec::south_decl, false, radians_to_degrees}},
    {"S\xDC", {&moondeclmax_rec::south_decl, false, radians_to_degrees}},
    {"ST", {&moondeclmax_rec::south_time, true, nullptr}},
    {"SZ", {&moondeclmax_rec::south_time, true, nullptr}},
};

}  // namespace

extern "C" {

SKYVANE_HOST void EP_moonphase(double *result, const double *lunation, const char *subfunction, const char *zone) {
  begin_worksheet_call();
  lunar_event(result, lunation, subfunction, zone, phase_cache, moonphase, &moonphase_rec::new_moon, phase_quantities,
              phase_range);
}

SKYVANE_HOST void EP_moonapside(double *result, const double *number, const char *subfunction, const char *zone) {
  begin_worksheet_call();
  lunar_event(result, number, subfunction, zone, apside_cache, moonapside, &moonapside_rec::perigee_time,
              apside_quantities, apside_range);
}

SKYVANE_HOST void EP_moonnode(double *result, const double *number, const char *subfunction, const char *zone) {
  begin_worksheet_call();
  lunar_event(result, number, subfunction, zone, node_cache, moonnode, &moonnode_rec::ascending_time, node_quantities,
              node_range);
}

SKYVANE_HOST void EP_moonmaxdecl(double *result, const double *number, const char *subfunction, const char *zone) {
  begin_worksheet_call();
  lunar_event(result, number, subfunction, zone, decl_cache, moondeclmax, &moondeclmax_rec::north_time, decl_quantities,
              decl_range);
}

}  // extern "C"
