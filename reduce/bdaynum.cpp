#include "reduce/bdaynum.hpp"

#include "reduce/date_context.hpp"
#include "timecal/timescales.hpp"

void bdaynum(double out[7]) {
  const date_context &c = *fun;
  const long double T = c.fund[0];
  const long double tau = yearfrac(c.fund[0]);
  const long double dpsi = c.dpsi;
  // A: the precession in declination per Julian year, n = 20.043109" -
  // 0.0085330" T - 0.00000217" T^2 (the rate of theta_A of the IAU 1976
  // precession, Lieske et al. 1977, A&A 58, 1) in radians, times the years
  // from the middle of the calendar year, plus the nutation part.
  const long double n_year = 9.717173455169671e-05L - T * (4.136915140907671e-08L + T * 1.052045688007693e-11L);
  out[0] = static_cast<double>(n_year * tau + dpsi * c.sin_eps0);
  out[1] = -c.deps;
  out[2] = c.earth_vequ[1];
  out[3] = -c.earth_vequ[0];
  // E = dpsi lambda' / psi': the rate of planetary precession (0.105526"
  // per year) over that of luni-solar precession (50.387784" per year), both
  // of the IAU 1976 precession (Lieske et al. 1977) with their T terms.
  const long double e_num = 0.105526L - T * (0.0188623L - T * 9.6e-07L);
  const long double e_den = 50.387784L + T * (0.0049263L - T * 1.24e-06L);
  out[4] = static_cast<double>(dpsi * e_num / e_den);
  // m/n: the annual precessions in right ascension, 3.07496 s + 0.00186 s T,
  // and in declination, 1.33621 s - 0.00057 s T (both in seconds of time).
  out[5] = static_cast<double>((3.07496L + T * 0.00186L) / (1.33621L - T * 0.00057L));
  out[6] = static_cast<double>(static_cast<long double>(c.sin_eps0) / c.cos_eps0);
}
