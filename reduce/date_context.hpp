// The per-date reduction context, the observer and the reduction request.
#pragma once

#include <cstddef>
#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// The observer: height (AU, above the ellipsoid), geographic longitude
// (radians, positive west), geodetic latitude (radians) and the geocentric
// terms newobs derives from them.
struct observer_rec {
  double height;
  double lon;
  double lat;
  double cos_lat;
  double sin_lat;
  double geo_lat;  // geocentric latitude
  double rho_cos;  // rho cos phi', AU: distance from the Earth's axis
  double rho_sin;  // rho sin phi', AU: distance from the equatorial plane
};

// Everything the reductions need for one date: 107 doubles. Times in Julian
// centuries, angles in radians, distances in AU; "ecliptic" and "equatorial"
// without an epoch mean the mean ecliptic or equator and equinox of the date.
struct date_context {
  double fund[10];     // t, M, M', D, F, Omega, L, F + L, L - M - pi, e
  double prec[9];      // zeta, z, theta from J2000, each with cosine and sine
  double prec_mat[9];  // date vector = prec_mat * J2000 vector
  double eps0;         // mean obliquity
  double cos_eps0;
  double sin_eps0;
  double eps;  // true obliquity, eps0 + deps
  double cos_eps;
  double sin_eps;
  double deps;  // nutation in obliquity
  double dpsi;  // nutation in longitude
  double cos_dpsi;
  double sin_dpsi;
  double nut_mat[9];      // true equatorial = nut_mat * mean equatorial
  double sun_sph[3];      // geocentric Sun {distance, lon, lat}, ecliptic
  double sun_ecl[3];      // geocentric Sun, ecliptic, geometric
  double sun_ecl2000[3];  // geocentric Sun, ecliptic J2000
  double sun_equ[3];      // geocentric Sun, equatorial (mean obliquity)
  double sun_equ2000[3];  // geocentric Sun, equatorial J2000
  double earth_ecl[3];    // barycentric Earth, ecliptic
  double earth_vecl[3];   // its velocity / c, ecliptic
  double earth_ecl2000[3];
  double earth_vecl2000[3];
  double earth_equ[3];
  double earth_vequ[3];
  double earth_equ2000[3];
  double earth_vequ2000[3];
  double delta_t;  // Delta T (centuries)
  double ut;       // t - delta_t
  double mst;      // Greenwich mean sidereal time, -pi..pi
  double ast;      // Greenwich apparent sidereal time, mst + dpsi cos_eps
  double lst;      // local apparent sidereal time, ast - obs.lon
  double cos_lst;
  double sin_lst;
  observer_rec obs;
  double obs_ecl[3];  // observer's geocentric position, ecliptic (true obliquity)
  double obs_equ[3];  // {rho_cos cos_lst, rho_cos sin_lst, rho_sin}, true equator
};

// The request of the reduction chain and the light-time correction.
struct transform_spec {
  int32_t object;               // object_id
  int32_t source_frame;         // frame_code of the input vector
  int32_t target_frame;         // frame_code asked for
  int32_t source_equinox_mode;  // equinox_mode of the input vector
  double source_equinox;        // its epoch (centuries)
  int32_t target_equinox_mode;  // equinox_mode asked for
  double target_equinox;        // its epoch (centuries)
};

// The one context, zero at load.
SKYVANE_API extern date_context fk5;
// The way every function reaches it: &fk5, never changed.
SKYVANE_API extern date_context *const fun;

// Fills cos_lat, sin_lat, geo_lat, rho_cos and rho_sin of *obs from its lat
// and height on the IAU 1976 ellipsoid (a = 6378.137 km, 1 - f = 0.99664719);
// lon is neither read nor written. Agrees with ERFA eraGd2gce on the same
// ellipsoid to 1e-18 AU (Meeus, Astronomical Algorithms, ch. 11).
SKYVANE_API void newobs(observer_rec *obs);
}

static_assert(sizeof(observer_rec) == 8 * sizeof(double));
static_assert(sizeof(date_context) == 107 * sizeof(double));
// Runs that other functions receive as arrays.
static_assert(offsetof(date_context, fund) == 0);
static_assert(offsetof(date_context, prec) == 10 * sizeof(double));
static_assert(offsetof(date_context, prec_mat) == 19 * sizeof(double));
static_assert(offsetof(date_context, eps0) == 28 * sizeof(double));
static_assert(offsetof(date_context, deps) == 34 * sizeof(double));
static_assert(offsetof(date_context, dpsi) == offsetof(date_context, deps) + sizeof(double));
static_assert(offsetof(date_context, sin_dpsi) == offsetof(date_context, eps0) + 9 * sizeof(double));
static_assert(offsetof(date_context, nut_mat) == 38 * sizeof(double));
static_assert(offsetof(date_context, sun_sph) == 47 * sizeof(double));
static_assert(offsetof(date_context, earth_ecl) == 62 * sizeof(double));
static_assert(offsetof(date_context, earth_vecl2000) == offsetof(date_context, earth_ecl2000) + 3 * sizeof(double));
static_assert(offsetof(date_context, delta_t) == 86 * sizeof(double));
static_assert(offsetof(date_context, obs) == 93 * sizeof(double));
static_assert(offsetof(date_context, obs_equ) == 104 * sizeof(double));
