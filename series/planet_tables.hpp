// Records of the planets' compiled-in series tables (written by
// tools/gen_vsop87.py into series/generated/) and the tables themselves.
// Internal to the library: the exported interface is the theory functions.
#pragma once

#include <cstdint>

#include "series/series_terms.hpp"

namespace skyvane {

// Powers of tau in the series: 0..5.
inline constexpr int series_powers = 6;

// Periodic terms of one coordinate and power; count 0 (terms null): none.
struct term_array {
  const psum_term *terms;
  std::int32_t count;
};

// Polynomial coefficients of tau^0 .. tau^(count-1) (rad or AU per millennium^p).
struct poly_coefs {
  const double *coef;
  std::int32_t count;
};

// One row of the multiple-angle tables a theory fills: x = rate tau, multiples 1..kmax.
struct row_fill {
  std::int32_t row;
  double rate;  // rad per Julian millennium
  std::int32_t kmax;
};

// One argument group: the rows it fills, its combinations and its terms.
struct series_group {
  const row_fill *fills;
  std::int32_t nfills;
  const peval_comb *combs;
  std::int32_t ncombs;
  term_array terms[3][series_powers];  // [R, L, B][power]
};

// A complete series: polynomials and one or two groups (the Earth's second
// group holds the lunar arguments and refills only the rows it names).
struct full_theory {
  poly_coefs poly[3];  // R, L, B
  series_group groups[2];
  std::int32_t ngroups;
};

// A pair of a truncated series computed directly: the cosine and sine of
// rate1 tau + rate2 tau (rad per Julian millennium) go to pair `pair`.
struct patched_pair {
  std::int32_t pair;
  double rate1;
  double rate2;
};

// A truncated series: polynomials, one group over 4 or 5 rows, patched pairs,
// and the number of pairs the evaluation needs (combinations + pairs after them).
struct truncated_theory {
  poly_coefs poly[3];
  series_group group;
  const patched_pair *patches;
  std::int32_t npatches;
  std::int32_t npairs;
};

// Largest multiple of a base argument in a short series.
inline constexpr int short_max_multiple = 8;
// Largest number of base arguments of a short series.
inline constexpr int short_max_bases = 5;

// One term of a short series: tau^power (a cos theta + b sin theta),
// theta = sum k[i] * (base_rate[i] tau).
struct short_term {
  std::int8_t coord;               // 0 R, 1 L, 2 B
  std::int8_t power;               // 0 or 1
  std::int8_t k[short_max_bases];  // multiple of each base argument
  double a;                        // rad or AU (per millennium^power)
  double b;
};

struct short_theory {
  poly_coefs poly[3];
  const double *base_rates;  // rad per Julian millennium
  std::int32_t nbases;
  const short_term *terms;
  std::int32_t nterms;
  std::int32_t kmax;  // largest |k| of the terms
};

extern const full_theory vsop87d_mercury, vsop87d_venus, vsop87d_earth, vsop87d_mars, vsop87d_jupiter, vsop87d_saturn,
    vsop87d_uranus, vsop87d_neptune;
extern const truncated_theory truncated_mercury, truncated_venus, truncated_earth, truncated_mars, truncated_jupiter,
    truncated_saturn, truncated_uranus, truncated_neptune;
extern const short_theory short_mercury, short_venus, short_earth, short_mars, short_jupiter, short_saturn,
    short_uranus, short_neptune;

// Largest number of combination pairs of any planetary series (Mercury's 1504).
inline constexpr int planet_max_pairs = 1504;

}  // namespace skyvane
