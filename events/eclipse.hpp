// Solar and lunar eclipses of one lunation.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

// kind in (0 solar: the new moon of the lunation, 1 lunar: the full moon after
// it); everything else out. Times in Julian centuries of dynamical time,
// gamma and u in Earth equatorial radii. Only the fields the outcome reaches are
// written.
struct eclipse_rec {
  int32_t kind;
  int32_t type;     // 0 none; lunar 1 penumbral, 2 partial, 3 total;
                    // solar 2 partial, 3 total, 4 annular, 5 annular-total,
                    // plus 16 when not central
  double max_time;  // greatest eclipse
  double gamma;
  double u;
  double pen_mag;   // lunar: penumbral magnitude
  double mag;       // solar magnitude; lunar umbral magnitude
  double pen_semi;  // lunar: semiduration of the penumbral phase
  double par_semi;  // semiduration of the partial phase
  double tot_semi;  // semiduration of the total (solar: total or annular) phase
};

extern "C" {

// Decides whether lunation k has a solar or lunar eclipse and gives its
// type, greatest eclipse, gamma, u, magnitudes and semidurations.
// Given:    k         lunation number (0: new moon of 2000 January 6)
//           e->kind   0 solar (the lunation's new moon), 1 lunar (the full
//                     moon after it)
// Returned: e         the rest of the record, as far as the outcome reaches
// Accuracy: Meeus' series; vs his examples 54.a and 54.b: 6 s in time (his
//           four decimals of a day), 5e-5 in gamma, u and the magnitudes
// Notes:    the solar semidurations (the shadow axis from the penumbra's or
//           the central zone's edge to gamma) are not Meeus'. Uses rows 0..2
//           of ms/mc
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 54
SKYVANE_API void eclipse(int k, eclipse_rec *e);
}
