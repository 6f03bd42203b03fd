#include "reduce/transform.hpp"

#include <cmath>

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "reduce/aberration.hpp"
#include "reduce/date_context.hpp"
#include "reduce/deflection.hpp"
#include "reduce/diurnal.hpp"
#include "reduce/obliquity.hpp"
#include "reduce/precession.hpp"

namespace {

enum : int { mean = 0, true_place = 1, apparent = 2 };
enum : int { heliocentric = 0, geocentric = 1, topocentric = 2, barycentric = 3 };
constexpr int ecliptic = 0, horizontal = 2;
constexpr int moon = 12;

struct Frame {
  int type, plane, centre;
};

Frame decode(int code) { return {code & 0xF, (code >> 4) & 0xF, (code >> 8) & 0xF}; }

bool in_contract(Frame f) { return f.type <= apparent && f.centre <= barycentric; }

using skyvane::ecl_to_equ;
using skyvane::equ_to_ecl;

// Ecliptic to equator or back with the obliquity given by (c, s).
void change_plane(double v[3], bool from_ecl, bool to_ecl, long double c, long double s) {
  if (from_ecl && !to_ecl) ecl_to_equ(v, v, c, s);
  if (!from_ecl && to_ecl) equ_to_ecl(v, v, c, s);
}

void add(double v[3], const double w[3], double sign) {
  for (int i = 0; i < 3; ++i) v[i] += sign * w[i];
}

// Turns the longitude by +dpsi (mean to true) or -dpsi about the ecliptic pole.
void turn_longitude(double v[3], const date_context &c, double sign) {
  const long double x = v[0], y = v[1], cp = c.cos_dpsi, sp = sign * c.sin_dpsi;
  v[0] = static_cast<double>(x * cp - y * sp);
  v[1] = static_cast<double>(x * sp + y * cp);
}

void mean_to_true(double v[3], const date_context &c, bool ecl) {
  if (ecl) turn_longitude(v, c, +1.0);
  else _rotate3(v, c.nut_mat, v);
}

void true_to_mean(double v[3], const date_context &c, bool ecl) {
  if (ecl) turn_longitude(v, c, -1.0);
  else _irotate3(v, c.nut_mat, v);
}

// Light deflection on the geometric direction, then annual aberration (not
// for the Moon); removed in the opposite order.
void add_apparent_corrections(double v[3], int object, bool ecl) {
  (ecl ? deflect_ecl : deflect_equ)(v, v, 0);
  if (object != moon) (ecl ? annual_ecl : annual_equ)(v, v, 0);
}

void remove_apparent_corrections(double v[3], int object, bool ecl) {
  if (object != moon) (ecl ? annual_ecl : annual_equ)(v, v, 1);
  (ecl ? deflect_ecl : deflect_equ)(v, v, 1);
}

// The observer's geocentric vector (held for the true equator and ecliptic
// of the date) in the frame of the vector it is added to.
enum class frame_kind { true_of_date, mean_of_date, mean_j2000 };

void observer_in_frame(const date_context &c, bool ecl, frame_kind kind, double obs[3]) {
  if (kind == frame_kind::true_of_date) {
    dupvec(ecl ? c.obs_ecl : c.obs_equ, obs);
    return;
  }
  if (ecl && kind == frame_kind::mean_of_date) {
    dupvec(c.obs_ecl, obs);
    turn_longitude(obs, c, -1.0);
    return;
  }
  _irotate3(c.obs_equ, c.nut_mat, obs);
  if (kind == frame_kind::mean_j2000) {
    _irotate3(obs, c.prec_mat, obs);
    if (ecl) equ_to_ecl(obs, obs, e2000[0], e2000[1]);
  }
}

void precess(double v[3], bool ecl, double t0, double dt) {
  double angles[9], m[9];
  precmat(ecl ? prec_ecl(t0, dt, angles) : prec_equ(t0, dt, angles), m);
  _rotate3(v, m, v);
}

// One call's frames and what the four stages share.
struct transform_request {
  const transform_spec &spec;
  const date_context &c;
  Frame src, dst;
  bool src_ecl, dst_ecl;
  bool j2000;  // mean places of a J2000 theory, kept in J2000 until the target equinox
  double t;
};

// Plane and source equinox: the vector into the target plane, of the date's
// mean or true frame (of J2000 for a J2000 request).
void source_equinox(const transform_request &r, double v[3]) {
  const date_context &c = r.c;
  if (r.j2000) {
    change_plane(v, r.src_ecl, r.dst_ecl, e2000[0], e2000[1]);
    return;
  }
  bool ecl = r.src_ecl;
  if (r.spec.source_equinox_mode != 0) {
    const double epoch = r.spec.source_equinox;
    if (ecl && !r.dst_ecl) {
      // Bound for the equator: leave the ecliptic at the source epoch and
      // precess along the equator, as the IAU 1976 angles are defined.
      const double eps = epoch == 0 ? 0.0 : static_cast<double>(obliquity(epoch));
      if (epoch == 0) ecl_to_equ(v, v, e2000[0], e2000[1]);
      else ecl_to_equ(v, v, std::cos(eps), std::sin(eps));
      ecl = false;
    }
    precess(v, ecl, epoch, r.t - epoch);
    // A true or apparent place of another equinox lies in that epoch's
    // mean frame: the date's nutation turns it into the true frame.
    if (r.src.type != mean) mean_to_true(v, c, ecl);
  }
  if (r.src.type == mean) change_plane(v, ecl, r.dst_ecl, c.cos_eps0, c.sin_eps0);
  else change_plane(v, ecl, r.dst_ecl, c.cos_eps, c.sin_eps);
}

// Centre shift in the target plane, through the geocentre.
void shift_centre(const transform_request &r, double v[3]) {
  const date_context &c = r.c;
  const Frame src = r.src, dst = r.dst;
  if (!(src.centre == geocentric || src.centre != dst.centre)) return;
  const bool ecl = r.dst_ecl, j2000 = r.j2000;
  const double *sun = ecl ? (j2000 ? c.sun_ecl2000 : c.sun_ecl) : (j2000 ? c.sun_equ2000 : c.sun_equ);
  const double *earth = ecl ? (j2000 ? c.earth_ecl2000 : c.earth_ecl) : (j2000 ? c.earth_equ2000 : c.earth_equ);
  // The vector is still of the source kind: mean (of J2000 or of the date)
  // or true.
  const frame_kind kind = j2000              ? frame_kind::mean_j2000
                          : src.type == mean ? frame_kind::mean_of_date
                                             : frame_kind::true_of_date;
  double obs[3] = {0, 0, 0};
  if (src.centre == topocentric || dst.centre == topocentric) observer_in_frame(c, ecl, kind, obs);
  switch (src.centre) {
    case heliocentric: add(v, sun, +1.0); break;
    case topocentric: add(v, obs, +1.0); break;
    case barycentric: add(v, earth, -1.0); break;
  }
  switch (dst.centre) {
    case heliocentric: add(v, sun, -1.0); break;
    case barycentric: add(v, earth, +1.0); break;
    case topocentric:
      add(v, obs, -1.0);
      if (dst.type == apparent) (ecl ? diurnal_ecl : diurnal_equ)(v, v, 0);
      break;
  }
}

// Kind: nutation turns the mean frame into the true one; deflection and
// aberration are applied and removed in the mean frame of the date, the
// frame of the Earth's velocity and the Sun in the context.
void change_kind(const transform_request &r, double v[3]) {
  const Frame src = r.src, dst = r.dst;
  if (r.j2000 || src.type == dst.type) return;
  if (src.type != mean) true_to_mean(v, r.c, r.dst_ecl);
  if (src.type == apparent) remove_apparent_corrections(v, r.spec.object, r.dst_ecl);
  if (dst.type == apparent) add_apparent_corrections(v, r.spec.object, r.dst_ecl);
  if (dst.type != mean) mean_to_true(v, r.c, r.dst_ecl);
}

// Target equinox.
void target_equinox(const transform_request &r, double v[3]) {
  if (r.j2000) {
    if (r.spec.target_equinox_mode != 1) {
      double angles[9], m[9];
      const double te = r.spec.target_equinox;
      precmat(r.dst_ecl ? prec_ecl_j2000(te, angles) : prec_equ_j2000(te, angles), m);
      _rotate3(v, m, v);
    }
  } else if (r.spec.target_equinox_mode != 0) {
    // True and apparent places of another equinox are the true or apparent
    // direction in that epoch's mean frame: the date's nutation comes out
    // before the precession.
    if (r.dst.type != mean) true_to_mean(v, r.c, r.dst_ecl);
    precess(v, r.dst_ecl, r.t, r.spec.target_equinox - r.t);
  }
}

}  // namespace

double *transform(const transform_spec *spec, const double in[3], double out[3]) {
  const Frame src = decode(spec->source_frame), dst = decode(spec->target_frame);
  if (!in_contract(src) || !in_contract(dst)) {
    out[0] = out[1] = out[2] = _qnan;
    return out;
  }
  const bool src_ecl = src.plane == ecliptic, dst_ecl = dst.plane == ecliptic;
  const bool j2000 = spec->source_equinox_mode == 1 && src.type == mean && dst.type == mean;
  const transform_request r{*spec, *fun, src, dst, src_ecl, dst_ecl, j2000, fun->fund[0]};
  dupvec(in, out);
  if (src.plane == horizontal) hor_equ(out, out);
  source_equinox(r, out);
  shift_centre(r, out);
  change_kind(r, out);
  target_equinox(r, out);
  if (dst.plane == horizontal) equ_hor(out, out);
  return out;
}

double *equ_hor(const double in[3], double out[3]) {
  const date_context &c = *fun;
  const long double x = in[0], y = in[1], z = in[2];
  const long double ct = c.cos_lst, st = c.sin_lst, cf = c.obs.cos_lat, sf = c.obs.sin_lat;
  const long double q = x * ct + y * st;
  out[0] = static_cast<double>(q * sf - z * cf);
  out[1] = static_cast<double>(x * st - y * ct);
  out[2] = static_cast<double>(q * cf + z * sf);
  return out;
}

double *hor_equ(const double in[3], double out[3]) {
  const date_context &c = *fun;
  const long double x = in[0], y = in[1], z = in[2];
  const long double ct = c.cos_lst, st = c.sin_lst, cf = c.obs.cos_lat, sf = c.obs.sin_lat;
  const long double p = z * cf + x * sf;
  out[0] = static_cast<double>(y * st + p * ct);
  out[1] = static_cast<double>(p * st - y * ct);
  out[2] = static_cast<double>(z * sf - x * cf);
  return out;
}
