// Mean instant of a numbered lunar cycle (internal to the lunar phenomena).
#pragma once

namespace skyvane::events_detail {

// T = c[0] + c[1] x + ... + c[4] x^4 in Julian centuries TT from J2000.0, x the
// cycle number with its offset; Horner's rule in extended precision.
inline double cycle_polynomial(const double (&c)[5], double x) {
  const long double xl = x;
  long double r = c[4];
  for (int i = 3; i >= 0; --i) {
    r = r * xl + c[i];
  }
  return static_cast<double>(r);
}

}  // namespace skyvane::events_detail
