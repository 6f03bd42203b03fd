// The reduction chain: centre, plane, kind and equinox of a vector.
#pragma once

#include "numeric/export.hpp"

struct transform_spec;

extern "C" {

// Carries a vector from the source frame and equinox of *spec to its target
// frame and equinox.
// Given:    spec  frames (centre: helio-, geo-, topo-, barycentric; plane:
//                 ecliptic, equator, horizon; kind: mean, true, apparent)
//                 and equinoxes (of date, J2000, any epoch); the date held in
//                 the context that fun points to
//           in    the vector (AU)
// Returned: out   the vector in the target frame (in may equal out); the
//                 function returns out
// Accuracy: apparent geocentric places vs a chain of ERFA's eraLd, eraAb,
//           eraPmat76 and eraNutm80 on the library's vectors: 0.03 mas
//           (1950-2070)
// Notes:    true: nutation; apparent: light deflection and annual
//           aberration, applied in the mean frame of the date, and diurnal
//           aberration for a topocentric centre. A true or apparent place of
//           another equinox is the true or apparent direction in that epoch's
//           mean frame, the date's nutation taken out before the precession.
//           A frame code with a type above 2 or a centre above 3 gives the
//           failure value _qnan in each component
// Source:   Explanatory Supplement (1992), ch. 3.2; Meeus, Astronomical
//           Algorithms, ch. 21-23
SKYVANE_API double *transform(const transform_spec *spec, const double in[3], double out[3]);

// Equatorial vector of date to the local horizontal frame (x south, y west,
// z zenith) with the local apparent sidereal time and the observer's
// geodetic latitude held in the context; in may equal out.
SKYVANE_API double *equ_hor(const double in[3], double out[3]);

// The inverse of equ_hor; in may equal out.
SKYVANE_API double *hor_equ(const double in[3], double out[3]);
}
