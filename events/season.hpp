// Instants of the equinoxes and solstices of a year.
#pragma once

#include "numeric/export.hpp"

// Julian centuries of dynamical time from J2000.0.
struct season_rec {
  double march_equinox;
  double june_solstice;
  double september_equinox;
  double december_solstice;
};

extern "C" {

// The instants at which the Sun's apparent longitude reaches 0, 90, 180 and
// 270 degrees in the year 2000 + y.
// Given:    y    years from 2000 (not rounded: a fraction shifts the start
//                estimates by that part of a year)
// Returned: out  the four instants, Julian centuries TT
// Accuracy: set by the Sun theory at the current precision level and the
//           5-second stop; at level 0 vs Meeus' VSOP87 instants (chapter 27:
//           2000 March equinox, 1962 June solstice of example 27.a): 0.6 s
// Notes:    an event whose iteration does not settle, or settles more than a
//           quarter year from the mean motion's instant of that event in any
//           year (far from 2000, where it may be a neighbouring year's), is NaN
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 27
SKYVANE_API void season(double y, season_rec *out);
}
