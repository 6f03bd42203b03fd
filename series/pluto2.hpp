// Pluto from the short trigonometric series in Jupiter, Saturn and Pluto.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Heliocentric {r AU, longitude, latitude} (rad, longitude not reduced),
// ecliptic and equinox J2000.
SKYVANE_API double *__pluto2(double t, double out[3]);

// __pluto2 turned rectangular (AU).
SKYVANE_API double *_pluto2(double t, double out[3]);
}
