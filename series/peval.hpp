// Evaluation of argument combinations and of planetary series over them.
#pragma once

#include "numeric/export.hpp"
#include "series/series_terms.hpp"

extern "C" {

// Cosine and sine of each of n argument combinations from the filled rows.
// Given:    n, combs  n records whose multipliers on rows 0..m-1 (m <= 12)
//                     are read
// Returned: pairs     2n doubles: pairs[2i] = cos theta_i, pairs[2i+1] =
//                     sin theta_i with theta_i = sum_j mult_ij x_j (scaled
//                     rows contribute their factor a^|mult|)
// Accuracy: vs cos/sin of the summed angle: a few units of 2^-52 (test
//           fixture)
// Notes:    each combination is a complex product of table entries, starting
//           from 1 + 0i, formed in extended precision and rounded to double
//           when stored; a zero multiplier skips its row. n <= 0 writes
//           nothing
SKYVANE_API void __peval(int n, int m, const peval_comb *combs, double *pairs);

// Sum of the n terms of one planetary series over the pairs of __peval.
// Given:    n, terms  the series; pairs from __peval
// Returned: sum of cos_amp * pairs[2 comb] + sin_amp * pairs[2 comb + 1] in
//           table order, one extended-precision accumulator, unrounded, in
//           the unit of the amplitudes (rad or AU); 0 for n <= 0
SKYVANE_API long double __psum(int n, const psum_term *terms, const double *pairs);

}  // extern "C"
