// The observation quantities of a body's orientation seen along a direction,
// and the aberration of sunlight seen from a body.
#pragma once

#include "numeric/export.hpp"
#include "events/rotation_model.hpp"

extern "C" {

// The observation quantities of a body's orientation seen along v.
// Given:    v    rectangular vector from the observer to the body, mean
//                ecliptic and equinox of date (AU or any unit): the
//                geocentric vector gives the point under the Earth, the
//                heliocentric vector the point under the Sun
//           m    the body's rotation model; dpsi, cos_eps and sin_eps of the
//                context fun points to, which must hold the date
// Returned: out  the rotation_rec (seven doubles, in its field order)
// Accuracy: vs Meeus, Astronomical Algorithms, 2nd ed., examples 29.a (the
//           Sun's P, B0, L0), 42.a (Mars), 45.a (Saturn's B, B') and 53.a (the
//           Moon's librations and P): within 0.011 deg on the full theories,
//           Mars' central meridian 0.025 deg (Meeus' prime-meridian
//           constant); central meridians vs the IAU 1982 elements worked in
//           the equator of J2000: 2e-4 deg
SKYVANE_API void rotation(const double v[3], const rotation_model *m, double out[7]);

// Turns v in place by the aberration of sunlight seen from the body: for the
// Earth (0) and the Moon (12) a rotation by -20.4898" about the ecliptic pole,
// for Mercury, Venus and Mars by their mean-orbit aberration with a z term
// that follows the orbit's tilt; any other object leaves v unchanged.
SKYVANE_API void abersun(int object, double v[3]);

}  // extern "C"

static_assert(sizeof(rotation_rec) == 7 * sizeof(double));
