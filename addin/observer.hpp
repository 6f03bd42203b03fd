// The observer of the worksheet functions.
#pragma once

// Returns 0 when both values equal the pair stored last (exact comparison;
// 0, 0 at load), else stores them, sets the observer's lon and lat in the
// date context (degrees to radians), derives its geocentric terms (newobs)
// and returns 1. Longitude in degrees, positive west; latitude in degrees.
int set_observer(double lon_deg, double lat_deg);
