// Evaluation of argument combinations and of planetary series over them.
#pragma once

#include "numeric/export.hpp"
#include "series/series_terms.hpp"

extern "C" {

// For each of the n combinations, over rows 0..m-1 of `ms`/`mc`:
// pairs[2i] = cos(theta_i), pairs[2i+1] = sin(theta_i), theta_i = sum_j
// mult_ij x_j, formed as a complex product of table entries in extended
// precision. `pairs` holds 2n doubles. n = 0 writes nothing.
SKYVANE_API void __peval(int n, int m, const peval_comb *combs, double *pairs);

// Sum over the n terms of cos_amp * pairs[2 comb] + sin_amp * pairs[2 comb + 1],
// in table order, in extended precision. n = 0 gives 0.
SKYVANE_API long double __psum(int n, const psum_term *terms, const double *pairs);

}  // extern "C"
