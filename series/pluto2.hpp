// Pluto from the short trigonometric series in Jupiter, Saturn and Pluto.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Heliocentric Pluto from a 43-term series in the mean longitudes of Pluto P,
// Saturn S and Jupiter J.
// Given:    t    Julian centuries TT from J2000.0
// Returned: out  {r AU, longitude, latitude rad (longitude not reduced)},
//                ecliptic and equinox J2000; the function returns out
// Accuracy: against PLUTO95 over 1900-2100 within 5.9" in longitude (growing
//           towards 2100), 0.8" in latitude and 5.7e-4 AU in r; Meeus'
//           example 37.a to its printed digits
// Source:   Meeus, Astronomical Algorithms (2nd ed.), chapter 37
SKYVANE_API double *__pluto2(double t, double out[3]);

// __pluto2 turned rectangular: heliocentric {x, y, z} AU, ecliptic and
// equinox J2000.
SKYVANE_API double *_pluto2(double t, double out[3]);
}
