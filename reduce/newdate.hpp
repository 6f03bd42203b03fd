// The per-date reduction context.
#pragma once

#include "numeric/export.hpp"

struct date_context;

extern "C" {

// The per-date context of instant t.
// Given:    t    Julian centuries TT from J2000.0; the observer block of
//                *ctx (set it first), precision and deltat
// Returned: ctx  every field but the observer block: fundamental arguments,
//                nutation, obliquities, nutation and precession matrices, the
//                geocentric Sun and the barycentric Earth (position and
//                velocity / c) in the ecliptic and equator of date and of
//                J2000, Delta T, UT, mean, apparent and local sidereal time
//                and the observer's geocentric vectors
// Notes:    every caller passes fun
// Source:   the routines it calls; the fixed rotations are ecl_to_equ and
//           equ_to_ecl of numeric/vectors.hpp
SKYVANE_API void newdate(double t, date_context *ctx);
}
