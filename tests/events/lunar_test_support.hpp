// Units shared by the lunar phenomena tests.
#pragma once

#include <cmath>

#include <erfa.h>

namespace skyvane_test {

constexpr double days_per_century = 36525.0;
constexpr double second = 1.0 / 86400.0;  // in days
constexpr double minute = 60 * second;
constexpr double degree = 3.141592653589793 / 180.0;
constexpr double arcsec = degree / 3600.0;

// Prefilled into records to see that a function writes every field.
constexpr double sentinel = 1e300;
inline bool written(double v) { return std::isfinite(v) && v != sentinel; }

// Julian ephemeris day of a time in Julian centuries TT from J2000.0.
inline double jde(double t) { return 2451545.0 + t * days_per_century; }

// Julian day of a calendar date of the Gregorian calendar (years after 1582).
inline double gregorian_jd(int year, int month, int day, int hour, int min) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int a = year / 100;
  const int b = 2 - a + a / 4;
  return static_cast<int>(365.25 * (year + 4716)) + static_cast<int>(30.6001 * (month + 1)) + day + b - 1524.5 +
         (hour + min / 60.0) / 24.0;
}

// Independent reference: ERFA's Moon (eraMoon98, Meeus' abridged ELP-2000/82
// as adopted by SOFA) and Earth (eraEpv00), at a Julian ephemeris day.

// The Moon's geocentric position (au, GCRS).
inline void reference_moon(double jde, double p[3]) {
  double pv[2][3];
  eraMoon98(2400000.5, jde - 2400000.5, pv);
  for (int i = 0; i < 3; ++i) p[i] = pv[0][i];
}

inline double reference_distance_km(double jde) {
  double p[3];
  reference_moon(jde, p);
  return eraPm(p) * 149597870.7;
}

// The Moon's longitude and latitude and the Sun's apparent longitude
// (geometric less 20.4898" / R), ecliptic of date (IAU 2006), rad.
struct ReferenceEcliptic {
  double moon_lon, moon_lat, sun_lon;
};

inline ReferenceEcliptic reference_ecliptic(double jde) {
  const double d1 = 2400000.5, d2 = jde - 2400000.5;
  double moon[3], earth_helio[2][3], earth_bary[2][3], ecliptic[3][3];
  reference_moon(jde, moon);
  eraEpv00(d1, d2, earth_helio, earth_bary);
  eraEcm06(d1, d2, ecliptic);
  double sun[3] = {-earth_helio[0][0], -earth_helio[0][1], -earth_helio[0][2]};
  double m[3], s[3], sun_lat;
  eraRxp(ecliptic, moon, m);
  eraRxp(ecliptic, sun, s);
  ReferenceEcliptic r;
  eraC2s(m, &r.moon_lon, &r.moon_lat);
  eraC2s(s, &r.sun_lon, &sun_lat);
  r.sun_lon -= 20.4898 * arcsec / eraPm(sun);
  return r;
}

// The Moon's declination on the true equator of date given by the
// bias-precession-nutation matrix npb (eraPnm06a), rad.
inline double reference_decl(double jde, double npb[3][3]) {
  double moon[3], q[3], ra, decl;
  reference_moon(jde, moon);
  eraRxp(npb, moon, q);
  eraC2s(q, &ra, &decl);
  return decl;
}

// A root of f near x0 by the secant method (f smooth, root within a day).
template <typename F>
double refine_root(F f, double x0) {
  double a = x0 - 0.01, b = x0 + 0.01;
  double fa = f(a), fb = f(b);
  for (int i = 0; i < 20 && fb != fa && std::fabs(b - a) > 1e-9; ++i) {
    const double c = b - fb * (b - a) / (fb - fa);
    a = b;
    fa = fb;
    b = c;
    fb = f(b);
  }
  return b;
}

// The extreme of f within x0 +- 1 day by golden-section search (sign +1 for a
// maximum, -1 for a minimum).
template <typename F>
double refine_extreme(F f, double x0, double sign) {
  double lo = x0 - 1.0, hi = x0 + 1.0;
  for (int i = 0; i < 60; ++i) {
    const double m1 = lo + (hi - lo) * 0.381966, m2 = lo + (hi - lo) * 0.618034;
    if (sign * f(m1) > sign * f(m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  return 0.5 * (lo + hi);
}

}  // namespace skyvane_test
