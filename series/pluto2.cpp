// Pluto from a short trigonometric series in the mean longitudes of Jupiter,
// Saturn and Pluto.
#include "series/pluto2.hpp"

#include <iterator>

#include "numeric/vectors.hpp"
#include "series/eval.hpp"
#include "series/polyarg.hpp"

namespace {

constexpr eval_term T(int p, int s, int j, int rs, int rc, int ls, int lc, int bs, int bc) {
  return eval_term{{p, s, j}, {rs, rc, ls, lc, bs, bc}};
}

// Multiples of P, S, J; radius vector sine and cosine (1e-8 AU), longitude and
// latitude sine and cosine (1e-9 rad).
constexpr eval_term pluto_series[] = {
    T(1, 0, 0, 668673340, 689558760, -345555748, 346420873, -95174514, -261360891),
    T(2, 0, 0, -118260860, -3337650, 15664312, -86493403, 61564098, 29193651),
    T(3, 0, 0, 15936570, -14399530, 10660820, 21127577, -18342345, 5720543),
    T(4, 0, 0, -189480, 4824430, -5962725, -3311221, 3118746, -5095052),
    T(5, 0, 0, -666340, -855760, 2251945, -608474, 327476, 1753148),
    T(6, 0, 0, 308410, -57650, -666977, 542116, -533966, -450958),
    T(-1, 1, 0, -61400, 222540, 355157, -172543, 86655, 196576),
    T(0, 1, 0, 44340, 44430, -70598, -85590, 5410, -2303),
    T(1, 1, 0, -15180, 6410, -102712, -56513, 35534, -16528),
    T(2, 1, 0, -50, 7920, -66531, 52551, -34, -11763),
    T(3, 1, 0, 5180, 5180, -10489, 60528, -5742, -9826),
    T(-2, 2, 0, -130, -2210, 21589, 8080, -1117, 680),
    T(-1, 2, 0, 8370, -4940, 18954, -15899, -1640, 3665),
    T(0, 2, 0, -2810, 6160, 10384, -21450, -139, -2792),
    T(0, -1, 1, 2600, -3950, 43353, -8464, -3089, 4520),
    T(1, -1, 1, -1910, -3960, 14643, -24678, 296, 4084),
    T(-3, 0, 1, -32180, 3700, -16824, 18483, 10157, -4974),
    T(-2, 0, 1, 80190, -78690, -40194, -18116, -5201, 12077),
    T(-1, 0, 1, 1050, 456370, 123028, 13037, 2740, 3508),
    T(0, 0, 1, 86230, 84440, 20577, -6248, 5305, 14398),
    T(1, 0, 1, -8960, -8010, 6859, -1099, -2164, -506),
    T(2, 0, 1, 2080, -1220, 1937, -4677, 261, 139),
    T(3, 0, 1, -1330, 650, -907, -2687, 122, 261),
    T(4, 0, 1, -160, 10, -1361, -523, 34, 34),
    T(-3, 1, 1, -220, 70, -593, -453, 69, 34),
    T(-2, 1, 1, -80, 160, -750, 17, 52, 0),
    T(-1, 1, 1, 20, 90, -261, 366, 17, -17),
    T(0, 1, 1, 120, 50, -17, 261, 0, -34),
    T(1, 1, 1, 10, -30, 69, 122, 17, 0),
    T(3, 1, 1, 10, 0, 17, 87, 17, -17),
    T(-6, 0, 2, 90, 50, 139, 52, -34, -52),
    T(-5, 0, 2, 20, -10, -52, 104, 17, 34),
    T(-4, 0, 2, 140, 100, 104, -226, -139, 34),
    T(-3, 0, 2, -650, 120, 174, 383, 174, -122),
    T(-2, 0, 2, 1260, -2330, -994, -558, 0, 366),
    T(-1, 0, 2, 2700, 10680, 2740, -802, 139, 87),
    T(0, 0, 2, 2540, 1550, 209, -314, 226, 279),
    T(1, 0, 2, -260, -20, -69, 139, -34, -52),
    T(2, 0, 2, 70, 0, -87, 0, 0, 0),
    T(3, 0, 2, -110, 40, 52, 69, 0, 17),
    T(-2, 0, 3, 40, -140, -17, -17, 0, 17),
    T(-1, 0, 3, 180, 350, 104, -52, 0, 0),
    T(0, 0, 3, 130, 30, -17, -34, 0, 17),
};

}  // namespace

// Heliocentric Pluto from a 43-term series in the mean longitudes of Pluto P,
// Saturn S and Jupiter J. t: Julian centuries TT from J2000.0.
// out = {r AU, longitude, latitude rad (longitude not reduced)}, ecliptic and
// equinox J2000. Accuracy: against PLUTO95 over 1900-2100 within 5.9" in
// longitude (growing towards 2100), 0.8" in latitude and 5.7e-4 AU in r;
// Meeus' example 37.a to its printed digits.
// Source: Meeus, Astronomical Algorithms (2nd ed.), chapter 37.
double *__pluto2(double t, double out[3]) {
  out[0] = 4.07247248;
  out[1] = 4.17058266824 + 2.53002928 * t;
  out[2] = -0.06821099273;
  polyarg(4.1706388 + 2.53002928 * t, 0, 6);
  polyarg(0.8740609 + 21.32990964 * t, 1, 2);
  polyarg(0.5995206 + 52.96909696 * t, 2, 3);
  __eval4(static_cast<int>(std::size(pluto_series)), 3, pluto_series, out, 1e-9);
  out[0] *= 10.0;
  return out;
}

// __pluto2 turned rectangular: heliocentric {x, y, z} AU, ecliptic and equinox J2000.
double *_pluto2(double t, double out[3]) { return cart(__pluto2(t, out), out); }
