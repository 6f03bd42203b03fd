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

// Greatest northern and southern declination of tropical month k (k = 0: the
// northern extreme of 2000 January 19). Meeus, Astronomical Algorithms, 2nd
// ed., chapter 52. Uses rows 0..3 of ms/mc.
SKYVANE_API void moondeclmax(int k, moondeclmax_rec *out);

}  // extern "C"
