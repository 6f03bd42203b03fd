// The truncated VSOP87 version D series of the eight planets (precision level 1):
// the complete series' terms above a threshold per power of tau (0.2" for
// power 0 down to 0.0005" for power 5; a quarter of that for the Earth),
// evaluated over four or five argument rows.
//
// __<planet>2(t, out): out = {R (AU), L (rad), B (rad)}, heliocentric, ecliptic
// and equinox of date in the frame of VSOP87 (no FK5 correction), L not
// reduced to one turn; returns out.
// _<planet>2(t, out): the same as rectangular {x, y, z} in AU; returns out.
// t: Julian centuries TT from J2000.0. Against the complete series over
// 1800-2200: largest difference 1.8e-5 AU in R (Saturn), 1.3e-5 rad in L and
// 1.0e-5 rad in B (Mercury). Each call overwrites the rows of ms/mc its theory
// uses (0..3 or 0..4).
// Source: Bretagnon & Francou, A&A 202, 309 (1988), data set VI/81.
#pragma once

#include "numeric/export.hpp"

extern "C" {

SKYVANE_API double *__mercury2(double t, double out[3]);
SKYVANE_API double *__venus2(double t, double out[3]);
SKYVANE_API double *__earth2(double t, double out[3]);
SKYVANE_API double *__mars2(double t, double out[3]);
SKYVANE_API double *__jupiter2(double t, double out[3]);
SKYVANE_API double *__saturn2(double t, double out[3]);
SKYVANE_API double *__uranus2(double t, double out[3]);
SKYVANE_API double *__neptune2(double t, double out[3]);

SKYVANE_API double *_mercury2(double t, double out[3]);
SKYVANE_API double *_venus2(double t, double out[3]);
SKYVANE_API double *_earth2(double t, double out[3]);
SKYVANE_API double *_mars2(double t, double out[3]);
SKYVANE_API double *_jupiter2(double t, double out[3]);
SKYVANE_API double *_saturn2(double t, double out[3]);
SKYVANE_API double *_uranus2(double t, double out[3]);
SKYVANE_API double *_neptune2(double t, double out[3]);

}  // extern "C"
