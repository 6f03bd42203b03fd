// The abridged lunar theory.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Geocentric Moon {distance AU, longitude, latitude} (rad, longitude not
// reduced), mean ecliptic and equinox of date, abridged theory.
SKYVANE_API double *__moon2(double t, double out[3]);

// __moon2 turned rectangular (AU); no FK5 correction.
SKYVANE_API double *_moon2(double t, double out[3]);
}
