// The Earth's barycentric state and the solar-system barycentre.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Barycentric state {x, y, z, vx, vy, vz} of the Earth (AU, AU/day), VSOP87
// dynamical ecliptic and equinox J2000, from the complete VSOP87E series.
SKYVANE_API double *__earth_bary(double t, double out[6]);

// The same rotated to the FK5 ecliptic and equinox J2000.
SKYVANE_API double *_earth_bary(double t, double out[6]);

// The solar-system barycentre seen from the Earth (AU), FK5 ecliptic and
// equinox J2000.
SKYVANE_API double *barycenter(double t, double out[3]);
}
