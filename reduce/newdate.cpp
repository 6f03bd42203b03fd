/*
 * Fills a context in dependency order, each block reading fields that earlier ones stored: angles
 * and matrices, then Sun, Earth, sidereal time and observer. The Sun starts in the ecliptic of
 * date and is turned back to J2000, while the Earth starts in J2000 and is carried forward. The
 * observer block must already hold lon and the results of newobs.
 */
#include "reduce/newdate.hpp"

#include <cmath>

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "reduce/date_context.hpp"
#include "reduce/gmst.hpp"
#include "reduce/lunisol.hpp"
#include "reduce/nutation.hpp"
#include "reduce/obliquity.hpp"
#include "reduce/precession.hpp"
#include "series/earth_bary.hpp"
#include "series/position.hpp"
#include "timecal/timescales.hpp"

namespace {

using skyvane::ecl_to_equ;
using skyvane::equ_to_ecl;

void store_cos_sin(double angle, double &c, double &s) {
  c = std::cos(angle);
  s = std::sin(angle);
}

}  // namespace

void newdate(double t, date_context *ctx) {
  date_context &c = *ctx;
  lunisol(t, c.fund);
  // Writes two doubles, deps and then dpsi, so those fields must stay adjacent in that order.
  nutation(c.fund, &c.deps);
  store_cos_sin(c.dpsi, c.cos_dpsi, c.sin_dpsi);
  const long double eps0 = obliquity(t);
  c.eps0 = static_cast<double>(eps0);
  store_cos_sin(c.eps0, c.cos_eps0, c.sin_eps0);
  c.eps = static_cast<double>(eps0 + c.deps);
  store_cos_sin(c.eps, c.cos_eps, c.sin_eps);
  // Reads the run from eps0 to sin_dpsi as one array, so the cosines and sines above must be
  // stored first.
  nutmat(&c.eps0, c.nut_mat);
  prec_equ_j2000(t, c.prec);
  precmat(c.prec, c.prec_mat);

  // The geocentric Sun in the four frames.
  sunpos(t, c.sun_ecl);
  spheric(c.sun_ecl, c.sun_sph);
  ecl_to_equ(c.sun_ecl, c.sun_equ, c.cos_eps0, c.sin_eps0);
  _irotate3(c.sun_equ, c.prec_mat, c.sun_equ2000);
  const long double cj = e2000[0], sj = e2000[1];
  equ_to_ecl(c.sun_equ2000, c.sun_ecl2000, cj, sj);

  // The barycentric Earth, velocity in units of c, in the four frames.
  _earth_bary(t, c.earth_ecl2000);
  // The call above fills this array too, as the second half of a run of six doubles starting at
  // earth_ecl2000.
  for (double &v : c.earth_vecl2000) v = static_cast<double>(static_cast<long double>(v) * skyvane::au_light_days);
  ecl_to_equ(c.earth_ecl2000, c.earth_equ2000, cj, sj);
  ecl_to_equ(c.earth_vecl2000, c.earth_vequ2000, cj, sj);
  _rotate3(c.earth_equ2000, c.prec_mat, c.earth_equ);
  _rotate3(c.earth_vequ2000, c.prec_mat, c.earth_vequ);
  equ_to_ecl(c.earth_equ, c.earth_ecl, c.cos_eps0, c.sin_eps0);
  equ_to_ecl(c.earth_vequ, c.earth_vecl, c.cos_eps0, c.sin_eps0);

  // Time scales and sidereal time; ast and lst are not reduced to one turn.
  const long double delta_t = dt(t);
  c.delta_t = static_cast<double>(delta_t);
  c.ut = static_cast<double>(t - delta_t);
  c.mst = static_cast<double>(gmst(c.ut));
  c.ast = static_cast<double>(c.mst + static_cast<long double>(c.dpsi) * c.cos_eps);
  // Longitude counts positive west, hence the subtraction: ast 1.0 and lon 0.25 give lst 0.75.
  c.lst = static_cast<double>(c.ast - static_cast<long double>(c.obs.lon));
  store_cos_sin(c.lst, c.cos_lst, c.sin_lst);

  // The observer: true equator of date, then the ecliptic with the true obliquity.
  const long double rho_cos = c.obs.rho_cos;
  c.obs_equ[0] = static_cast<double>(rho_cos * c.cos_lst);
  c.obs_equ[1] = static_cast<double>(rho_cos * c.sin_lst);
  c.obs_equ[2] = c.obs.rho_sin;
  equ_to_ecl(c.obs_equ, c.obs_ecl, c.cos_eps, c.sin_eps);
}
