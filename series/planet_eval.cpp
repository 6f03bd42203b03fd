/*
 * Evaluates the planets' series tables to R, L, B by three routes that differ in how they get
 * cosines and sines. eval_full and eval_truncated set the polynomials, fill shared rows of ms/mc,
 * have __peval combine them into pairs and add the amplitude sums, in that order. eval_short keeps
 * its multiples in local arrays and writes out only at the end.
 */
#include "series/planet_eval.hpp"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "numeric/horner.hpp"
#include "series/peval.hpp"
#include "series/polyarg.hpp"
#include "series/sincos_ext.hpp"

namespace skyvane {
namespace {

using series_detail::sincos_ext;

long double horner(const poly_coefs &poly, long double tau) {
  return skyvane::horner(poly.coef, static_cast<std::size_t>(poly.count), tau);
}

// Overwrites out, so it has to run before add_terms, which accumulates.
void set_polynomials(const poly_coefs (&poly)[3], double tau, double out[3]) {
  for (int c = 0; c < 3; ++c) {
    out[c] = static_cast<double>(horner(poly[c], tau));
  }
}

void fill_rows(const series_group &group, double tau) {
  for (int i = 0; i < group.nfills; ++i) {
    const row_fill &fill = group.fills[i];
    polyarg(fill.rate * tau, fill.row, fill.kmax);
  }
}

// out[c] += S_0 + tau (S_1 + tau (S_2 + ...)) for R, L, B, S_p the sum of the
// terms of power p over the evaluated pairs (0 where a power has no terms).
void add_terms(const term_array (&terms)[3][series_powers], double tau, const double *pairs, double out[3]) {
  for (int c = 0; c < 3; ++c) {
    long double acc = 0.0L;
    // The scaling by tau runs even for an empty power, which keeps the exponents right: with only
    // S_0 and S_2 present, acc ends as S_0 + tau^2 S_2.
    for (int p = series_powers - 1; p >= 0; --p) {
      const term_array &series = terms[c][p];
      acc *= tau;
      if (series.count > 0) {
        acc += __psum(series.count, series.terms, pairs);
      }
    }
    out[c] = static_cast<double>(out[c] + acc);
  }
}

}  // namespace

double *eval_full(const full_theory &theory, double t, double out[3]) {
  const double tau = 0.1 * t;
  set_polynomials(theory.poly, tau, out);
  // Each group overwrites the pairs from index 0, so a term's comb counts within its own group and
  // add_terms must finish before the next __peval.
  double pairs[2 * planet_max_pairs];
  for (int g = 0; g < theory.ngroups; ++g) {
    const series_group &group = theory.groups[g];
    assert(group.ncombs <= planet_max_pairs);
    fill_rows(group, tau);
    // Eight rows are read whatever nfills is, so a later group can use rows an earlier one filled;
    // a row taking no part needs multiplier 0.
    __peval(group.ncombs, 8, group.combs, pairs);
    add_terms(group.terms, tau, pairs, out);
  }
  return out;
}

double *eval_truncated(const truncated_theory &theory, double t, double out[3]) {
  const double tau = 0.1 * t;
  set_polynomials(theory.poly, tau, out);
  const series_group &group = theory.group;
  assert(theory.npairs <= planet_max_pairs);
  double pairs[2 * planet_max_pairs];
  fill_rows(group, tau);
  __peval(group.ncombs, group.nfills, group.combs, pairs);
  // Patches follow __peval, which would overwrite any with an index below ncombs, and precede
  // add_terms, which reads them.
  for (int i = 0; i < theory.npatches; ++i) {
    const patched_pair &patch = theory.patches[i];
    const auto sc = sincos_ext(static_cast<long double>(patch.rate1 * tau) + patch.rate2 * tau);
    pairs[2 * patch.pair] = static_cast<double>(sc.cos);
    pairs[2 * patch.pair + 1] = static_cast<double>(sc.sin);
  }
  add_terms(group.terms, tau, pairs, out);
  return out;
}

double *eval_short(const short_theory &theory, double t, double out[3]) {
  const double tau = 0.1 * t;
  // Cosines and sines of the multiples 0..kmax of each base argument, by the
  // addition theorems from one evaluation of the base itself.
  long double cosk[short_max_bases][short_max_multiple + 1];
  long double sink[short_max_bases][short_max_multiple + 1];
  assert(theory.nbases <= short_max_bases && theory.kmax <= short_max_multiple);
  for (int i = 0; i < theory.nbases; ++i) {
    const auto sc = sincos_ext(theory.base_rates[i] * tau);
    const long double c1 = sc.cos;
    const long double s1 = sc.sin;
    cosk[i][0] = 1.0L;
    sink[i][0] = 0.0L;
    for (int k = 0; k < theory.kmax; ++k) {
      cosk[i][k + 1] = cosk[i][k] * c1 - sink[i][k] * s1;
      sink[i][k + 1] = sink[i][k] * c1 + cosk[i][k] * s1;
    }
  }
  long double sums[3][2] = {};
  for (int n = 0; n < theory.nterms; ++n) {
    const short_term &term = theory.terms[n];
    long double re = 1.0L;
    long double im = 0.0L;
    for (int i = 0; i < theory.nbases; ++i) {
      const int k = term.k[i];
      if (k == 0) {
        continue;
      }
      const long double c = cosk[i][std::abs(k)];
      // Cosine is even and sine odd: k = -3 reads column 3 and negates the sine.
      const long double s = k > 0 ? sink[i][k] : -sink[i][-k];
      const long double re2 = re * c - im * s;
      im = re * s + im * c;
      re = re2;
    }
    // Terms are gathered by power, so tau is applied once to each whole sum below.
    sums[term.coord][term.power] += term.a * re + term.b * im;
  }
  for (int c = 0; c < 3; ++c) {
    out[c] = static_cast<double>(horner(theory.poly[c], tau) + sums[c][0] + tau * sums[c][1]);
  }
  return out;
}

}  // namespace skyvane
