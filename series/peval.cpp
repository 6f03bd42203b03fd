/*
 * Multiplies rows of ms/mc into one cosine-sine pair per combination, then sums amplitude-weighted
 * pairs. Terms find their pair by index, so __peval must have written it before __psum reads it.
 */
#include "series/peval.hpp"

#include <cassert>

#include "series/multiplier.hpp"

using skyvane::series_detail::apply_multiplier;

void __peval(int n, int m, const peval_comb *combs, double *pairs) {
  assert(m >= 0 && m <= series_rows);
  for (int i = 0; i < n; ++i) {
    long double re = 1.0L;
    long double im = 0.0L;
    for (int j = 0; j < m; ++j) {
      // Multipliers {2, -1} build up the angle 2 x0 - x1.
      apply_multiplier(re, im, j, combs[i].mult[j]);
    }
    pairs[2 * i] = static_cast<double>(re);
    pairs[2 * i + 1] = static_cast<double>(im);
  }
}

long double __psum(int n, const psum_term *terms, const double *pairs) {
  long double sum = 0.0L;
  for (int i = 0; i < n; ++i) {
    const psum_term &term = terms[i];
    sum += static_cast<long double>(term.cos_amp) * pairs[2 * term.comb] +
           static_cast<long double>(term.sin_amp) * pairs[2 * term.comb + 1];
  }
  return sum;
}
