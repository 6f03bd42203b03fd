// The complete VSOP87 version D series of the eight planets (precision level 0).
//
// __<planet>(t, out): out = {R (AU), L (rad), B (rad)}, heliocentric, dynamical
// ecliptic and equinox of date, L not reduced to one turn; returns out.
// _<planet>(t, out): the same corrected into FK5 by __vsop_fk5: out = {x, y, z}
// in AU, heliocentric, FK5 ecliptic and equinox of date; returns out.
// t: Julian centuries TT from J2000.0; the series run on tau = t / 10.
// Every published term (terms of zero amplitude aside). Against the authors'
// check file vsop87.chk (all 80 version D records, 1099-2000): largest
// difference 6.6e-11 rad or AU. The theory itself is good to about 1" over
// millennia against DE200. Each call overwrites rows 0..7 of ms/mc.
// Source: Bretagnon & Francou, A&A 202, 309 (1988), data set VI/81.
#pragma once

#include "numeric/export.hpp"

extern "C" {

SKYVANE_API double *__mercury(double t, double out[3]);
SKYVANE_API double *__venus(double t, double out[3]);
SKYVANE_API double *__earth(double t, double out[3]);
SKYVANE_API double *__mars(double t, double out[3]);
SKYVANE_API double *__jupiter(double t, double out[3]);
SKYVANE_API double *__saturn(double t, double out[3]);
SKYVANE_API double *__uranus(double t, double out[3]);
SKYVANE_API double *__neptune(double t, double out[3]);

SKYVANE_API double *_mercury(double t, double out[3]);
SKYVANE_API double *_venus(double t, double out[3]);
SKYVANE_API double *_earth(double t, double out[3]);
SKYVANE_API double *_mars(double t, double out[3]);
SKYVANE_API double *_jupiter(double t, double out[3]);
SKYVANE_API double *_saturn(double t, double out[3]);
SKYVANE_API double *_uranus(double t, double out[3]);
SKYVANE_API double *_neptune(double t, double out[3]);

}  // extern "C"
