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

// Geocentric Moon from the complete ELP-2000/82B series: the main problem
// (1034 longitude-and-distance and 918 latitude records, amplitudes adjusted
// to the constants fitted to DE200/LE200) and the 35,227 perturbation terms of
// series 4..36 (Earth and Moon figure, planets, tides, relativity, solar
// eccentricity).
// Given:    t    Julian centuries TDB from J2000.0
// Returned: out  {distance AU, longitude rad (not reduced), latitude rad},
//                mean ecliptic and equinox of date; the function returns out
// Accuracy: the authors' check values (Table H, 1828-2047, rotated to the
//           inertial ecliptic of J2000) within 2.5 m, the float perturbation
//           frequencies costing most at the oldest date
// Source:   Chapront-Touze & Chapront, ELP 2000-82B (A&A 124, 50; A&A 190, 342)
SKYVANE_API double *__moon(double t, double out[3]);

// __moon corrected to FK5 and turned rectangular (AU), mean ecliptic and
// equinox of date.
SKYVANE_API double *_moon(double t, double out[3]);

// The Moon of the current precision level (complete theory at level 0, the
// abridged one above), rectangular (AU), mean ecliptic and equinox of date.
SKYVANE_API double *moonpos(double t, double out[3]);
}
