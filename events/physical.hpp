// Ephemeris for physical observations of a planet, Pluto or the Moon, and
// visual magnitudes.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// Input and result of `physical` and `magnitude`. Distances in AU, angles in
// radians; positions rectangular in the mean ecliptic (geo_equ: mean equator)
// and equinox of date, geometric (no light time, no aberration).
struct physical_rec {
  std::int32_t object;  // in: object_id; 13 minor planet, 14 comet for magnitude
  double helio[3];      // in: heliocentric position
  double radius;        // equatorial radius: from shape for objects 0..12, else in
  double abs_mag;       // in: absolute magnitude H (objects 13, 14)
  double slope;         // in: G (13) or K (14); Saturn: |sin B| of the rings, out
  double geo_ecl[3];    // geocentric position, ecliptic
  double geo_equ[3];    // geocentric position, equator
  double r;             // heliocentric distance
  double delta;         // geocentric distance
  double semi;          // apparent equatorial semidiameter
  double polar_semi;    // apparent polar semidiameter
  double parallax;      // equatorial horizontal parallax
  double limb_pa;       // position angle of the bright limb's midpoint, (-pi, pi]
  double elong;         // elongation from the Sun, [0, pi]
  double phase_angle;   // angle Sun-body-Earth, [0, pi]
  double phase;         // illuminated fraction of the disk, [0, 1]
  double defect;        // greatest defect of illumination
  double mag;           // visual magnitude
};

// Equatorial radius (AU; km / 149597870.66) and flattening of every object_id
// 0..12.
SKYVANE_API extern const double shape[13][2];

// Ephemeris for physical observations.
// Given:    p->object, p->helio; the context fun points to (sun_ecl,
//           sun_sph, sun_equ, cos_eps0, sin_eps0, the date), which must hold
//           the date
// Returned: p->radius (objects 0..12), geo_ecl to defect, for Saturn slope,
//           and mag (through magnitude)
// Accuracy: vs Meeus' examples 48.a (the Moon: k 8e-5, i 0.006 deg, chi 0.04
//           deg) and 41.a (Venus: k 5e-4), on the full theories; the
//           difference is the apparent Sun of his examples against the
//           geometric one here
// Notes:    the cosines of the phase angle and the elongation are held in
//           [-1, 1] and the phase in [0, 1], so a straight line of Sun, Earth
//           and body gives phase 1 and phase angle 0, never NaN
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 41 (phase,
//           elongation), 45 (Saturn's ring), 48 (position angle of the bright
//           limb)
SKYVANE_API void physical(physical_rec *p);

// Visual magnitude.
// Given:    p->object, phase_angle, r, delta, slope and abs_mag
// Returned: p->mag: the planets' laws, the IAU H, G system (13) and the comet
//           law (14); the Earth -3.86, the Sun -27.6, the Moon unchanged, any
//           other object NaN
// Accuracy: the per-radian coefficients are the printed per-degree ones
//           rounded to 1e-4: within 1e-4 mag of them
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 41
SKYVANE_API void magnitude(physical_rec *p);

}  // extern "C"
