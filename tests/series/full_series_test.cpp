#include "series/full_series.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "series/planet_tables.hpp"
#include "planet_test_util.hpp"

namespace {

using skyvane::full_theory;
using skyvane::test::coord_B;
using skyvane::test::coord_L;
using skyvane::test::coord_R;
using namespace skyvane::test;

// Counts of the complete series as the generation rule gives them: per group
// the combinations (with the all-zero one) and kmax of rows 0..7, per
// coordinate the polynomial length and the periodic terms per power.
struct full_counts {
  const char *name;
  const full_theory &theory;
  int ncombs;
  std::array<int, 8> kmax;
  std::array<int, 3> poly;                  // L, B, R
  std::array<std::array<int, 6>, 3> terms;  // L, B, R by power
};

// clang-format off
const full_counts counts[] = {
    {"mercury", skyvane::vsop87d_mercury, 1504, {16, 23, 15, 11, 7, 12, 4, 4}, {6, 6, 6},
     {{{1379, 838, 394, 149, 20, 11}, {817, 493, 229, 51, 12, 7}, {1214, 710, 311, 59, 10, 7}}}},
    {"venus", skyvane::vsop87d_venus, 439, {9, 24, 24, 12, 6, 10, 3, 2}, {6, 6, 5},
     {{{366, 214, 69, 8, 4, 4}, {209, 132, 58, 14, 4, 3}, {329, 179, 62, 6, 2, 2}}}},
    {"earth", skyvane::vsop87d_earth, 614, {5, 22, 22, 32, 8, 10, 3, 2}, {6, 2, 4},
     {{{510, 328, 126, 18, 7, 4}, {153, 94, 42, 11, 3, 0}, {474, 276, 122, 24, 6, 3}}}},
    {"mars", skyvane::vsop87d_mars, 1408, {4, 8, 21, 33, 21, 21, 6, 4}, {6, 6, 6},
     {{{1216, 685, 309, 128, 35, 14}, {440, 286, 129, 40, 10, 4}, {1117, 595, 312, 110, 27, 8}}}},
    {"jupiter", skyvane::vsop87d_jupiter, 895, {3, 2, 4, 8, 20, 22, 16, 9}, {6, 5, 5},
     {{{759, 368, 190, 108, 44, 9}, {248, 140, 80, 41, 11, 5}, {744, 380, 189, 97, 45, 9}}}},
    {"saturn", skyvane::vsop87d_saturn, 1388, {3, 1, 2, 3, 18, 23, 17, 11}, {6, 6, 6},
     {{{1151, 641, 320, 147, 67, 26}, {499, 259, 110, 57, 25, 10}, {1204, 638, 341, 156, 63, 27}}}},
    {"uranus", skyvane::vsop87d_uranus, 1280, {3, 2, 2, 3, 7, 17, 24, 22}, {6, 5, 5},
     {{{946, 425, 150, 45, 6, 0}, {282, 153, 59, 15, 1, 0}, {1123, 513, 191, 54, 10, 0}}}},
    {"neptune", skyvane::vsop87d_neptune, 722, {6, 2, 2, 4, 7, 17, 19, 18}, {6, 4, 3},
     {{{422, 182, 56, 14, 1, 0}, {171, 81, 24, 8, 1, 1}, {606, 249, 71, 22, 7, 0}}}},
};
// clang-format on

constexpr int coord_of[3] = {coord_L, coord_B, coord_R};

std::array<int, 8> group_kmax(const skyvane::series_group &g) {
  std::array<int, 8> k{};
  for (int i = 0; i < g.ncombs; ++i) {
    for (int r = 0; r < 8; ++r) {
      k[r] = std::max(k[r], std::abs(int{g.combs[i].mult[r]}));
    }
  }
  return k;
}

TEST(FullSeries, TableCountsFollowTheGenerationRule) {
  for (const auto &c : counts) {
    SCOPED_TRACE(c.name);
    const auto &g = c.theory.groups[0];
    EXPECT_EQ(g.ncombs, c.ncombs);
    EXPECT_EQ(group_kmax(g), c.kmax);
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(g.fills[r].row, r);
      EXPECT_EQ(g.fills[r].kmax, c.kmax[r]);
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(g.combs[0].mult[i], 0);
    for (int v = 0; v < 3; ++v) {
      EXPECT_EQ(c.theory.poly[coord_of[v]].count, c.poly[v]) << "variable " << v;
      for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(g.terms[coord_of[v]][p].count, c.terms[v][p]) << "variable " << v << " power " << p;
      }
    }
    EXPECT_EQ(c.theory.ngroups, std::string(c.name) == "earth" ? 2 : 1);
  }
}

TEST(FullSeries, EarthLunarGroup) {
  const auto &g = skyvane::vsop87d_earth.groups[1];
  EXPECT_EQ(g.ncombs, 91);
  // Only rows 0, 5, 6, 7 are refilled (Moon's longitude, D, F, l); rows 1..4
  // keep the planetary fill, which covers every multiple the group uses.
  ASSERT_EQ(g.nfills, 4);
  const int rows[4] = {0, 5, 6, 7}, kmax[4] = {1, 5, 2, 3};
  const double rates[4] = {83997.0911355954, 77713.7714681205, 84334.6615813083, 83286.9142695536};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.fills[i].row, rows[i]);
    EXPECT_EQ(g.fills[i].kmax, kmax[i]);
    EXPECT_EQ(g.fills[i].rate, rates[i]);
  }
  const auto k = group_kmax(g);
  const auto &planetary = skyvane::vsop87d_earth.groups[0];
  for (int r = 1; r <= 4; ++r) EXPECT_LE(k[r], planetary.fills[r].kmax);
  const std::array<std::array<int, 6>, 3> lunar = {{{48, 12, 15, 3, 3, 0}, {30, 4, 7, 0, 2, 0}, {51, 15, 16, 2, 4, 0}}};
  for (int v = 0; v < 3; ++v)
    for (int p = 0; p < 6; ++p) EXPECT_EQ(g.terms[coord_of[v]][p].count, lunar[v][p]);
}

TEST(FullSeries, EarthWorkedExamples) {
  const auto &th = skyvane::vsop87d_earth;
  const auto &L0 = th.groups[0].terms[coord_L][0];
  // Polynomials: the published constant terms (VSOP87D.ear).
  const std::vector<double> L = {1.75347045673, 6283.31966747491, 0.0005291887, 3.4955e-07, -1.14084e-06, -8.78e-09};
  const std::vector<double> B = {-1.039e-08, 1.43e-09};
  const std::vector<double> R = {1.00013988799, -7.02215e-06, -1.2341e-07, 7.74e-09};
  EXPECT_EQ(std::vector<double>(th.poly[coord_L].coef, th.poly[coord_L].coef + th.poly[coord_L].count), L);
  EXPECT_EQ(std::vector<double>(th.poly[coord_B].coef, th.poly[coord_B].coef + th.poly[coord_B].count), B);
  EXPECT_EQ(std::vector<double>(th.poly[coord_R].coef, th.poly[coord_R].coef + th.poly[coord_R].count), R);
  // A = 0.03341656456, B = 4.66925680417 on 1 x lambda Earth: combination 1.
  EXPECT_EQ(L0.terms[0].comb, 1);
  EXPECT_EQ(th.groups[0].combs[1].mult[2], 1);
  EXPECT_EQ(L0.terms[0].cos_amp, -0.001440882288228);
  EXPECT_EQ(L0.terms[0].sin_amp, 0.033385485547227);
  // 4 E - 8 Ma + 3 J has a negative rate sum: the phase with respect to the
  // combination is -B, A cos(3.45431951111 + theta).
  const auto &c3 = th.groups[0].combs[3];
  EXPECT_EQ((std::array<int, 8>{c3.mult[0], c3.mult[1], c3.mult[2], c3.mult[3], c3.mult[4], c3.mult[5], c3.mult[6],
                                c3.mult[7]}),
            (std::array<int, 8>{0, 0, 4, -8, 3, 0, 0, 0}));
  EXPECT_EQ(L0.terms[2].comb, 3);
  EXPECT_EQ(L0.terms[2].cos_amp, -3.2518125825e-05);
  EXPECT_EQ(L0.terms[2].sin_amp, 1.0514306769e-05);
  EXPECT_NEAR(std::atan2(-L0.terms[2].sin_amp, L0.terms[2].cos_amp) + 2 * std::numbers::pi, 3.45431951111, 1e-10);
}

TEST(FullSeries, EarthLunarContributionAtJ2000) {
  // At t = 0 every pair is {1, 0}: the lunar group adds its cosine amplitudes.
  const auto &g = skyvane::vsop87d_earth.groups[1];
  const double expected[3] = {1.76908e-5, -2.77689e-5, -2.95866e-6};  // R, L, B
  const double tol[3] = {5e-11, 5e-11, 5e-12};
  for (int c = 0; c < 3; ++c) {
    double sum = 0;
    const auto &a = g.terms[c][0];
    for (int i = 0; i < a.count; ++i) sum += a.terms[i].cos_amp;
    EXPECT_NEAR(sum, expected[c], tol[c]) << "coordinate " << c;
  }
  const auto &L0 = g.terms[coord_L][0];
  const auto *largest = std::max_element(L0.terms, L0.terms + L0.count, [](const auto &a, const auto &b) {
    return std::hypot(a.cos_amp, a.sin_amp) < std::hypot(b.cos_amp, b.sin_amp);
  });
  EXPECT_NEAR(std::hypot(largest->cos_amp, largest->sin_amp), 3.135896e-5, 5e-13);
  const auto &m = g.combs[largest->comb].mult;
  EXPECT_EQ((std::array<int, 8>{m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]}),
            (std::array<int, 8>{0, 0, 0, 0, 0, 1, 0, 0}));  // D alone
}

// Heliocentric positions of date, L reduced; the same values stand in the
// authors' check file vsop87.chk (version D, JD 2451545.0 and 2415020.0).
// At t = 0 every argument vanishes, so only t = -1 shows a wrong phase sign on
// the terms whose rate sum is negative (up to 1.8e-2 rad in Saturn's L).
const edge_value edges[] = {
    {"mercury", __mercury, 0, 4.4293481036, -0.0527573409, 0.4664714751},
    {"venus", __venus, 0, 3.1870221833, 0.0569782849, 0.7202129253},
    {"earth", __earth, 0, 1.7519238681, -0.0000039656, 0.9833276819},
    {"mars", __mars, 0, 6.2735389983, -0.0247779824, 1.3912076925},
    {"jupiter", __jupiter, 0, 0.6334614186, -0.0205001039, 4.9653813154},
    {"saturn", __saturn, 0, 0.7980038761, -0.0401984149, 9.1838483715},
    {"uranus", __uranus, 0, 5.5225485803, -0.0119527838, 19.9240482667},
    {"neptune", __neptune, 0, 5.3045629252, 0.0042236789, 30.1205328392},
    {"mercury", __mercury, -1, 3.4851161911, 0.0565906173, 0.4183426275},
    {"venus", __venus, -1, 5.9749622238, -0.0591260014, 0.7274719359},
    {"earth", __earth, -1, 1.7391225563, -0.0000005679, 0.9832689778},
    {"mars", __mars, -1, 4.9942005211, -0.0271965869, 1.4218777705},
    {"jupiter", __jupiter, -1, 4.0927527024, 0.0161446618, 5.3850276671},
    {"saturn", __saturn, -1, 4.6512836347, 0.0192701409, 10.0668531997},
    {"uranus", __uranus, -1, 4.3397761173, 0.0011570307, 18.9927163620},
    {"neptune", __neptune, -1, 1.4956195225, -0.0219610030, 29.8710345051},
};

TEST(FullSeries, PositionsAtJ2000AndJ1900) { expect_edge_values(edges); }

TEST(FullSeries, LongitudeIsNotReduced) {
  double out[3];
  EXPECT_NEAR(__mercury(-1, out)[1], -2604.0367862885, 1e-9);
  EXPECT_NEAR(__neptune(-1, out)[1], 1.4956195225, 1e-10);
  EXPECT_NEAR(__earth(-1, out)[1], -626.58, 0.01);
}

TEST(FullSeries, RectangularFk5Positions) {
  struct {
    theory_fn fn;
    double x, y, z;
  } const cases[] = {
      {_earth, -0.1771350291, 0.9672417027, -0.0000041167},
      {_jupiter, 4.0011752944, 2.9385792469, -0.1017835015},
  };
  for (const auto &c : cases) {
    double out[3];
    EXPECT_EQ(c.fn(0, out), out);
    EXPECT_NEAR(out[0], c.x, 1e-10);
    EXPECT_NEAR(out[1], c.y, 1e-10);
    EXPECT_NEAR(out[2], c.z, 1e-10);
  }
}

}  // namespace
