// The complete lunar theory (ELP-2000/82B) and the Moon's dispatch.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// Main-problem term of longitude (sine) and distance (cosine) in the
// arguments D, l', l, F.
struct moon_main_term {
  std::int8_t d, lp, l, f;  // multiples of D, l', l, F
  double lon;               // longitude amplitude, rad
  double dist;              // distance amplitude, m
};

// Main-problem term of latitude (sine).
struct moon_lat_term {
  std::int8_t d, lp, l, f;  // multiples of D, l', l, F
  double lat;               // latitude amplitude, rad
};

// Perturbation term amp * cos(phase + freq * t).
struct moon_pert_term {
  float amp;    // rad (longitude, latitude) or m (distance), > 0
  float phase;  // rad, 0..2pi
  float freq;   // rad per Julian century, >= 0
};

struct moon_pert_series {
  const moon_pert_term *terms;
  std::int32_t count;
};

// Geocentric Moon {distance AU, longitude, latitude} (rad, longitude not
// reduced), mean ecliptic and equinox of date, complete ELP-2000/82B.
SKYVANE_API double *__moon(double t, double out[3]);

// __moon corrected to FK5 and turned rectangular (AU).
SKYVANE_API double *_moon(double t, double out[3]);

// The Moon of the current precision level, rectangular (AU), mean ecliptic
// and equinox of date.
SKYVANE_API double *moonpos(double t, double out[3]);
}
