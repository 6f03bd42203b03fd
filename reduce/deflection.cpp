#include "reduce/deflection.hpp"

#include "numeric/vectors.hpp"
#include "reduce/date_context.hpp"

namespace {

// 2 mu / c^2 of the Sun in AU.
constexpr long double schwarzschild_au = 1.974125722e-08;
// Below this value of 1 - q.e the body lies on the line from the Earth
// through the Sun (behind it or at its place) and is left undeflected.
constexpr long double behind_sun_limit = 1e-9;

// dst = src deflected by the Sun at s (geocentric, AU) at distance e_au.
double *deflect(const double src[3], double dst[3], const double s[3], double e_au, int inverse) {
  // q: from the Sun to the body; e: from the observer to the Sun. A body at
  // the Sun's place has no direction from it and is left alone.
  double q[3] = {src[0] - s[0], src[1] - s[1], src[2] - s[2]}, e[3];
  if ((q[0] == 0 && q[1] == 0 && q[2] == 0) || (s[0] == 0 && s[1] == 0 && s[2] == 0)) {
    dupvec(src, dst);
    return dst;
  }
  univec(q, q);
  univec(s, e);
  const long double qx = q[0], qy = q[1], qz = q[2], ex = e[0], ey = e[1], ez = e[2];
  const long double one_minus_qe = 1 - (qx * ex + qy * ey + qz * ez);
  if (!(one_minus_qe >= behind_sun_limit)) {
    dupvec(src, dst);
    return dst;
  }
  long double k = schwarzschild_au / (one_minus_qe * e_au);
  if (inverse != 0) k = -k;
  const long double px = src[0], py = src[1], pz = src[2];
  const long double pe = px * ex + py * ey + pz * ez;
  const long double pq = px * qx + py * qy + pz * qz;
  dst[0] = static_cast<double>(px + k * (pe * qx - pq * ex));
  dst[1] = static_cast<double>(py + k * (pe * qy - pq * ey));
  dst[2] = static_cast<double>(pz + k * (pe * qz - pq * ez));
  return dst;
}

}  // namespace

double *deflect_ecl(const double src[3], double dst[3], int inverse) {
  return deflect(src, dst, fun->sun_ecl, fun->sun_sph[0], inverse);
}

double *deflect_equ(const double src[3], double dst[3], int inverse) {
  return deflect(src, dst, fun->sun_equ, fun->sun_sph[0], inverse);
}
