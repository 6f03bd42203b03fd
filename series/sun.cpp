// The geocentric Sun from the Earth's heliocentric theories.
#include "series/sun.hpp"

#include "numeric/constants.hpp"
#include "series/full_series.hpp"
#include "series/truncated_series.hpp"

namespace {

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

// Geocentric Sun {R AU, L, B rad}, ecliptic and equinox of date, from the
// complete Earth series __earth: L + pi and -B; no FK5 correction, L not
// reduced. t: Julian centuries TT from J2000.0.
double *__sun(double t, double out[3]) { return flip_spherical(__earth(t, out)); }

// The same from the truncated Earth series __earth2.
double *__sun2(double t, double out[3]) { return flip_spherical(__earth2(t, out)); }

// Geocentric Sun, rectangular AU, FK5 ecliptic and equinox of date: the
// negated complete Earth _earth.
double *_sun(double t, double out[3]) { return negate(_earth(t, out)); }

// The same from the truncated Earth _earth2 (no FK5 correction).
double *_sun2(double t, double out[3]) { return negate(_earth2(t, out)); }
