// Integer-amplitude series over the multiple-angle tables.
//
// Each term's angle theta comes from its multipliers on rows 0..m-1 (m <= 12)
// of `ms`/`mc` as a complex product (as in __peval). The integer amplitudes
// are summed in extended precision, one accumulator per output; after the last
// term each sum is multiplied once by `scale` (the amplitudes' unit) and added
// to its output element. n <= 0 leaves the outputs unchanged.
// Accuracy vs a term-by-term sum of amp * sin/cos of the summed angle in long
// double: within 1e-17 of outputs of order 1 (test fixture).
#pragma once

#include "numeric/export.hpp"
#include "series/series_terms.hpp"

extern "C" {

// out[1] += scale * sum amp[0] sin(theta); out[0] += scale * sum amp[1] cos(theta).
// (The nutation series gives out = {d_eps, d_psi} this way.)
SKYVANE_API void __eval(int n, int m, const eval_term *terms, double out[2], double scale);

// out[0] += scale * sum amp[0] sin(theta).
SKYVANE_API void __eval2(int n, int m, const eval_term *terms, double out[1], double scale);

// out[0] += scale * sum (amp[0] sin(theta) + amp[1] cos(theta)).
SKYVANE_API void __eval3(int n, int m, const eval_term *terms, double out[1], double scale);

// out[j] += scale * sum (amp[2j] sin(theta) + amp[2j+1] cos(theta)), j = 0, 1, 2.
SKYVANE_API void __eval4(int n, int m, const eval_term *terms, double out[3], double scale);

}  // extern "C"
