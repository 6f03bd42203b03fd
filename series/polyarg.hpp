// Multiple-angle tables of the series evaluators and the functions that fill them.
//
// Row r of `ms`/`mc` holds one argument x: column k the sine/cosine of k x (or
// a^k times them after a scaled fill). A fill defines columns 1..kmax of its
// row; column 0 and the columns beyond kmax keep what an earlier fill left.
// The tables are scratch shared by every series: a theory fills its rows and
// evaluates at once, and only one evaluation may run at a time.
#pragma once

#include "numeric/export.hpp"
#include "series/series_terms.hpp"

extern "C" {

SKYVANE_API extern double ms[series_rows][series_columns];
SKYVANE_API extern double mc[series_rows][series_columns];

// Fills one row of the multiple-angle tables with the multiples of x.
// Given:    x     the row's argument in radians (any size; not reduced)
//           row   0..11
//           kmax  highest multiple, at most 63; kmax <= 1 fills column 1 only
// Returned: ms[row][k] = sin kx, mc[row][k] = cos kx for k = 1..kmax; other
//           columns untouched
// Accuracy: vs sin kx, cos kx in long double: 0.5 x 2^-52 for k <= 5,
//           3.3 x 2^-52 up to k = 63 (|x| < 9000)
// Notes:    one sine-cosine evaluation of x in extended precision, then the
//           angle-addition recurrence carried in extended precision, each
//           value rounded to double as stored. Debug builds assert the row
//           and kmax limits
SKYVANE_API void polyarg(double x, int row, int kmax);

// As polyarg, every column k scaled by a^k: ms[row][k] = a^k sin kx,
// mc[row][k] = a^k cos kx (a and x start the same recurrence).
// Used with a = the eccentricity factor E on the row of the Sun's mean anomaly,
// so that a term with multiple m of M carries E^|m| (Meeus, Astronomical
// Algorithms, chapters 47-54).
SKYVANE_API void polyarg2(double x, double a, int row, int kmax);

// Turns row src by a quarter turn into row dst, all 64 columns k = 0..63:
// mc[dst][k] = -ms[src][k], ms[dst][k] = mc[src][k] (each entry times i).
// A multiplier v > 0 on the turned row then contributes v x + 90 degrees,
// v < 0 contributes v x - 90 degrees. src and dst: 0..11 (asserted in debug builds).
SKYVANE_API void turnarg(int src, int dst);

}  // extern "C"
