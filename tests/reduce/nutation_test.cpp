/*
 * Checks the nutation angles against published values and ERFA's IAU 1980 series, and the matrix
 * that nutmat builds from them against eraNumat. Each epoch, in Julian centuries from J2000.0,
 * passes through lunisol for the fundamental arguments and then through nutation, which also
 * depends on the global precision level.
 */
#include "reduce/nutation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "reduce/lunisol.hpp"
#include "reduce/obliquity.hpp"
#include "series/position.hpp"

#include <erfa.h>

namespace {

constexpr double arcsec = 4.84813681109536e-06;

struct Nut {
  double deps, dpsi;
};

// Returns radians. The output array holds deps before dpsi, the reverse of the order in the Case
// table and in ERFA's calls.
Nut nutation_at(double t) {
  double fund[10], out[2];
  nutation(lunisol(t, fund), out);
  return {out[0], out[1]};
}

TEST(Nutation, MatchesPublishedValues) {
  struct Case {
    double t, dpsi_arcsec, deps_arcsec, tol_arcsec;
    const char *source;
  };
  // -4649.5 days / 36525 = -0.127296372348, the epoch that later tests write as a literal.
  const double apr10 = (2446895.5 - 2451545.0) / 36525;
  const Case cases[] = {
      // Meeus, Astronomical Algorithms, ex. 22.a, 1987 Apr 10, 0h TD (rounded
      // to 0.001"; the complete series gives -3.78782", +9.44247").
      {apr10, -3.788, 9.443, 0.001, "Meeus ex. 22.a"},
      {apr10, -3.78782, 9.44247, 1e-5, "complete IAU 1980 series (data README)"},
      {0.0, -13.9234, -5.7738, 1e-4, "complete IAU 1980 series at J2000.0 (data README)"},
  };
  for (const Case &c : cases) {
    const Nut n = nutation_at(c.t);
    EXPECT_NEAR(n.dpsi / arcsec, c.dpsi_arcsec, c.tol_arcsec) << c.source;
    EXPECT_NEAR(n.deps / arcsec, c.deps_arcsec, c.tol_arcsec) << c.source;
  }
}

TEST(Nutation, ShortFormOfLevelTwoKeepsTheLargeTerms) {
  // The five largest terms alone leave out about 0.5" of the series.
  const std::int32_t saved = precision;
  for (double t : {-0.127296372348, 0.0, 0.53}) {
    const Nut full = nutation_at(t);
    // Level 2 applies to this one call; without the reset below, the next pass would compute its
    // full value from the short form too.
    precision = 2;
    const Nut brief = nutation_at(t);
    precision = saved;
    EXPECT_NEAR(brief.dpsi / arcsec, full.dpsi / arcsec, 0.6) << t;
    EXPECT_NEAR(brief.deps / arcsec, full.deps / arcsec, 0.3) << t;
  }
}

TEST(Nutation, AgreesWithErfaNut80From1800To2200) {
  // The node's quadratic coefficient and the Sun's mean anomaly differ
  // slightly from the IAU's; both stay far below 1e-4".
  double worst = 0;
  // The step is about 267 days, giving some 548 epochs over the four centuries.
  for (double t = -2.0; t <= 2.0; t += 0.00731) {
    const Nut n = nutation_at(t);
    double dpsi, deps;
    eraNut80(2451545.0, t * 36525.0, &dpsi, &deps);
    worst = std::max({worst, std::fabs(n.dpsi - dpsi), std::fabs(n.deps - deps)});
  }
  EXPECT_LT(worst / arcsec, 1e-4) << "largest difference " << worst / arcsec << "\"";
}

TEST(Nutation, MatrixAgreesWithErfaNumat) {
  for (double t : {-1.7, -0.127296372348, 0.0, 0.9, 2.0}) {
    const Nut n = nutation_at(t);
    const double eps0 = static_cast<double>(obliquity(t)), eps = eps0 + n.deps;
    // nutmat reads angle, cosine and sine in turn for eps0, eps and dpsi, with deps alone at index
    // 6, so dpsi starts at index 7.
    const double blk[10] = {eps0,   std::cos(eps0),   std::sin(eps0),  eps, std::cos(eps), std::sin(eps), n.deps,
                            n.dpsi, std::cos(n.dpsi), std::sin(n.dpsi)};
    double m[9], r[3][3];
    nutmat(blk, m);
    eraNumat(eps0, n.dpsi, n.deps, r);
    // The flat matrix is stored by rows: element 5 is r[1][2].
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], r[i / 3][i % 3], 2e-16) << "t " << t << " element " << i;
  }
}

}  // namespace
