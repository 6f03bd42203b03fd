/*
 * Sums trigonometric series by building each term's cosine and sine from table rows, weighting
 * them with the term's amplitudes and adding the scaled totals to the outputs. The rows must
 * already hold the angles for the wanted date, and the outputs their starting values, because
 * nothing here sets either.
 */
#include "series/eval.hpp"

#include <cassert>

#include "series/multiplier.hpp"

using skyvane::series_detail::apply_multiplier;

namespace {

// The complex factor {cos theta, sin theta} of one term over rows 0..m-1.
struct Angle {
  long double cos;
  long double sin;
};

Angle term_angle(const eval_term &term, int m) {
  // Starts from 1 + 0i, the angle zero, so m = 0 yields cosine 1 and sine 0. Multipliers 1 and -2
  // on two rows give the angle a0 - 2 a1.
  long double re = 1.0L;
  long double im = 0.0L;
  for (int j = 0; j < m; ++j) {
    apply_multiplier(re, im, j, term.mult[j]);
  }
  return {re, im};
}

void check_rows(int m) {
  // With NDEBUG defined the assert vanishes, so callers must keep m in range themselves.
  assert(m >= 0 && m <= series_rows);
  (void)m;
}

// sum amp[0] sin(theta) and sum amp[1] cos(theta) in extended precision, in
// table order.
struct sin_cos_sum {
  long double sin, cos;
};

sin_cos_sum sin_cos_sums(int n, int m, const eval_term *terms) {
  check_rows(m);
  sin_cos_sum sum{0.0L, 0.0L};
  for (int i = 0; i < n; ++i) {
    const Angle a = term_angle(terms[i], m);
    sum.sin += static_cast<long double>(terms[i].amp[0]) * a.sin;
    sum.cos += static_cast<long double>(terms[i].amp[1]) * a.cos;
  }
  return sum;
}

}  // namespace

void __eval(int n, int m, const eval_term *terms, double out[2], double scale) {
  const sin_cos_sum sum = sin_cos_sums(n, m, terms);
  out[1] = static_cast<double>(out[1] + sum.sin * scale);
  out[0] = static_cast<double>(out[0] + sum.cos * scale);
}

void __eval2(int n, int m, const eval_term *terms, double out[1], double scale) {
  check_rows(m);
  // The cosine amplitude is not used here, so this loop keeps one sum instead of calling
  // sin_cos_sums.
  long double sin_sum = 0.0L;
  for (int i = 0; i < n; ++i) {
    const Angle a = term_angle(terms[i], m);
    sin_sum += static_cast<long double>(terms[i].amp[0]) * a.sin;
  }
  out[0] = static_cast<double>(out[0] + sin_sum * scale);
}

void __eval3(int n, int m, const eval_term *terms, double out[1], double scale) {
  const sin_cos_sum sum = sin_cos_sums(n, m, terms);
  out[0] = static_cast<double>(out[0] + (sum.sin + sum.cos) * scale);
}

void __eval4(int n, int m, const eval_term *terms, double out[3], double scale) {
  check_rows(m);
  long double sums[3] = {0.0L, 0.0L, 0.0L};
  for (int i = 0; i < n; ++i) {
    // One angle serves all three outputs, so the complex product is formed once per term.
    const Angle a = term_angle(terms[i], m);
    for (int j = 0; j < 3; ++j) {
      sums[j] += static_cast<long double>(terms[i].amp[2 * j]) * a.sin +
                 static_cast<long double>(terms[i].amp[2 * j + 1]) * a.cos;
    }
  }
  for (int j = 0; j < 3; ++j) {
    out[j] = static_cast<double>(out[j] + sums[j] * scale);
  }
}
