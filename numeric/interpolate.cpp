/*
 * Fits a parabola to three equally spaced values and evaluates it by Horner's rule; ip3_func
 * chains the two steps through a local coefficient array.
 */
#include "numeric/interpolate.hpp"

#include "numeric/matherr.hpp"

extern "C" {

long double *__ip3_co(const double y[3], long double co[5]) {
  // For y = {1, 4, 9}: half_sum 5, b 4, c 1; n = 0.5 then gives 4 + 0.5 * 4.5 = 6.25.
  const long double half_sum = (static_cast<long double>(y[0]) + y[2]) * 0.5L;
  const long double b = half_sum - y[0];
  const long double c = half_sum - y[1];
  co[0] = y[1];
  co[1] = b;
  co[2] = c;
  co[3] = 0.0L;
  co[4] = 0.0L;
  return co;
}

long double __ip_func(double n, const long double co[5], int code) {
  const long double x = n;
  long double r = co[4];
  for (int i = 3; i >= 0; --i) r = co[i] + x * r;
  skyvane::fp_barrier(r);
  skyvane::check_fp_status(code);
  return r;
}

long double ip3_func(double n, const double y[3]) {
  long double co[5];
  return __ip_func(n, __ip3_co(y, co), 9552);
}
}
