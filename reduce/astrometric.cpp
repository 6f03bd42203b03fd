#include "reduce/astrometric.hpp"

#include <cmath>

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "reduce/date_context.hpp"
#include "reduce/light_time_rounds.hpp"
#include "reduce/precession.hpp"
#include "series/position.hpp"

using skyvane::au_light_cy;
using skyvane::light_ms_au;

namespace {

// Bound of the repeated correction; it settles in three or four rounds.
constexpr int max_rounds = 32;

long double geocentric_distance(const double sun[3], const double body[3]) {
  long double s = 0;
  for (int i = 0; i < 3; ++i) {
    const long double d = static_cast<long double>(sun[i]) + body[i];
    s += d * d;
  }
  return std::sqrt(s);
}

// The body at the retarded time t_ret. A theory of the equinox of date gives
// it for the equinox of t_ret; it is carried to the equinox of t, which the
// rest of the reduction assumes (over Neptune's four light hours the
// equinox moves 0.024").
void retarded(int object, bool of_date, bool ecl, double t, double t_ret, double out[3]) {
  position(object, t_ret, out);
  if (!of_date || t_ret == t) return;
  double angles[9], m[9];
  precmat(ecl ? prec_ecl(t_ret, t - t_ret, angles) : prec_equ(t_ret, t - t_ret, angles), m);
  _rotate3(out, m, out);
}

}  // namespace

long double astrometric(const transform_spec *spec, double t, double out[3]) {
  const date_context &c = *fun;
  const int object = spec->object;
  position(object, t, out);
  // The Sun in the theory's frame: ecliptic or equator, of date or of J2000.
  const bool ecl = ((spec->source_frame >> 4) & 0xF) == 0;
  const bool of_date = spec->source_equinox_mode == 0;
  const double *sun = of_date ? (ecl ? c.sun_ecl : c.sun_equ) : (ecl ? c.sun_ecl2000 : c.sun_equ2000);
  long double d = geocentric_distance(sun, out);
  if (!(d > light_ms_au)) return d;
  retarded(object, of_date, ecl, t, static_cast<double>(t - d * au_light_cy), out);
  if (precision != 0 || !skyvane::light_time_repeats()) return d;
  for (int round = 0; round < max_rounds; ++round) {
    const long double next = geocentric_distance(sun, out);
    if (!(std::fabs(next - d) > light_ms_au)) return next;
    d = next;
    retarded(object, of_date, ecl, t, static_cast<double>(t - d * au_light_cy), out);
  }
  return d;
}
