// Light-time corrected position of a body.
#pragma once

#include "numeric/export.hpp"

struct transform_spec;

extern "C" {

// Position of a body at the date less the light time to the Earth.
// Given:    spec  spec->object and its frame; t the date (Julian centuries
//                 TT), which the context must hold
// Returned: out   the body from its theory at t less the light time, the
//                 Earth's place staying that of t, in the theory's own frame
//                 (AU); a theory of the equinox of date is carried from the
//                 equinox of the retarded time to that of t
//           the geocentric distance (AU, extended precision)
// Notes:    at precision 0 the correction is repeated until two distances
//           agree to one light millisecond (at most 32 rounds; a NaN distance
//           ends it); otherwise one step is made and the uncorrected distance
//           returned (the Windows build always makes one step)
// Source:   Explanatory Supplement (1992), sec. 3.32
SKYVANE_API long double astrometric(const transform_spec *spec, double t, double out[3]);
}
