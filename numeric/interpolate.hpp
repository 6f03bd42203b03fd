// Three-point interpolation (Meeus, Astronomical Algorithms, ch. 3).
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Three-point interpolation.
// Given:    n  interpolating factor (tabular intervals from y[1])
//           y  three tabular values at -1, 0, +1
// Returned: the value of the parabola through them at n (extended precision)
// Notes:    error code 9552
// Source:   Meeus, Astronomical Algorithms, formula 3.3
SKYVANE_API long double ip3_func(double n, const double y[3]);
// The five polynomial coefficients {y[1], b, c, 0, 0} of the three values:
// b = (y[2] - y[0])/2, c = (y[0] + y[2])/2 - y[1]. Returns co.
SKYVANE_API long double *__ip3_co(const double y[3], long double co[5]);
// co[0] + n(co[1] + n(co[2] + n(co[3] + n co[4]))), then the status test
// under code.
SKYVANE_API long double __ip_func(double n, const long double co[5], int code);
}
