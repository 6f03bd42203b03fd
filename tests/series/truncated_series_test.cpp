/*
 * Tests the truncated planetary series, the functions ending in 2, against expected table shapes,
 * fixed positions and the complete series. The members table drives the two tests of the
 * coefficient tables: one checks multipliers, patches and term counts, the other that the selected
 * terms are unchanged and in order. The remaining tests call the evaluators, which work through an
 * argument table shared with the complete series, so one of them fills that table with unrelated
 * values first. Coordinates are stored as R, L, B but listed here as L, B, R, with coord_of
 * translating.
 */
#include "series/truncated_series.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "planet_test_util.hpp"
#include "series/full_series.hpp"
#include "series/planet_tables.hpp"
#include "series/polyarg.hpp"

namespace {

using skyvane::test::coord_B;
using skyvane::test::coord_L;
using skyvane::test::coord_R;
using namespace skyvane::test;

constexpr double Me = 26087.9031415742, V = 10213.285546211, E = 6283.0758499914, Ma = 3340.6124266998,
                 J = 529.6909650946, S = 213.299095438, U = 74.7815985673, N = 38.1330356378, D = 77713.7714681205,
                 F = 84334.6615813083, l = 83286.9142695536;

// An argument whose rate is not a combination of the theory's own rows and is therefore supplied
// separately, under the index pair.
struct patch {
  int pair;
  double rate;  // rate of the pair's argument
};

// Expected shape of one theory. row_rates and kmax run parallel to the fills, and all is the sum
// over terms: Mercury has 72 in L, 37 in B and 29 in R, which makes 138.
struct truncated_counts {
  const char *name;
  const skyvane::truncated_theory &theory;
  const skyvane::full_theory &full;
  std::vector<double> row_rates;
  std::vector<int> kmax;
  int ncombs;
  std::vector<patch> patches;
  std::array<std::vector<int>, 3> terms;  // L, B, R by power, up to the last with terms
  int all;
};

// clang-format off
const truncated_counts members[] = {
    {"mercury", skyvane::truncated_mercury, skyvane::vsop87d_mercury, {Me, V, E, J}, {9, 5, 4, 3}, 39,
     {{30, Me - 2 * S}}, {{{37, 15, 9, 7, 4}, {14, 10, 7, 5, 1}, {12, 7, 6, 4}}}, 138},
    {"venus", skyvane::truncated_venus, skyvane::vsop87d_venus, {Me, V, E, Ma, J}, {2, 8, 13, 4, 2}, 29,
     {{24, S}}, {{{25, 11, 5, 2, 2}, {8, 3, 3, 3, 1}, {11, 2, 2, 1}}}, 79},
    {"earth", skyvane::truncated_earth, skyvane::vsop87d_earth, {V, E, Ma, J, S}, {8, 13, 19, 4, 5}, 63,
     {{63, D}, {64, D - l}, {65, E - D}, {66, D + l}, {67, E + D}, {68, F}},
     {{{64, 33, 17, 6, 3, 1}, {5, 2}, {40, 9, 5, 2, 2, 1}}}, 190},
    {"mars", skyvane::truncated_mars, skyvane::vsop87d_mars, {V, E, Ma, J, S}, {3, 10, 19, 8, 6}, 76, {},
     {{{70, 45, 24, 11, 5, 3}, {15, 8, 5, 3, 1, 1}, {52, 32, 10, 7, 4, 2}}}, 298},
    {"jupiter", skyvane::truncated_jupiter, skyvane::vsop87d_jupiter, {J, S, U, N}, {8, 16, 6, 7}, 97,
     {{78, E - J}, {85, V - J}}, {{{64, 60, 48, 36, 19, 8}, {25, 22, 12, 8, 5, 3}, {78, 69, 57, 39, 23, 9}}}, 585},
    {"saturn", skyvane::truncated_saturn, skyvane::vsop87d_saturn, {J, S, U, N}, {9, 21, 6, 7}, 188,
     {{120, E - S}, {148, V - S}},
     {{{90, 78, 55, 40, 26, 20}, {33, 31, 23, 19, 11, 6}, {145, 131, 95, 80, 58, 27}}}, 968},
    {"uranus", skyvane::truncated_uranus, skyvane::vsop87d_uranus, {J, S, U, N}, {6, 17, 17, 11}, 243,
     {{158, E - U}, {192, V - U}}, {{{90, 56, 27, 15, 3}, {27, 19, 9, 3, 1}, {218, 151, 74, 50, 10}}}, 753},
    {"neptune", skyvane::truncated_neptune, skyvane::vsop87d_neptune, {J, S, U, N}, {6, 12, 16, 10}, 123,
     {{73, E - N}, {84, V - N}}, {{{38, 18, 4, 3}, {17, 12, 4, 1, 1}, {99, 51, 19, 20, 7}}}, 294},
};
// clang-format on

constexpr int coord_of[3] = {coord_L, coord_B, coord_R};

TEST(TruncatedSeries, TablesFollowTheSelectionRule) {
  for (const auto &m : members) {
    SCOPED_TRACE(m.name);
    const auto &g = m.theory.group;
    ASSERT_EQ(g.nfills, static_cast<int>(m.row_rates.size()));
    // Recomputes each row's highest multiple from the combinations. The fill must reach that
    // multiple, and the test also rejects one that goes further than needed.
    std::vector<int> kmax(g.nfills, 0);
    for (int i = 0; i < g.ncombs; ++i)
      for (int r = 0; r < g.nfills; ++r) kmax[r] = std::max(kmax[r], std::abs(int{g.combs[i].mult[r]}));
    EXPECT_EQ(kmax, m.kmax);
    for (int r = 0; r < g.nfills; ++r) {
      // Rows must be numbered without gaps from 0, since position r in mult refers to row r.
      EXPECT_EQ(g.fills[r].row, r);
      EXPECT_EQ(g.fills[r].rate, m.row_rates[r]);
      EXPECT_EQ(g.fills[r].kmax, m.kmax[r]);
    }
    EXPECT_EQ(g.ncombs, m.ncombs);
    // Stops the test on a different count, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(m.theory.npatches, static_cast<int>(m.patches.size()));
    for (int i = 0; i < m.theory.npatches; ++i) {
      const auto &p = m.theory.patches[i];
      EXPECT_EQ(p.pair, m.patches[i].pair);
      // A patch holds its rate as two parts, so only the sum is comparable, and only to within
      // rounding.
      EXPECT_NEAR(p.rate1 + p.rate2, m.patches[i].rate, 1e-9);
      // A pair index below ncombs replaces an entry of the table, such as Mercury's 30 among 39.
      // The Earth's 63 to 68 lie past its 63 combinations and need no placeholder.
      if (p.pair < g.ncombs) {  // a placeholder inside the table
        for (int r = 0; r < 12; ++r) EXPECT_EQ(g.combs[p.pair].mult[r], 0);
      }
    }
    // The Earth's six patches extend the pairs from 63 to 69; the other planets' patches reuse
    // places inside the table.
    EXPECT_EQ(m.theory.npairs, m.ncombs + (std::string(m.name) == "earth" ? 6 : 0));
    int all = 0;
    for (int v = 0; v < 3; ++v) {
      std::vector<int> counts;
      for (int p = 0; p < 6; ++p) counts.push_back(g.terms[coord_of[v]][p].count);
      while (!counts.empty() && counts.back() == 0) counts.pop_back();
      // Trailing zero counts were dropped, so the highest power with terms is checked too, while
      // an empty power in between would remain as 0.
      EXPECT_EQ(counts, m.terms[v]) << "variable " << v;
      for (int c : counts) all += c;
      // Polynomials are the complete series' ones.
      const auto &tp = m.theory.poly[coord_of[v]], &fp = m.full.poly[coord_of[v]];
      EXPECT_EQ(std::vector<double>(tp.coef, tp.coef + tp.count), std::vector<double>(fp.coef, fp.coef + fp.count));
    }
    EXPECT_EQ(all, m.all);
  }
}

TEST(TruncatedSeries, SelectedTermsKeepTheirCoefficientsAndOrder) {
  // Each truncated array is a subsequence of the complete series' planetary
  // (then lunar) terms of the same coordinate and power, coefficients unchanged.
  for (const auto &m : members) {
    SCOPED_TRACE(m.name);
    for (int c = 0; c < 3; ++c)
      for (int p = 0; p < 6; ++p) {
        const auto &tr = m.theory.group.terms[c][p];
        std::vector<std::pair<double, double>> full;
        for (int g = 0; g < m.full.ngroups; ++g) {
          const auto &a = m.full.groups[g].terms[c][p];
          for (int i = 0; i < a.count; ++i) full.emplace_back(a.terms[i].cos_amp, a.terms[i].sin_amp);
        }
        // j only moves forward through the complete terms, so a term that is present but out of
        // order is not found and fails the assertion.
        size_t j = 0;
        for (int i = 0; i < tr.count; ++i) {
          while (j < full.size() && full[j] != std::make_pair(tr.terms[i].cos_amp, tr.terms[i].sin_amp)) ++j;
          ASSERT_LT(j, full.size()) << "coordinate " << c << " power " << p << " term " << i;
          // Steps past the match, so that one complete term cannot stand for two truncated ones.
          ++j;
        }
      }
  }
}

const edge_value edges[] = {
    {"mercury", __mercury2, 0, 4.4293467257, -0.0527561493, 0.4664726915},
    {"venus", __venus2, 0, 3.1870219718, 0.0569784187, 0.7202133957},
    {"earth", __earth2, 0, 1.7519229443, -0.0000033134, 0.9833273778},
    {"mars", __mars2, 0, 6.2735413728, -0.0247804536, 1.3912074395},
    {"jupiter", __jupiter2, 0, 0.6334619241, -0.0205003055, 4.9653865379},
    {"saturn", __saturn2, 0, 0.7980056969, -0.0401968753, 9.1838565573},
    {"uranus", __uranus2, 0, 5.5225457582, -0.0119517014, 19.9240456616},
    {"neptune", __neptune2, 0, 5.3045643660, 0.0042225347, 30.1205256831},
    {"mercury", __mercury2, -1, 3.4851181622, 0.0565898249, 0.4183409740},
    {"venus", __venus2, -1, 5.9749640148, -0.0591250084, 0.7274722784},
    {"earth", __earth2, -1, 1.7391228341, -0.0000011383, 0.9832693152},
    {"mars", __mars2, -1, 4.9942016440, -0.0271948833, 1.4218799656},
    {"jupiter", __jupiter2, -1, 4.0927537657, 0.0161447770, 5.3850287067},
    {"saturn", __saturn2, -1, 4.6512801772, 0.0192693721, 10.0668554676},
    {"uranus", __uranus2, -1, 4.3397713817, 0.0011578512, 18.9927117834},
    {"neptune", __neptune2, -1, 1.4956165749, -0.0219612560, 29.8710356410},
};

TEST(TruncatedSeries, PositionsAtJ2000AndJ1900) {
  expect_edge_values(edges);
  double out[3];
  // Unreduced longitudes: adding 415 turns gives the 3.4851181622 listed for Mercury, and adding
  // 100 turns gives the Earth's 1.7391228341.
  EXPECT_NEAR(__mercury2(-1, out)[1], -2604.0367843173, 1e-9);
  EXPECT_NEAR(__earth2(-1, out)[1], -626.5794078839, 1e-9);
}

TEST(TruncatedSeries, ResultDoesNotDependOnEarlierFills) {
  double clean[3], after[3];
  for (int r = 0; r < 12; ++r) polyarg(0.1 + r, r, 63);
  __mercury2(0.42, clean);
  __neptune(-3.0, after);  // fills rows 0..7 for another date
  // Different values from the first round: a row that __mercury2 read without filling would now
  // hold another argument and change the result.
  for (int r = 0; r < 12; ++r) polyarg(2.5 * r, r, 63);
  __mercury2(0.42, after);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(clean[i], after[i]);
}

TEST(TruncatedSeries, RectangularWrapperConvertsTheSphericalResult) {
  double s[3], x[3];
  __saturn2(0.3, s);
  _saturn2(0.3, x);
  // Plain conversion with no change of frame. At Saturn's 9 AU neighbouring doubles are 1.8e-15
  // apart, so 1e-14 allows only a few rounding steps.
  EXPECT_NEAR(x[0], s[0] * std::cos(s[2]) * std::cos(s[1]), 1e-14);
  EXPECT_NEAR(x[1], s[0] * std::cos(s[2]) * std::sin(s[1]), 1e-14);
  EXPECT_NEAR(x[2], s[0] * std::sin(s[2]), 1e-14);
}

TEST(TruncatedSeries, CloseToTheCompleteSeriesFrom1800To2200) {
  const theory_fn full[] = {__mercury, __venus, __earth, __mars, __jupiter, __saturn, __uranus, __neptune};
  const theory_fn trunc[] = {__mercury2, __venus2, __earth2, __mars2, __jupiter2, __saturn2, __uranus2, __neptune2};
  double worst = 0;
  for (int p = 0; p < 8; ++p) {
    for (int i = 0; i <= 400; ++i) {
      const double t = -2.0 + i * 0.01;
      double a[3], b[3];
      full[p](t, a);
      trunc[p](t, b);
      for (int c = 0; c < 3; ++c) {
        // One bound serves R in AU and L and B in radians. L is not reduced first, so a difference
        // of a whole turn would fail.
        EXPECT_LE(std::fabs(a[c] - b[c]), 2e-5) << "planet " << p << " t " << t << " coordinate " << c;
        worst = std::max(worst, std::fabs(a[c] - b[c]));
      }
    }
  }
  std::printf("largest difference from the complete series: %.2e\n", worst);
}

}  // namespace
