// Polynomials by Horner's rule in extended precision: the one evaluator of the
// library's polynomials in time (mean arguments, obliquity, Delta T, the
// lunar cycles, the planetary series' secular parts).
#pragma once

#include <cstddef>

namespace skyvane {

// c[0] + c[1] x + ... + c[n-1] x^(n-1), from the highest coefficient down,
// each step r x + c[i] in extended precision; 0 for n = 0. The coefficients
// are double or long double.
template <class T>
long double horner(const T *c, std::size_t n, long double x) {
  if (n == 0) return 0.0L;
  long double r = c[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) r = r * x + c[i];
  return r;
}

template <class T, std::size_t N>
long double horner(const T (&c)[N], long double x) {
  return horner(c, N, x);
}

}  // namespace skyvane
