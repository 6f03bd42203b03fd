/*
 * Tests the short planetary series, the functions ending in 3, from three sides. Fixed positions
 * and the symmetry of the Earth and Sun functions check the evaluators, a walk over the
 * coefficient tables ties each short term to one term of the complete series, and a sweep over
 * four centuries bounds the distance between the two results. Spherical results arrive in the
 * caller's array in the order R, L, B, while the rows of edges list L and B before R.
 */
#include "series/short_series.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "planet_test_util.hpp"
#include "series/full_series.hpp"
#include "series/planet_tables.hpp"

namespace {

using namespace skyvane::test;

// The columns after the function are t in Julian centuries from J2000, L and B in radians, and R
// in AU. L is listed within one turn, though the series itself returns it unreduced.
const edge_value edges[] = {
    {"mercury", __mercury3, 0, 4.4293447121, -0.0527604160, 0.4664398130},
    {"venus", __venus3, 0, 3.1870918350, 0.0569736619, 0.7202270080},
    {"earth", __earth3, 0, 1.7519224212, 0, 0.9833150125},
    {"mars", __mars3, 0, 6.2733776747, -0.0247846813, 1.3911651787},
    {"jupiter", __jupiter3, 0, 0.6334692743, -0.0204340176, 4.9657553756},
    {"saturn", __saturn3, 0, 0.7978681532, -0.0402412611, 9.1833766157},
    {"uranus", __uranus3, 0, 5.5224726693, -0.0120557001, 19.9238329902},
    {"neptune", __neptune3, 0, 5.3044968678, 0.0042623959, 30.1205301364},
    {"mercury", __mercury3, -1, 3.4851373540, 0.0565697733, 0.4183122387},
    {"venus", __venus3, -1, 5.9750268817, -0.0591204098, 0.7275036093},
    {"earth", __earth3, -1, 1.7390803590, 0, 0.9832664181},
    {"mars", __mars3, -1, 4.9941172494, -0.0272485043, 1.4218327219},
    {"jupiter", __jupiter3, -1, 4.0928708725, 0.0162437538, 5.3849850548},
    {"saturn", __saturn3, -1, 4.6512705709, 0.0191891586, 10.0671530592},
    {"uranus", __uranus3, -1, 4.3400190157, 0.0009962842, 18.9923432833},
    {"neptune", __neptune3, -1, 1.4955733828, -0.0219760293, 29.8706909614},
};

TEST(ShortSeries, PositionsAtJ2000AndJ1900) {
  expect_edge_values(edges);
  double out[3];
  // Pins the unreduced longitude, which the table cannot do: -2604.0367651255 plus 415 turns
  // (2607.5219024795) is the 3.4851373540 listed for Mercury at t = -1.
  EXPECT_NEAR(__mercury3(-1, out)[1], -2604.0367651255, 1e-9);
}

TEST(ShortSeries, EarthStaysOnTheEcliptic) {
  for (double t : {-7.3, -1.0, 0.0, 0.25, 4.0}) {
    double s[3], x[3];
    EXPECT_EQ(__earth3(t, s)[2], 0.0);
    EXPECT_EQ(_earth3(t, x)[2], 0.0);
    EXPECT_NEAR(std::hypot(x[0], x[1]), s[0], 1e-15);
  }
}

TEST(ShortSeries, SunIsTheReversedEarth) {
  double e[3], s[3];
  __earth3(0.6, e);
  __sun3(0.6, s);
  EXPECT_EQ(s[0], e[0]);
  // The half turn is added without reducing the sum. At t = 0.6 the Earth's L is near 379 rad, so
  // a result brought back into one turn would fail.
  EXPECT_EQ(s[1], e[1] + M_PI);
  EXPECT_EQ(s[2], -e[2]);
  _earth3(0.6, e);
  _sun3(0.6, s);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i], -e[i]);
}

// Rate of a combination of the complete series, from the rows its group fills
// (the Earth's lunar group reads rows 1..4 of the planetary fill).
double comb_rate(const skyvane::full_theory &th, int group, int comb) {
  // Indexed by row, as the multipliers are. A row that no group up to this one fills keeps rate 0
  // and adds nothing to the sum.
  double rate[8] = {};
  // Earlier groups count too, in order; where two groups fill the same row, the later rate
  // replaces the earlier one.
  for (int g = 0; g <= group; ++g)
    for (int i = 0; i < th.groups[g].nfills; ++i) rate[th.groups[g].fills[i].row] = th.groups[g].fills[i].rate;
  double sum = 0;
  for (int r = 0; r < 8; ++r) sum += th.groups[group].combs[comb].mult[r] * rate[r];
  return sum;
}

TEST(ShortSeries, CoefficientsAreTheCompleteSeriesRounded) {
  struct member {
    const char *name;
    const skyvane::short_theory &shrt;
    const skyvane::full_theory &full;
    int decimals;
  } const members[] = {
      {"mercury", skyvane::short_mercury, skyvane::vsop87d_mercury, 11},
      {"venus", skyvane::short_venus, skyvane::vsop87d_venus, 11},
      {"earth", skyvane::short_earth, skyvane::vsop87d_earth, 11},
      {"mars", skyvane::short_mars, skyvane::vsop87d_mars, 11},
      {"jupiter", skyvane::short_jupiter, skyvane::vsop87d_jupiter, 12},
      {"saturn", skyvane::short_saturn, skyvane::vsop87d_saturn, 12},
      {"uranus", skyvane::short_uranus, skyvane::vsop87d_uranus, 12},
      {"neptune", skyvane::short_neptune, skyvane::vsop87d_neptune, 12},
  };
  // Same order as members, because n advances with the loop.
  const int expected_terms[8] = {24, 8, 15, 23, 29, 35, 40, 26};
  int n = 0;
  for (const auto &m : members) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.shrt.nterms, expected_terms[n++]);
    const double unit = std::pow(10.0, -m.decimals);
    for (int i = 0; i < m.shrt.nterms; ++i) {
      const auto &st = m.shrt.terms[i];
      double rate = 0;
      // A short term stores multiples of its theory's base rates. The summed rate is what links it
      // to the complete series, whose combinations are laid out differently.
      for (int b = 0; b < m.shrt.nbases; ++b) rate += st.k[b] * m.shrt.base_rates[b];
      int matches = 0;
      for (int g = 0; g < m.full.ngroups; ++g) {
        const auto &a = m.full.groups[g].terms[st.coord][st.power];
        for (int j = 0; j < a.count; ++j) {
          if (std::fabs(comb_rate(m.full, g, a.terms[j].comb) - rate) > 1e-6) continue;
          ++matches;
          // The Earth's R term of power 1 in E is stored one unit off the rounding.
          const bool off = std::string(m.name) == "earth" && st.coord == 0 && st.power == 1 &&
                           std::fabs(rate - 6283.0758499914) < 1e-6;
          // Half a unit is the largest error of correct rounding, 5e-12 at 11 decimals; the
          // Earth's exception gets 1.5e-11. The factor 1 + 1e-9 leaves room for ties that double
          // arithmetic puts just past the limit.
          const double tol = (off ? 1.5 : 0.5) * unit * (1 + 1e-9);
          EXPECT_NEAR(st.a, a.terms[j].cos_amp, tol) << "term " << i;
          EXPECT_NEAR(st.b, a.terms[j].sin_amp, tol) << "term " << i;
        }
      }
      // No match would mean a term without a counterpart; two would mean its amplitudes were also
      // held against a different term.
      EXPECT_EQ(matches, 1) << "term " << i;
    }
  }
  // Rows as printed with the theory's short form.
  auto find = [](const skyvane::short_theory &th, int coord, int power, double rate) {
    for (int i = 0; i < th.nterms; ++i) {
      double r = 0;
      for (int b = 0; b < th.nbases; ++b) r += th.terms[i].k[b] * th.base_rates[b];
      if (th.terms[i].coord == coord && th.terms[i].power == power && std::fabs(r - rate) < 1e-6) return &th.terms[i];
    }
    // The cast gives both returns one type; a bare nullptr would break the deduction of the
    // lambda's return type.
    return static_cast<const skyvane::short_term *>(nullptr);
  };
  // The rate selects the row and its sign matters: Saturn's 2 * 529.69 - 5 * 213.30 comes to
  // -7.1135, and a term stored under +7.1135 would not be found.
  struct {
    const skyvane::short_theory &th;
    int coord, power;
    double rate, a, b;
  } const rows[] = {
      {skyvane::short_mercury, 1, 0, 26087.9031415742, 0.03593267988, -0.40831612327},
      {skyvane::short_saturn, 0, 0, 2 * 529.6909650946 - 5 * 213.299095438, -0.003617772571, 0.000009223969},
      {skyvane::short_mars, 1, 0, 4 * 3340.6124266998, 0.00008585386, 0.00001501452},
      {skyvane::short_uranus, 0, 0, 213.299095438 - 2 * 74.7815985673, -0.0045339035, 0.003964089019},
      {skyvane::short_earth, 0, 1, 6283.0758499914, 0.000460399, -0.00092158349},
      {skyvane::short_neptune, 1, 0, 529.6909650946 - 38.1330356378, 0.00016482741, -1.274e-08},
  };
  for (const auto &r : rows) {
    const auto *t = find(r.th, r.coord, r.power, r.rate);
    ASSERT_NE(t, nullptr) << r.rate;
    EXPECT_EQ(t->a, r.a);
    EXPECT_EQ(t->b, r.b);
  }
}

TEST(ShortSeries, CloseToTheCompleteSeriesFrom1800To2200) {
  const theory_fn full[] = {__mercury, __venus, __earth, __mars, __jupiter, __saturn, __uranus, __neptune};
  const theory_fn shrt[] = {__mercury3, __venus3, __earth3, __mars3, __jupiter3, __saturn3, __uranus3, __neptune3};
  const double tol[3] = {1.5e-3, 1e-3, 1e-3};  // R (AU), L, B (rad)
  double worst[3] = {};
  for (int p = 0; p < 8; ++p) {
    for (int i = 0; i <= 400; ++i) {
      const double t = -2.0 + i * 0.01;
      double a[3], b[3];
      full[p](t, a);
      shrt[p](t, b);
      for (int c = 0; c < 3; ++c) {
        // L is compared unreduced, so both series must also agree in the number of whole turns.
        EXPECT_LE(std::fabs(a[c] - b[c]), tol[c]) << "planet " << p << " t " << t << " coordinate " << c;
        worst[c] = std::max(worst[c], std::fabs(a[c] - b[c]));
      }
    }
  }
  std::printf("largest differences from the complete series: R %.2e AU, L %.2e, B %.2e rad\n", worst[0], worst[1],
              worst[2]);
}

}  // namespace
