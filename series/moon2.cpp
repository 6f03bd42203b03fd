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

// The arguments of the written-out terms (rad).
enum argument { L, Mp, F, D, V, E, J, S };
struct moon2_arguments {
  double x[8];
  double &operator[](argument k) { return x[k]; }
  double operator[](argument k) const { return x[k]; }
};

// A written-out periodic term (amp + rate t) x power x sin(sum of mult x
// argument + phase), the sum formed left to right; power 0, 1, 2 selects 1,
// s1 = 1e-5 t, s2 = 1e-6 t^2.
struct written_term {
  double amp, rate;  // arcsec or km, per century
  int power;
  int nargs;
  struct {
    double mult;
    argument arg;
  } args[3];
  double phase;  // rad
};

// The distance term in the planetary arguments (km), held beside the series
// because the tables carry no t^2 part.
constexpr written_term distance_term = {57.01, 0, 2, 3, {{18, V}, {-16, E}, {-1, Mp}}, 1.07341};

// The longitude terms in L and F and in Saturn (arcsec) that the tables do
// not hold, in their order of summation; ELP-2000/82B record numbers (file
// and line less the heading) where the term is one of its records.
constexpr written_term longitude_terms[] = {
    {7.06304, 0.002988, 0, 2, {{1, L}, {-1, F}}, 0},         // 1 ELP4 #187 (Earth figure) and a t part
    {0.49331, 0, 0, 3, {{1, L}, {1, Mp}, {-1, F}}, 0},       // 2 ELP4 #192
    {0.4914, 0, 0, 3, {{1, L}, {-1, Mp}, {-1, F}}, 0},       // 3 ELP4 #181
    {0.36061, 0, 0, 2, {{1, L}, {1, F}}, 0},                 // 4 ELP4 #189
    {0.28937, 0, 0, 3, {{1, E}, {1, D}, {-1, F}}, 1.66042},  // 5 ELP16 #108, planetary
    {0.16376, 0, 0, 2, {{2, J}, {-5, S}}, -0.21351},         // 6 ELP10 #336, planetary
    {248.4, 0, 1, 3, {{1, E}, {1, D}, {-1, F}}, -2.88304},   // 7 t term in E + D - F (ELP19 #219: 0.00247")
    {98.21, 0, 2, 2, {{2, J}, {-5, S}}, 2.23813},            // 8 t^2 term in 2J - 5S
    {4.93, 0, 2, 2, {{1, L}, {-1, F}}, -0.2623},             // 9 t^2 term in L - F
};

// One written-out term at t, powers = {1, s1, s2}.
double written_out(const written_term &k, const moon2_arguments &a, double t, const double (&powers)[3]) {
  double x = k.args[0].mult * a[k.args[0].arg];
  for (int i = 1; i < k.nargs; ++i) x += k.args[i].mult * a[k.args[i].arg];
  if (k.phase != 0) x += k.phase;
  const double amp = k.rate != 0 ? k.amp + k.rate * t : k.amp;
  return k.power != 0 ? amp * powers[k.power] * std::sin(x) : amp * std::sin(x);
}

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

// The main problem with its parts in t..t^4 (s1..s4 = 10^-(4+k) t^k) on the
// rows D, M, M', F.
void main_problem(double s1, double s2, double s3, double s4, double out[3]) {
  eval(moon2::main, 4, out, 0.0001);
  eval(moon2::main_t1, 4, out, s1);
  eval(moon2::main_t2, 4, out, s2);
  eval(moon2::main_t3, 3, out, s3);
  eval2(moon2::main_t4, 3, &out[1], s4);
  eval2(moon2::lat, 4, &out[2], 0.0001);
  eval2(moon2::lat_t1, 4, &out[2], s1);
  eval2(moon2::lat_t2, 4, &out[2], s2);
}

// The planetary and Earth-figure tables, the written-out terms and the light
// time; a holds L, M', F and D, the planets' mean longitudes are added here.
void planetary(moon2_arguments a, double t, double s1, double s2, double out[3]) {
  const double v = static_cast<double>(l0_venus(t));
  const double e = static_cast<double>(l0_earth(t));
  const double ma = static_cast<double>(l0_mars(t));
  const double j = static_cast<double>(l0_jupiter(t));
  a[V] = v;
  a[E] = e;
  a[J] = j;
  a[S] = static_cast<double>(l0_saturn(t));
  const double powers[3] = {1.0, s1, s2};
  out[0] += written_out(distance_term, a, t, powers);

  // Rows V, E, M' (kept), Ma, J, D of the planetary longitude table. It
  // has a part in t only: the theory holds no planetary series in t^2
  // and above.
  polyarg(v, 0, 26);
  polyarg(e, 1, 29);
  polyarg(ma, 3, 8);
  polyarg(j, 4, 3);
  polyarg(a[D], 5, 2);
  eval3(moon2::plon, 6, &out[1], 0.0001);
  eval3(moon2::plon_t1, 6, &out[1], s1);

  double w = 0.0;
  for (const written_term &k : longitude_terms) w += written_out(k, a, t, powers);
  out[1] += w + light_time_arcsec_km / out[0];

  // Rows V, E, M', D, L, F of the planetary latitude table.
  polyarg(a[D], 3, 2);
  polyarg(a[L], 4, 1);
  polyarg(a[F], 5, 2);
  eval3(moon2::plat, 6, &out[2], 0.0001);
  eval3(moon2::plat_t1, 6, &out[2], s1);
}

}  // namespace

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
    main_problem(s1, s2, s3, s4, out);
    planetary({l, mm, f, d, 0, 0, 0, 0}, t, s1, s2, out);
  }
  out[0] *= skyvane::au_per_km;
  out[1] *= radsec;
  out[2] *= radsec;
  return out;
}

double *_moon2(double t, double out[3]) { return cart(__moon2(t, out), out); }
