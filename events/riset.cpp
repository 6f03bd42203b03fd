#include "events/riset.hpp"

#include <cmath>

#include "numeric/angles.hpp"
#include "numeric/constants.hpp"
#include "numeric/interpolate.hpp"
#include "reduce/date_context.hpp"
#include "timecal/system_time.hpp"

namespace {

// The Earth's sidereal rotation, 360.985647 degrees per day, in radians per
// Julian century and per day.
constexpr double sidereal_rad_per_cen = 230121.6751;
constexpr double sidereal_rad_per_day = 6.300388093;

// A refinement stops once its correction is below this (days, 8.64 s).
constexpr double settled_day = 0.0001;
// Newton's method settles in two or three passes; a grazing body that has not
// settled after this many is reported as not crossing h0.
constexpr int max_passes = 20;
// A value of m beyond this has run away from the day; it stays as it is.
constexpr double runaway_day = 1.5;
constexpr double no_event = 2.0;

// The fraction m reduced to [0, 1).
double day_fraction(double m) {
  double f = std::fmod(m, 1.0);
  return f < 0 ? f + 1.0 : f;
}

// b moved by whole turns so that b - a lies in (-pi, pi]: a right ascension
// that passes 0h in either direction between two days stays continuous.
double unwrap_after(double a, double b) {
  while (b - a > _pi) b -= _twopi;
  while (b - a <= -_pi) b += _twopi;
  return b;
}

struct Place {
  double ra[3];
  double decl[3];
  double theta0;  // local apparent sidereal time at UT = t1
  double tz_day;  // zone offset, days, positive west
  double delta_t_day;
  double cos_lat;
  double sin_lat;
};

enum class Event { rise, transit, set };

// Newton refinement of one event from its first estimate m (fraction of the
// local day). Writes the altitude at the last trial instant of a transit.
double refine(const Place &p, Event ev, double m, double h0, double *transit_alt) {
  for (int pass = 0; pass < max_passes; ++pass) {
    if (std::fabs(m) > runaway_day) return m;
    double mu = m + p.tz_day;
    double n = mu + p.delta_t_day;
    double decl = ip3_func(n, p.decl);
    double ra = ip3_func(n, p.ra);
    double theta = p.theta0 + sidereal_rad_per_day * mu;
    double hour = static_cast<double>(std::remainder(static_cast<long double>(theta - ra), _twopil));
    double s = p.sin_lat * std::sin(decl) + p.cos_lat * std::cos(decl) * std::cos(hour);
    // Rounding can carry the sine just past 1 at the zenith. Clamped by
    // comparison, so that a NaN place stays NaN (fmin and fmax would
    // answer the bound).
    if (s > 1.0) s = 1.0;
    else if (s < -1.0) s = -1.0;
    double h = std::atan2(s, std::sqrt(1.0 - s * s));
    double dm;
    if (ev == Event::transit) {
      *transit_alt = h;
      dm = -hour / _twopi;
    } else {
      dm = (h - h0) / (_twopi * std::cos(decl) * p.cos_lat * std::sin(hour));
    }
    if (!std::isfinite(dm)) return no_event;
    m += dm;
    if (!(std::fabs(dm) > settled_day)) return m;
  }
  return no_event;
}

}  // namespace

extern "C" void riset(const riset_window *w, riset_rec *r) {
  const date_context &ctx = *fun;
  Place p;
  p.tz_day = tzone * 36525.0;
  p.delta_t_day = ctx.delta_t * 36525.0;
  p.theta0 = w->row[1].lst + ctx.delta_t * sidereal_rad_per_cen;
  p.cos_lat = ctx.obs.cos_lat;
  p.sin_lat = ctx.obs.sin_lat;
  for (int i = 0; i < 3; ++i) {
    p.decl[i] = w->row[i].decl;
    p.ra[i] = static_cast<double>(rad2(w->row[i].ra));
  }
  p.ra[1] = unwrap_after(p.ra[0], p.ra[1]);
  p.ra[2] = unwrap_after(p.ra[1], p.ra[2]);

  double q = (std::sin(r->h0) - p.sin_lat * std::sin(p.decl[1])) / (p.cos_lat * std::cos(p.decl[1]));
  double m0 = (p.ra[1] - p.theta0) / _twopi - p.tz_day;
  r->transit = day_fraction(m0);
  if (std::fabs(q) > 1.0) {
    r->rise = r->set = no_event;
  } else {
    double h0_turn = std::atan2(std::sqrt(1.0 - q * q), q) / _twopi;
    r->rise = day_fraction(m0 - h0_turn);
    r->set = day_fraction(m0 + h0_turn);
  }

  double unused_alt;
  r->rise = refine(p, Event::rise, r->rise, r->h0, &unused_alt);
  r->transit = refine(p, Event::transit, r->transit, r->h0, &r->transit_alt);
  r->set = refine(p, Event::set, r->set, r->h0, &unused_alt);
}
