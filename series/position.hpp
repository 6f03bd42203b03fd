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

// Position of an object (0 Earth .. 12 Moon, -1 the Moon's row for moonpos) at
// t Julian centuries TT from J2000.0 from the theory of the current precision
// level; frame and centre as the object's theory gives them (see position.cpp).
SKYVANE_API double *position(int object, double t, double out[3]);

// Geocentric Sun, rectangular, ecliptic and equinox of date (AU), from the Earth
// theory of the current precision level.
SKYVANE_API double *sunpos(double t, double out[3]);
}
