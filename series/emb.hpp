// The heliocentric Earth-Moon barycentre.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Heliocentric state of the Earth-Moon barycentre from the complete VSOP87A
// series (3,322 terms).
// Given:    t    Julian centuries TDB from J2000.0
// Returned: out  {x, y, z} AU and {vx, vy, vz} AU/day, VSOP87 dynamical
//                ecliptic and equinox J2000; the function returns out
// Accuracy: the authors' check values (vsop87.chk) to 1e-10 AU
// Source:   Bretagnon & Francou, VSOP87 (A&A 202, 309), version A
SKYVANE_API double *__emb(double t, double out[6]);

// __emb rotated to the FK5 ecliptic and equinox J2000.
SKYVANE_API double *_emb(double t, double out[6]);

// Heliocentric position of the Earth-Moon barycentre (AU), FK5 ecliptic and
// equinox J2000, from _emb.
// Notes:    the same at every precision level
SKYVANE_API double *earthmoon(double t, double out[3]);
}
