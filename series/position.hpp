// Dispatch of the position theories by object and accuracy level.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

// Every position theory of the dispatch tables: writes a rectangular position
// (AU) into out and returns out.
using theory_fn = double *(*)(double t, double out[3]);

extern "C" {

// Accuracy level read by every dispatch: 0 complete series (the default),
// 1 truncated series, 2 short series.
SKYVANE_API extern std::int32_t precision;

// Position of an object from the theory of the current precision level.
// Given:    object  0 Earth, 1 solar-system barycentre, 2 Earth-Moon
//                   barycentre, 3 Sun, 4..10 Mercury..Neptune, 11 Pluto,
//                   12 Moon, -1 the Moon for moonpos
//           t       Julian centuries TT from J2000.0
// Returned: out     rectangular AU; the function returns out
// Notes:    frames: the Earth and the planets heliocentric, ecliptic and
//           equinox of date; the Sun and the Moon geocentric, of date; Pluto
//           and the Earth-Moon barycentre heliocentric, J2000; the barycentre
//           seen from the Earth, J2000. object must lie in -1..12 and
//           precision in 0..2. The Moon, Pluto and the barycentres have no
//           short theory: level 2 gives their level 1 theory.
SKYVANE_API double *position(int object, double t, double out[3]);

// The geocentric Sun of the current precision level (rectangular AU, ecliptic
// and equinox of date).
SKYVANE_API double *sunpos(double t, double out[3]);
}
