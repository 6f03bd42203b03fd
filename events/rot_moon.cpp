#include <cmath>

#include "events/rotation_model.hpp"
#include "numeric/constants.hpp"
#include "reduce/lunisol.hpp"
#include "series/eval.hpp"
#include "series/polyarg.hpp"

namespace {

// Rows of the multiple-angle tables: M', D, F, F + 90 deg (F*), M.
constexpr int row_mp = 0, row_d = 1, row_f = 2, row_fstar = 3, row_m = 4;

// Amplitudes in units of 1e-8 radian.
constexpr double amplitude_unit = 1e-8;

constexpr eval_term term(int mp, int d, int f, int fstar, int m, int a, int b = 0) {
  return {{mp, d, f, fstar, m, 0, 0, 0, 0, 0, 0, 0}, {a, b, 0, 0, 0, 0}};
}

// Physical libration in node (sine amplitude, -sigma) and in inclination
// (cosine amplitude, -rho); multipliers of M', D, F, F*.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 53 (rho, sigma).
constexpr eval_term node_inclination[] = {
    term(1, 0, 0, 0, 0, 1825923, 48031), term(0, 0, 0, 1, 0, -1455032, -39183), term(1, 0, -2, 0, 0, 442216, -11938),
    term(0, 0, 2, 0, 0, 180906, 5114),   term(0, -2, 2, 0, 0, 53818, 1484),     term(1, -2, 0, 0, 0, -44740, 942),
    term(1, 0, 0, 1, 0, -25936, -349),   term(2, 0, 0, 0, 0, 16210, 0),         term(1, 0, 2, 0, 0, 14913, 349),
    term(1, 0, 0, -1, 0, 12968, 0),      term(1, 0, -1, 0, 0, -12320, 349),     term(1, -2, 2, 0, 0, -8429, -244),
    term(1, 0, 0, -3, 0, -6484, 0),
};

// Physical libration in longitude tau (sine amplitude); multipliers of M', D,
// F, F*, M. The term in M is taken without the eccentricity factor.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 53 (tau).
constexpr eval_term longitude[] = {
    term(0, 0, 0, 0, 1, 43982), term(2, 0, -2, 0, 0, 8255),  term(1, 0, 0, 0, 0, -8151),  term(2, -2, 0, 0, 0, 4817),
    term(1, 0, 0, -1, 0, 3194), term(1, -2, 0, 0, 0, 2007),  term(1, -1, 0, 0, 0, -1676), term(0, -2, 2, 0, 0, 803),
    term(1, 0, -1, 0, 0, -681), term(1, -1, 0, 0, -1, -559), term(2, -2, 0, 0, -1, 471),  term(0, 2, 0, 0, 0, -244),
    term(2, 0, 0, -2, 0, -244), term(1, 0, -2, 0, 0, -209),  term(2, 0, 0, 0, 0, -209),   term(2, -2, 0, 0, -2, 192),
};

constexpr int count(const auto &table) { return static_cast<int>(sizeof table / sizeof table[0]); }

// 90 deg - 1.54242 deg, the mean pole's ecliptic latitude.
constexpr double mean_pole_lat = 1.5438760774657498;

}  // namespace

rotation_model *rot_moon(double t, rotation_model *out) {
  double fund[10];
  lunisol(t, fund);
  const double m = fund[1], mp = fund[2], d = fund[3], f = fund[4], node = fund[5];

  polyarg(mp, row_mp, 2);
  polyarg(d, row_d, 2);
  polyarg(f, row_f, 3);
  turnarg(row_f, row_fstar);
  polyarg(m, row_m, 2);

  // {pole_lat, w}: the inclination sum goes to the first, the node sum to the second.
  double lat_node[2] = {mean_pole_lat, 0};
  __eval(count(node_inclination), 4, node_inclination, lat_node, amplitude_unit);
  const long double sigma_neg = lat_node[1];
  out->pole_lat = lat_node[0];
  out->pole_lon = static_cast<double>(static_cast<long double>(_pi_2) + node);
  out->pole_lon = static_cast<double>(out->pole_lon - sigma_neg);

  const long double tl = t;
  const long double w = sigma_neg + static_cast<long double>(f) + 6.912e-05L * std::sin(2.09003L + 2.301199L * tl) +
                        3.421e-05L * std::sin(static_cast<long double>(node)) +
                        4.01e-06L * std::sin(1.26641L + 0.352312L * tl);
  double w_out[1] = {static_cast<double>(w)};
  __eval2(count(longitude), 5, longitude, w_out, amplitude_unit);
  out->w = w_out[0];
  out->w2 = 0;
  out->w3 = 0;
  out->axis2 = 1;
  out->sense = +1;
  return out;
}
