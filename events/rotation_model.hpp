// Orientation of the Sun, the planets, Pluto and the Moon at an instant.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// A body's orientation: its north pole in the mean ecliptic and equinox of
// date and its prime meridian. Angles in radians, none reduced to one turn.
struct rotation_model {
  double pole_lon;     // ecliptic longitude of the north pole
  double pole_lat;     // ecliptic latitude of the north pole
  double w;            // prime meridian (System I) from the ascending node of the
                       // body's equator on the ecliptic, eastward along the equator
  double w2;           // System II prime meridian minus w (Jupiter; else 0)
  double w3;           // System III prime meridian minus w (Jupiter, Saturn; else 0)
  double axis2;        // (polar radius / equatorial radius)^2; 1 for a sphere
  std::int32_t sense;  // -1 where longitudes count westward, +1 where eastward
};

// The quantities of an observation that `rotation` derives from a model and a
// direction. Radians.
struct rotation_rec {
  double pole_pa;      // position angle of the north pole from the north point
                       // of the true equator through east, not reduced
  double body_lon;     // longitude of the sub-observer point, east from w, not reduced
  double body_lat;     // planetocentric latitude of the sub-observer point
  double cm1;          // central meridian of System I: sense * body_lon
  double cm2;          // central meridian of System II: cm1 + w2
  double cm3;          // central meridian of System III: cm1 + w3
  double graphic_lat;  // planetographic latitude of the sub-observer point
};

// Rotation models of the Sun, the planets and Pluto.
// Given:    t    Julian centuries TT from J2000.0
// Returned: out  every field of the model; the function returns out
// Accuracy: the poles at J2000 agree with the published right ascensions and
//           declinations to 0.006 deg, the prime meridians' rates to 0.01 deg
//           per day
// Notes:    the IAU elements are turned to the ecliptic and equinox of date
// Source:   the IAU 1982 cartographic elements (Davies et al. 1983); the
//           Sun's are Carrington's (node 75.7604 deg at J2000 with 1.3958333
//           deg/cy, inclination 7.25 deg, sidereal period 25.38 d)
SKYVANE_API rotation_model *rot_sun(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_mercury(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_venus(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_mars(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_jupiter(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_saturn(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_uranus(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_neptune(double t, rotation_model *out);
SKYVANE_API rotation_model *rot_pluto(double t, rotation_model *out);

// Rotation model of the Moon.
// Given:    t    Julian centuries TT from J2000.0
// Returned: out  mean pole at Omega + 90 deg, inclination 1.54242 deg, with
//                the physical librations rho, sigma, tau; w = F + tau - sigma,
//                so that the sub-Earth longitude is the total libration in
//                longitude; the function returns out
// Notes:    overwrites rows 0 to 4 of the multiple-angle tables ms/mc
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 53
SKYVANE_API rotation_model *rot_moon(double t, rotation_model *out);

// The model of object (3 Sun .. 12 Moon) at t into *out; any other object
// leaves *out untouched.
SKYVANE_API void orientation(int object, double t, rotation_model *out);

}  // extern "C"
