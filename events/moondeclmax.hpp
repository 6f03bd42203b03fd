// Instants and values of the Moon's greatest declinations in one tropical month.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0; declinations in
// radians (north positive, south negative).
struct moondeclmax_rec {
  double north_time;
  double north_decl;
  double south_time;
  double south_decl;
};

// Greatest northern and southern declination of tropical month k.
// Given:    k    month number, 0 = the northern extreme of 2000 January 19
//                and the southern extreme after it
// Returned: out  instants in Julian centuries TT and the declinations in
//                radians (north positive, south negative)
// Accuracy: vs Meeus' worked example 52.a (northern extreme 1988 December
//           22): within its printed 0.0001 day and 0.0001 degree
// Notes:    mean instant polynomial, then 34 terms in D, M, M' and F (terms
//           in M carry E^|m|) for the times and the declinations. Uses rows
//           0..3 of ms/mc
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 52
SKYVANE_API void moondeclmax(int k, moondeclmax_rec *out);

}  // extern "C"
