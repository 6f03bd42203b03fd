// The Earth's barycentric state (VSOP87E) and the solar-system barycentre.
#include "series/earth_bary.hpp"

#include "series/eval_vsop.hpp"
#include "series/generated/vsop87_bary.hpp"
#include "series/vsop_fk5.hpp"

// Barycentric state of the Earth from the complete VSOP87E series (5,556 terms):
// {x, y, z} AU and {vx, vy, vz} AU/day, VSOP87 dynamical ecliptic and equinox
// J2000. t: Julian centuries TDB from J2000.0.
// Accuracy: the authors' check values (vsop87.chk) to 1e-10 AU.
// Source: Bretagnon & Francou, VSOP87 (A&A 202, 309), version E.
double *__earth_bary(double t, double out[6]) { return __eval_vsop(t, out, vsop87::vsop87e_earth); }

// __earth_bary rotated to the FK5 ecliptic and equinox J2000.
double *_earth_bary(double t, double out[6]) { return __vsop_fk5_ecl_j2000(__earth_bary(t, out)); }

// The solar-system barycentre seen from the Earth (AU), FK5 ecliptic and
// equinox J2000: minus the Earth's barycentric position.
double *barycenter(double t, double out[3]) {
  double s[6];
  _earth_bary(t, s);
  for (int i = 0; i < 3; ++i) out[i] = -s[i];
  return out;
}
