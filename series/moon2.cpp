// Abridged lunar theory: the largest terms of ELP-2000/82B over multiple-angle
// tables of the mean arguments.
#include "series/moon2.hpp"

#include <cmath>
#include <iterator>

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "series/eval.hpp"
#include "series/generated/moon2_tables.hpp"
#include "series/mean_arguments.hpp"
#include "series/polyarg.hpp"
#include "series/position.hpp"

namespace {

constexpr double mean_distance_km = 385000.52899;
// Light time over the distance in km, as an aberration in longitude (arcsec km):
// -0.70375" at the mean distance.
constexpr double light_time_arcsec_km = -270943.3872;

template <std::size_t N>
void eval(const eval_term (&terms)[N], int rows, double out[2], double scale) {
  __eval(static_cast<int>(N), rows, terms, out, scale);
}

template <std::size_t N>
void eval2(const eval_term (&terms)[N], int rows, double out[1], double scale) {
  __eval2(static_cast<int>(N), rows, terms, out, scale);
}

template <std::size_t N>
void eval3(const eval_term (&terms)[N], int rows, double out[1], double scale) {
  __eval3(static_cast<int>(N), rows, terms, out, scale);
}

}  // namespace

// Geocentric Moon from the abridged theory: 118 + 60 main-problem terms with
// their secular parts, 51 planetary and Earth-figure terms, nine written-out
// terms and the light time. t: Julian centuries TT from J2000.0.
// out = {distance AU, longitude, latitude rad (longitude not reduced)}, mean
// ecliptic and equinox of date, geometric place less the light time in
// longitude (-0.70"). Accuracy against the complete theory __moon over
// 1800-2200, the light time taken out: 3.3" in longitude, 5.7" in latitude,
// 5.7 km in distance (the planetary distance terms, up to 1.06 km, are not
// held).
// Source: tables derived from Chapront-Touze & Chapront, ELP 2000-82B, by
// tools/gen_moon2.py; mean arguments of mean_arguments.hpp.
// Precision level 2 evaluates the main longitude-and-distance and latitude
// tables only.
double *__moon2(double t, double out[3]) {
  const double d = static_cast<double>(d_moon(t));
  const double f = static_cast<double>(f_moon(t));
  const double l = static_cast<double>(l_moon(t));
  const double mm = static_cast<double>(m_moon(t));
  const double m = static_cast<double>(m_sun(t));

  out[0] = mean_distance_km;
  out[1] = l * secrad;
  out[2] = 0.0;

  polyarg(d, 0, 6);
  polyarg(m, 1, 3);
  polyarg(mm, 2, 5);
  polyarg(f, 3, 4);
  if (precision >= 2) {
    eval(moon2::main, 4, out, 0.0001);
    eval2(moon2::lat, 4, &out[2], 0.0001);
  } else {
    const double s1 = 0.00001 * t;
    const double s2 = 0.1 * t * s1;
    const double s3 = 0.1 * t * s2;
    const double s4 = 0.1 * t * s3;

    eval(moon2::main, 4, out, 0.0001);
    eval(moon2::main_t1, 4, out, s1);
    eval(moon2::main_t2, 4, out, s2);
    eval(moon2::main_t3, 3, out, s3);
    eval2(moon2::main_t4, 3, &out[1], s4);
    eval2(moon2::lat, 4, &out[2], 0.0001);
    eval2(moon2::lat_t1, 4, &out[2], s1);
    eval2(moon2::lat_t2, 4, &out[2], s2);

    const double v = static_cast<double>(l0_venus(t));
    const double e = static_cast<double>(l0_earth(t));
    const double ma = static_cast<double>(l0_mars(t));
    const double j = static_cast<double>(l0_jupiter(t));
    const double s = static_cast<double>(l0_saturn(t));

    out[0] += 57.01 * s2 * std::sin(18.0 * v - 16.0 * e - mm + 1.07341);

    // Rows V, E, M' (kept), Ma, J, D of the planetary longitude table. It
    // has a part in t only: the theory holds no planetary series in t^2
    // and above.
    polyarg(v, 0, 26);
    polyarg(e, 1, 29);
    polyarg(ma, 3, 8);
    polyarg(j, 4, 3);
    polyarg(d, 5, 2);
    eval3(moon2::plon, 6, &out[1], 0.0001);
    eval3(moon2::plon_t1, 6, &out[1], s1);

    double w = (7.06304 + 0.002988 * t) * std::sin(l - f);
    w += 0.49331 * std::sin(l + mm - f);
    w += 0.4914 * std::sin(l - mm - f);
    w += 0.36061 * std::sin(l + f);
    w += 0.28937 * std::sin(e + d - f + 1.66042);
    w += 0.16376 * std::sin(2.0 * j - 5.0 * s - 0.21351);
    w += 248.4 * s1 * std::sin(e + d - f - 2.88304);
    w += 98.21 * s2 * std::sin(2.0 * j - 5.0 * s + 2.23813);
    w += 4.93 * s2 * std::sin(l - f - 0.2623);
    out[1] += w + light_time_arcsec_km / out[0];

    // Rows V, E, M', D, L, F of the planetary latitude table.
    polyarg(d, 3, 2);
    polyarg(l, 4, 1);
    polyarg(f, 5, 2);
    eval3(moon2::plat, 6, &out[2], 0.0001);
    eval3(moon2::plat_t1, 6, &out[2], s1);
  }
  out[0] *= skyvane::au_per_km;
  out[1] *= radsec;
  out[2] *= radsec;
  return out;
}

// __moon2 turned rectangular (AU), mean ecliptic and equinox of date; no FK5
// correction.
double *_moon2(double t, double out[3]) { return cart(__moon2(t, out), out); }
