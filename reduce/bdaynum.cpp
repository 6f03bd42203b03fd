#include "reduce/bdaynum.hpp"

#include "reduce/date_context.hpp"
#include "timecal/timescales.hpp"

void bdaynum(double out[7]) {
  const date_context &c = *fun;
  const long double T = c.fund[0];
  const long double tau = yearfrac(c.fund[0]);
  const long double dpsi = c.dpsi;
  // Precession in declination per Julian year (radians), times the years
  // from the middle of the calendar year, plus the nutation part.
  const long double n_year = 9.717173455169671e-05L - T * (4.136915140907671e-08L + T * 1.052045688007693e-11L);
  out[0] = static_cast<double>(n_year * tau + dpsi * c.sin_eps0);
  out[1] = -c.deps;
  out[2] = c.earth_vequ[1];
  out[3] = -c.earth_vequ[0];
  const long double e_num = 0.105526L - T * (0.0188623L - T * 9.6e-07L);
  const long double e_den = 50.387784L + T * (0.0049263L - T * 1.24e-06L);
  out[4] = static_cast<double>(dpsi * e_num / e_den);
  out[5] = static_cast<double>((3.07496L + T * 0.00186L) / (1.33621L - T * 0.00057L));
  out[6] = static_cast<double>(static_cast<long double>(c.sin_eps0) / c.cos_eps0);
}
