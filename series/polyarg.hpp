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

// Fills row `row` with ms[row][k] = sin kx, mc[row][k] = cos kx, k = 1..kmax
// (column 1 only for kmax <= 1). One sine-cosine evaluation of x, then the
// angle-addition recurrence in extended precision, each value rounded to double
// as stored. Requires row in 0..11 and kmax <= 63 (asserted in debug builds).
SKYVANE_API void polyarg(double x, int row, int kmax);

// As polyarg with every column k scaled by a^k: ms[row][k] = a^k sin kx,
// mc[row][k] = a^k cos kx. Used with a = the eccentricity factor E on the row
// of the Sun's mean anomaly, so that a term with multiple m carries E^|m|.
SKYVANE_API void polyarg2(double x, double a, int row, int kmax);

// Turns row `src` by a quarter turn into row `dst` for all 64 columns:
// mc[dst][k] = -ms[src][k], ms[dst][k] = mc[src][k] (multiplication by i).
SKYVANE_API void turnarg(int src, int dst);

}  // extern "C"
