// Besselian day numbers.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Besselian day numbers of the date held in the context that fun points to
// (newdate must have filled it).
// Returned: out  {A, B, C, D, E (rad), m/n, tan eps0}
// Accuracy: a mean place of the middle of the year reduced with them to the
//           apparent place vs ERFA (eraPmat76, eraAb with eraEpv00, eraNutm80,
//           no deflection), 1900-2100, |dec| <= 80 deg: 27 mas, the
//           first-order formulas' omitted terms
// Notes:    A counts the precession from the middle of the calendar year
//           (yearfrac)
// Source:   Explanatory Supplement (1992), sec. 3.34; Astronomical Almanac,
//           section B (day numbers)
SKYVANE_API void bdaynum(double out[7]);
}
