#include "numeric/angles.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "numeric/constants.hpp"
#include "numeric/float_to_int.hpp"
#include "numeric/matherr.hpp"

namespace {

using skyvane::fp_barrier;

// One step of the remainder of v by m with a truncated quotient, as the x87
// partial remainder takes it: complete while the exponents of v and m differ
// by less than 64, else lowering the difference by 32 to 63 binary places.
struct PartialRemainder {
  long double r;
  bool complete;
};

PartialRemainder partial_remainder(long double v, long double m) {
  if (std::isfinite(v)) {
    int ev = 0, em = 0;
    std::frexp(v, &ev);
    std::frexp(m, &em);
    const int diff = ev - em;
    if (diff >= 64) return {std::fmod(v, std::ldexp(m, diff - 32 - diff % 32)), false};
  }
  return {std::fmod(v, m), true};
}

// v reduced to [0, m): the remainder, plus m when the argument's sign bit is
// set (so -0 and negative multiples of m give m). An error flag pending after
// a step reports under code and returns that step's remainder.
long double reduce_turn(long double v, long double m, bool negative, int code) {
  for (;;) {
    PartialRemainder step = partial_remainder(v, m);
    fp_barrier(step.r);
    if (skyvane::fp_error_pending()) {
      __matherr(fetestexcept(FE_ALL_EXCEPT), code);
      return step.r;
    }
    if (step.complete) return negative ? step.r + m : step.r;
    __cor_red(code);
    v = step.r;
  }
}

// The parts of dmss in extended precision: x rounded to 10^-ndec seconds
// (ties to even), then split; each part an exact whole number or NaN.
struct sexagesimal_parts {
  long double deg, min, sec, frac;
};

sexagesimal_parts split_sexagesimal(double x, int ndec) {
  ndec = std::clamp(ndec, 0, 9);
  const int saved_rounding = fegetround();
  fesetround(FE_TONEAREST);
  long double p = 1.0L;
  for (int i = 0; i < ndec; ++i) p *= 10.0L;
  const long double n = std::nearbyint(static_cast<long double>(x) * p * 60.0L * 60.0L);
  const long double frac = std::fmod(n, p);
  const long double s = (n - frac) / p;
  const long double sec = std::fmod(s, 60.0L);
  const long double m = (s - sec) / 60.0L;
  const long double min = std::fmod(m, 60.0L);
  const long double deg = (m - min) / 60.0L;
  fesetround(saved_rounding);
  return {deg, min, sec, frac};
}

}  // namespace

extern "C" {

long double rad2(double a) { return reduce_turn(a, _twopil, std::signbit(a), 1300); }

long double dgr2(double a) { return reduce_turn(a, 360.0L, std::signbit(a), 1316); }

long double rd2dg2(double a) {
  return reduce_turn(static_cast<long double>(a) * _degree, 360.0L, std::signbit(a), 1332);
}

long double deg2(double x) {
  // The minutes are the first two decimals of x as written. The double
  // nearest to a written D.MM may lie just below it (12.29 is stored as
  // 12.28999...), so 100 f is allowed to fall short of the next whole minute
  // by up to 100 units in the last place of x, well above the conversion
  // error and far below a written second fraction.
  const long double ax = std::fabs(static_cast<long double>(x));
  const long double d = std::trunc(ax);
  const long double f = ax - d;
  const double ulp = std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
  const long double mm = std::trunc(100.0L * f + 100.0L * ulp);
  long double result = ax + (160.0L * f - mm) / 90.0L;
  if (std::signbit(x)) result = -result;
  fp_barrier(result);
  skyvane::check_fp_status(6708);
  return result;
}

int *dmss(double x, int ndec, int out[4]) {
  const sexagesimal_parts parts = split_sexagesimal(x, ndec);
  // Parts that do not fit 32 bits (or a NaN) become INT_MIN with the
  // invalid-operation flag, which the status test reports.
  out[0] = skyvane::trunc_to_int(parts.deg);
  out[1] = skyvane::trunc_to_int(parts.min);
  out[2] = skyvane::trunc_to_int(parts.sec);
  out[3] = skyvane::trunc_to_int(parts.frac);
  skyvane::check_fp_status(6724);
  return out;
}
}

bool skyvane::dmss_fits(double x, int ndec) {
  if (!std::isfinite(x)) return false;
  const long double deg = split_sexagesimal(x, ndec).deg;
  return std::isgreaterequal(deg, static_cast<long double>(INT32_MIN)) &&
         std::islessequal(deg, static_cast<long double>(INT32_MAX));
}
