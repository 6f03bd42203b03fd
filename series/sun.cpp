// The geocentric Sun from the Earth's heliocentric theories.
#include "series/sun.hpp"

#include "numeric/constants.hpp"
#include "series/full_series.hpp"
#include "series/truncated_series.hpp"

namespace {

// Reverses the direction in spherical form: out[0], the distance, stays, and L gains half a turn
// without reduction, so 5.0 becomes about 8.14.
double *flip_spherical(double out[3]) {
  out[1] += _pi;
  out[2] = -out[2];
  return out;
}

double *negate(double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = -out[i];
  return out;
}

}  // namespace

double *__sun(double t, double out[3]) { return flip_spherical(__earth(t, out)); }

double *__sun2(double t, double out[3]) { return flip_spherical(__earth2(t, out)); }

// The sign change needs the rectangular form; on {R, L, B} it would make the distance negative.
double *_sun(double t, double out[3]) { return negate(_earth(t, out)); }

double *_sun2(double t, double out[3]) { return negate(_earth2(t, out)); }
