// The per-date reduction context.
#pragma once

#include "numeric/export.hpp"

struct date_context;

extern "C" {

// Fills every field of *ctx but the observer block for the instant t:
// fundamental arguments, nutation, obliquities, nutation and precession
// matrices, the geocentric Sun and the barycentric Earth (position and
// velocity / c) in the ecliptic and equator of date and of J2000, Delta T,
// UT, mean, apparent and local sidereal time and the observer's geocentric
// vectors. Reads the observer block (set it first), precision and deltat.
// t: Julian centuries TT from J2000.0. Every caller passes fun.
// Sources: the routines it calls; the fixed rotations are written out.
SKYVANE_API void newdate(double t, date_context *ctx);
}
