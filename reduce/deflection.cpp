#include "reduce/deflection.hpp"

#include <cmath>

#include "reduce/date_context.hpp"

namespace {

// 2 mu / c^2 of the Sun in AU.
constexpr long double schwarzschild_au = 1.974125722e-08;
// Below this value of 1 - q.e the body lies on the line from the Earth
// through the Sun (behind it or at its place) and is left undeflected.
constexpr long double behind_sun_limit = 1e-9;

// dst = src deflected by the Sun at s (geocentric, AU) at distance e_au.
double *deflect(const double src[3], double dst[3], const double s[3], double e_au, int inverse) {
  const long double px = src[0], py = src[1], pz = src[2];
  const long double sx = s[0], sy = s[1], sz = s[2];
  // q: from the Sun to the body; e: from the observer to the Sun.
  long double qx = px - sx, qy = py - sy, qz = pz - sz;
  const long double q_len = std::sqrt(qx * qx + qy * qy + qz * qz);
  const long double s_len = std::sqrt(sx * sx + sy * sy + sz * sz);
  if (!(q_len > 0) || !(s_len > 0)) {
    dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
    return dst;
  }
  qx /= q_len, qy /= q_len, qz /= q_len;
  const long double ex = sx / s_len, ey = sy / s_len, ez = sz / s_len;
  const long double one_minus_qe = 1 - (qx * ex + qy * ey + qz * ez);
  if (!(one_minus_qe >= behind_sun_limit)) {
    dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
    return dst;
  }
  long double k = schwarzschild_au / (one_minus_qe * e_au);
  if (inverse != 0) k = -k;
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
