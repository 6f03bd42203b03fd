// The heliocentric Earth-Moon barycentre (VSOP87A).
#include "series/emb.hpp"

#include "series/eval_vsop.hpp"
#include "series/generated/vsop87_bary.hpp"
#include "series/vsop_fk5.hpp"

// Heliocentric state of the Earth-Moon barycentre from the complete VSOP87A
// series (3,322 terms): {x, y, z} AU and {vx, vy, vz} AU/day, VSOP87 dynamical
// ecliptic and equinox J2000. t: Julian centuries TDB from J2000.0.
// Accuracy: the authors' check values (vsop87.chk) to 1e-10 AU.
// Source: Bretagnon & Francou, VSOP87 (A&A 202, 309), version A.
double *__emb(double t, double out[6]) { return __eval_vsop(t, out, vsop87::vsop87a_emb); }

// __emb rotated to the FK5 ecliptic and equinox J2000.
double *_emb(double t, double out[6]) { return __vsop_fk5_ecl_j2000(__emb(t, out)); }

// Heliocentric Earth-Moon barycentre (AU), FK5 ecliptic and equinox J2000; the
// same at every precision level.
double *earthmoon(double t, double out[3]) {
  double s[6];
  _emb(t, s);
  for (int i = 0; i < 3; ++i) out[i] = s[i];
  return out;
}
