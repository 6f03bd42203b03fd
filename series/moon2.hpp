// The abridged lunar theory.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Geocentric Moon from the abridged theory: 118 + 60 main-problem terms with
// their secular parts, 51 planetary and Earth-figure terms, ten written-out
// terms and the light time.
// Given:    t    Julian centuries TT from J2000.0
// Returned: out  {distance AU, longitude, latitude rad (longitude not
//                reduced)}, mean ecliptic and equinox of date, the geometric
//                place less the light time in longitude (-0.70"); the
//                function returns out
// Accuracy: against the complete theory __moon over 1800-2200, the light time
//           taken out: 3.3" in longitude, 5.7" in latitude, 5.7 km in
//           distance (the planetary distance terms, up to 1.06 km, are not
//           held)
// Notes:    precision level 2 evaluates the main longitude-and-distance and
//           latitude tables only; uses rows 0..5 of ms/mc as scratch
// Source:   tables derived from Chapront-Touze & Chapront, ELP 2000-82B, by
//           tools/gen_moon2.py; mean arguments of mean_arguments.hpp
SKYVANE_API double *__moon2(double t, double out[3]);

// __moon2 turned rectangular (AU), mean ecliptic and equinox of date; no FK5
// correction.
SKYVANE_API double *_moon2(double t, double out[3]);
}
