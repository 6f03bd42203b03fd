// Instants of the Moon's phases of one lunation.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0.
struct moonphase_rec {
    double new_moon;
    double first_quarter;
    double full_moon;
    double last_quarter;
};

// New moon, first quarter, full moon and last quarter of lunation k
// (k = 0: the new moon of 2000 January 6; negative k count backwards).
// Meeus, Astronomical Algorithms, 2nd ed., chapter 49. Uses rows 0..2 of ms/mc.
SKYVANE_API void moonphase(int k, moonphase_rec *out);

}  // extern "C"
