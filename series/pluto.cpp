// Pluto from the PLUTO95 representation: cubic secular parts and Poisson terms.
#include "series/pluto.hpp"

#include <cmath>
#include <iterator>

#include "numeric/constants.hpp"
#include "numeric/horner.hpp"
#include "numeric/vectors.hpp"
#include "series/generated/pluto95.hpp"

namespace {

// Adds factor * sum over the terms of (cos amp cos(f freq) + sin amp sin(f freq))
// to out[0..2]; f in days since the start of the interval.
void pluto_sum(double f, int n, const pluto_term *terms, double out[3], long double factor) {
  long double sx = 0.0L, sy = 0.0L, sz = 0.0L;
  for (int i = n - 1; i >= 0; --i) {
    const pluto_term &p = terms[i];
    const double th = f * p.freq;
    const long double c = std::cos(th), s = std::sin(th);
    sx += p.xc * c + p.xs * s;
    sy += p.yc * c + p.ys * s;
    sz += p.zc * c + p.zs * s;
  }
  out[0] = static_cast<double>(out[0] + factor * sx);
  out[1] = static_cast<double>(out[1] + factor * sy);
  out[2] = static_cast<double>(out[2] + factor * sz);
}

// The fit covers x in [-1, 1]; the edges are taken with a margin of a few
// nanoseconds so that the published end dates themselves stay inside.
constexpr long double x_margin = 1e-12L;

}  // namespace

double *_pluto(double t, double out[3]) {
  const long double x = 0.4999315630988229L * t + 0.49976047084588004L;
  if (!(x >= -1.0L - x_margin && x <= 1.0L + x_margin)) {
    out[0] = out[1] = out[2] = _qnan;
    return out;
  }
  const long double x2 = x * x;
  for (int c = 0; c < 3; ++c) {
    out[c] = static_cast<double>(skyvane::horner(pluto95::secular[c], x));
  }
  const double f = static_cast<double>(73060.0L * x);
  pluto_sum(f, static_cast<int>(std::size(pluto95::periodic)), pluto95::periodic, out, 1.0L);
  pluto_sum(f, static_cast<int>(std::size(pluto95::poisson1)), pluto95::poisson1, out, x);
  pluto_sum(f, static_cast<int>(std::size(pluto95::poisson2)), pluto95::poisson2, out, x2);
  const double y = out[1], z = out[2];
  out[1] = y * e2000[0] + z * e2000[1];
  out[2] = z * e2000[0] - y * e2000[1];
  return out;
}

double *__pluto(double t, double out[3]) { return spheric(_pluto(t, out), out); }
