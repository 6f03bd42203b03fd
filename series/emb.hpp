// The heliocentric Earth-Moon barycentre.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Heliocentric state {x, y, z, vx, vy, vz} of the Earth-Moon barycentre (AU,
// AU/day), VSOP87 dynamical ecliptic and equinox J2000, complete VSOP87A series.
SKYVANE_API double *__emb(double t, double out[6]);

// The same rotated to the FK5 ecliptic and equinox J2000.
SKYVANE_API double *_emb(double t, double out[6]);

// Heliocentric position of the Earth-Moon barycentre (AU), FK5 ecliptic and
// equinox J2000, at every precision level.
SKYVANE_API double *earthmoon(double t, double out[3]);
}
