/*
 * Evaluates precession angles as polynomials in the starting epoch and the interval, then
 * multiplies the three rotations out into a matrix. The polynomials run in long double, and store
 * rounds each angle once. precmat needs an array that one of the angle functions has filled, from
 * either the equatorial or the ecliptic set.
 */
#include "reduce/precession.hpp"

#include <cmath>

#include "numeric/constants.hpp"

namespace {

// Stores angle k with its cosine and sine, both of the stored double.
void store(double *out, int k, long double angle) {
  const double a = static_cast<double>(angle);
  out[3 * k] = a;
  out[3 * k + 1] = std::cos(a);
  out[3 * k + 2] = std::sin(a);
}

}  // namespace

double *prec_equ(double t0, double dt, double out[9]) {
  const long double T = t0, d = dt;
  // zeta and z share this linear coefficient and differ from dt^2 on. For t0 = 0 and dt = 1, zeta
  // is 2306.2181 + 0.30188 + 0.017998 = 2306.537978 arcseconds.
  const long double rate = 2306.2181L + T * (1.39656L - T * 0.000139L);
  const long double zeta = d * (rate + d * ((0.30188L - T * 0.000344L) + d * 0.017998L));
  const long double z = d * (rate + d * ((1.09468L + T * 0.000066L) + d * 0.018203L));
  const long double theta =
      d * ((2004.3109L - T * (0.85330L + T * 0.000217L)) - d * ((0.42665L + T * 0.000217L) + d * 0.041833L));
  store(out, 0, zeta * radsec);
  store(out, 1, z * radsec);
  store(out, 2, theta * radsec);
  return out;
}

double *prec_equ_j2000(double t, double out[9]) {
  const long double d = t;
  store(out, 0, d * (2306.2181L + d * (0.30188L + d * 0.017998L)) * radsec);
  store(out, 1, d * (2306.2181L + d * (1.09468L + d * 0.018203L)) * radsec);
  store(out, 2, d * (2004.3109L - d * (0.42665L + d * 0.041833L)) * radsec);
  return out;
}

double *prec_ecl(double t0, double dt, double out[9]) {
  const long double T = t0, d = dt;
  // Pi - 90 deg in radians: Pi = 174 deg 52' 34.982" + 3289.4789" T
  // + 0.60622" T^2 - (869.8089" + 0.50491" T) dt + 0.03536" dt^2.
  const long double pi_m90 = 1.48137235604778L + T * (0.015947843744411473L + T * 2.939037497622229e-06L) -
                             d * ((0.004216952546708363L + T * 2.447872757290158e-06L) - d * 1.7143011764033194e-07L);
  const long double angle1 = -pi_m90;
  const long double p =
      d * ((5029.0966L + T * (2.22226L - T * 0.000042L)) + d * ((1.11113L - T * 0.000042L) - d * 0.000006L)) * radsec;
  const long double eta =
      d * ((47.0029L - T * (0.06603L - T * 0.000598L)) + d * ((-0.03302L + T * 0.000598L) + d * 0.000060L)) * radsec;
  store(out, 0, angle1);
  // Subtracts the stored double, not angle1, so that its rounding cancels when the two angles add
  // up; angle 0 must be stored first. With dt = 0 they are exact opposites and the matrix is the
  // identity to rounding.
  store(out, 1, p - static_cast<long double>(out[0]));
  store(out, 2, eta);
  return out;
}

double *prec_ecl_j2000(double t, double out[9]) { return prec_ecl(0.0, t, out); }

double *precmat(const double a[9], double m[9]) {
  const long double c1 = a[1], s1 = a[2], c2 = a[4], s2 = a[5], c3 = a[7], s3 = a[8];
  m[0] = static_cast<double>(c1 * c2 * c3 - s1 * s2);
  m[1] = static_cast<double>(-s1 * c2 * c3 - c1 * s2);
  m[2] = static_cast<double>(-c2 * s3);
  m[3] = static_cast<double>(s1 * c2 + c1 * s2 * c3);
  m[4] = static_cast<double>(c1 * c2 - s1 * s2 * c3);
  m[5] = static_cast<double>(-s2 * s3);
  m[6] = static_cast<double>(c1 * s3);
  m[7] = static_cast<double>(-s1 * s3);
  // The outer two rotations turn about the z axis, so this element depends on the middle angle
  // alone.
  m[8] = static_cast<double>(c3);
  return m;
}
