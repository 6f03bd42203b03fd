// Sine and cosine in extended precision for the series (internal).
//
// On x86 the x87 FSINCOS/FSIN instructions give both values of one argument
// in one evaluation, in the 80-bit format, at a fraction of the cost of the
// runtime library's long double routines. Their argument reduction works for
// |x| < 2^63; outside 2^62, for NaN and infinities, and on other processors
// the runtime library's functions are used.
#pragma once

#include <cmath>

namespace skyvane::series_detail {

struct SinCos {
  long double sin;
  long double cos;
};

inline constexpr long double x87_trig_limit = 0x1p62L;

inline SinCos sincos_ext(long double x) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  if (x > -x87_trig_limit && x < x87_trig_limit) {
    long double s;
    long double c;
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    return {s, c};
  }
#endif
  return {std::sin(x), std::cos(x)};
}

inline long double sin_ext(long double x) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  if (x > -x87_trig_limit && x < x87_trig_limit) {
    long double s;
    asm("fsin" : "=t"(s) : "0"(x));
    return s;
  }
#endif
  return std::sin(x);
}

}  // namespace skyvane::series_detail
