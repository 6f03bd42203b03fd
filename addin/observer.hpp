// The observer of the worksheet functions.
#pragma once

#include "addin/closed_range.hpp"

// Returns 0 when both values equal the pair stored last (exact comparison;
// 0, 0 at load), else stores them, sets the observer's lon and lat in the
// date context (degrees to radians), derives its geocentric terms (newobs)
// and returns 1. Longitude in degrees, positive west; latitude in degrees.
int set_observer(double lon_deg, double lat_deg);

// True for a latitude (degrees) within -90 to 90, the poles included; false
// beyond and for NaN.
inline bool latitude_valid(double lat_deg) { return closed_range{-90.0, 90.0}.holds(lat_deg); }
