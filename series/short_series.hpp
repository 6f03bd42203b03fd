// The short planetary series (precision level 2): a few leading terms of the
// complete VSOP87 version D series (8 to 40 per planet), the arguments built
// from one to five base arguments by the addition theorems. No global state.
//
// __<planet>3(t, out): out = {R (AU), L (rad), B (rad)}, heliocentric, ecliptic
// and equinox of date, no FK5 correction, L not reduced to one turn (the
// Earth's B is exactly 0); returns out.
// _<planet>3(t, out): the same as rectangular {x, y, z} in AU; returns out.
// __sun3, _sun3: the geocentric Sun from __earth3 and _earth3 ({R, L + pi, -B}
// and the negated vector).
// t: Julian centuries TT from J2000.0. Against the complete series over
// 1800-2200: largest difference 1.1e-3 AU in R (Saturn), 7.4e-4 rad in L and
// 3.3e-4 rad in B.
// Source: Bretagnon & Francou, A&A 202, 309 (1988), data set VI/81.
#pragma once

#include "numeric/export.hpp"

extern "C" {

SKYVANE_API double *__mercury3(double t, double out[3]);
SKYVANE_API double *__venus3(double t, double out[3]);
SKYVANE_API double *__earth3(double t, double out[3]);
SKYVANE_API double *__mars3(double t, double out[3]);
SKYVANE_API double *__jupiter3(double t, double out[3]);
SKYVANE_API double *__saturn3(double t, double out[3]);
SKYVANE_API double *__uranus3(double t, double out[3]);
SKYVANE_API double *__neptune3(double t, double out[3]);

SKYVANE_API double *_mercury3(double t, double out[3]);
SKYVANE_API double *_venus3(double t, double out[3]);
SKYVANE_API double *_earth3(double t, double out[3]);
SKYVANE_API double *_mars3(double t, double out[3]);
SKYVANE_API double *_jupiter3(double t, double out[3]);
SKYVANE_API double *_saturn3(double t, double out[3]);
SKYVANE_API double *_uranus3(double t, double out[3]);
SKYVANE_API double *_neptune3(double t, double out[3]);

SKYVANE_API double *__sun3(double t, double out[3]);
SKYVANE_API double *_sun3(double t, double out[3]);

}  // extern "C"
