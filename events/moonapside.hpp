// Instants and parallaxes of the Moon's perigee and apogee of one anomalistic month.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0; parallaxes are the
// Moon's equatorial horizontal parallax in radians.
struct moonapside_rec {
    double perigee_parallax;
    double perigee_time;
    double apogee_parallax;
    double apogee_time;
};

// Perigee and apogee of anomalistic month k (k = 0: the perigee of 2000
// January 19). Meeus, Astronomical Algorithms, 2nd ed., chapter 50.
// Uses rows 0..2 of ms/mc.
SKYVANE_API void moonapside(int k, moonapside_rec *out);

}  // extern "C"
