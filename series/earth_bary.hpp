// The Earth's barycentric state and the solar-system barycentre.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Barycentric state of the Earth from the complete VSOP87E series (5,556 terms).
// Given:    t    Julian centuries TDB from J2000.0
// Returned: out  {x, y, z} AU and {vx, vy, vz} AU/day, VSOP87 dynamical
//                ecliptic and equinox J2000; the function returns out
// Accuracy: the authors' check values (vsop87.chk) to 1e-10 AU
// Source:   Bretagnon & Francou, VSOP87 (A&A 202, 309), version E
SKYVANE_API double *__earth_bary(double t, double out[6]);

// __earth_bary rotated to the FK5 ecliptic and equinox J2000.
SKYVANE_API double *_earth_bary(double t, double out[6]);

// The solar-system barycentre seen from the Earth.
// Given:    t    Julian centuries TDB from J2000.0
// Returned: out  minus the Earth's barycentric position (AU), FK5 ecliptic
//                and equinox J2000
SKYVANE_API double *barycenter(double t, double out[3]);
}
