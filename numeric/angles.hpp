// Reduction of angles to one turn and sexagesimal conversion. Results are in
// extended precision.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// a (radians) reduced to [0, 2 pi) modulo _twopil; a negative argument (-0
// included) whose remainder is 0 gives 2 pi. Error code 1300.
SKYVANE_API long double rad2(double a);
// a (degrees) reduced to [0, 360); dgr2(-0) and dgr2(-360) give 360. Error code 1316.
SKYVANE_API long double dgr2(double a);
// a (radians) times _degree, reduced to [0, 360) as dgr2 does. Error code 1332.
SKYVANE_API long double rd2dg2(double a);
// A sexagesimal value D.MMSS (degrees or hours; minutes in the first two
// decimals, seconds with their fraction in the rest) to decimal degrees or
// hours; every part carries the sign of x. The minutes and seconds are those
// of the decimal text of x, also where the nearest double lies just below it
// (12.29 gives 12 + 29/60): every H.MMSS reads back to 1e-13. Error code 6708.
SKYVANE_API long double deg2(double x);
// Splits x (degrees or hours) into out = {degrees, minutes, seconds, ndec-digit
// decimal fraction of the seconds}, rounded to 10^-ndec seconds (ties to
// even), every part with the sign of x; ndec is taken within 0..9. Returns
// out. Error code 6724.
SKYVANE_API int *dmss(double x, int ndec, int out[4]);
}

namespace skyvane {

// True when every part of dmss(x, ndec) fits a 32-bit integer: x is finite
// and its whole degrees (hours), after the rounding, lie within
// -2147483648..2147483647. Sets none of the error flags (invalid, overflow,
// divide-by-zero) that the status test reports.
bool dmss_fits(double x, int ndec);

}  // namespace skyvane
