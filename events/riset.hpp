// Rise, transit and set of a body for one local day from three daily places.
#pragma once

#include "numeric/export.hpp"

// One day's place: local apparent sidereal time (rad, as newdate leaves it in
// the date context, not reduced), geocentric apparent right ascension (rad, any
// turn) and declination (rad).
struct riset_row {
  double lst;
  double ra;
  double decl;
};

// Places for t1 - 1 day, t1 and t1 + 1 day (dynamical time), t1 being 0h of the
// local day whose events are sought.
struct riset_window {
  riset_row row[3];
};

// h0 in; rise, transit, set (fractions of the local day; 2.0 when the event does
// not occur) and the altitude at transit out. Angles in radians.
struct riset_rec {
  double h0;
  double rise;
  double transit;
  double set;
  double transit_alt;
};

extern "C" {

// Rise, upper transit and set of a body at the event altitude r->h0 for the
// local day that begins at the window's middle instant.
// Given:    w  the three daily places; r->h0 the event altitude (rad); the
//              zone tzone, the observer and Delta T of fk5
// Returned: r  rise, transit and set as fractions of the local day, the
//              altitude at transit
// Accuracy: that of the three-point interpolation of the places; vs Meeus'
//           example 15.a (Venus at Boston, 1988 March 20): 4e-6 day
// Notes:    instants may lie slightly outside [0, 1) for an event next to
//           midnight; rise and set are 2.0 for a body that does not cross h0
//           that day or whose refinement does not settle
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 15
SKYVANE_API void riset(const riset_window *w, riset_rec *r);
}
