// Besselian day numbers.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Besselian day numbers {A, B, C, D, E (radians), m/n, tan eps0} of the date
// held in the context that fun points to (newdate must have filled it).
// A counts the precession from the middle of the calendar year.
// Source: Explanatory Supplement (1992), sec. 3.34; Astronomical Almanac,
// section B (day numbers).
SKYVANE_API void bdaynum(double out[7]);
}
