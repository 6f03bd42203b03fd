// The Earth's barycentric state (VSOP87E) and the solar-system barycentre.
#include "series/earth_bary.hpp"

#include "series/eval_vsop.hpp"
#include "series/generated/vsop87_bary.hpp"
#include "series/vsop_fk5.hpp"

double *__earth_bary(double t, double out[6]) { return __eval_vsop(t, out, vsop87::vsop87e_earth); }

// The rotation works in place on the array just filled, which barycenter relies on when it ignores
// the return value.
double *_earth_bary(double t, double out[6]) { return __vsop_fk5_ecl_j2000(__earth_bary(t, out)); }

double *barycenter(double t, double out[3]) {
  // The state needs six elements, but out has three.
  double s[6];
  _earth_bary(t, s);
  for (int i = 0; i < 3; ++i) out[i] = -s[i];
  return out;
}
