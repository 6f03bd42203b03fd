/*
 * Measures the series evaluators on synthetic tables, so no real theory data is needed. The
 * multiple-angle benchmarks share one lazily built table set and depend on fill_rows, which
 * prepares the angle rows through polyarg before the evaluators run. The rectangular-series
 * benchmark builds its own terms and uses neither. Table construction stays outside the timed
 * loops.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "series/eval.hpp"
#include "series/eval_vsop.hpp"
#include "series/peval.hpp"
#include "series/polyarg.hpp"
#include "series/series_terms.hpp"

namespace {

// Tables the size of the largest planetary theory: 1504 combinations of 8
// rows and 6711 terms; multiples up to 33 as in the planetary tables. The
// contents are arbitrary but deterministic.
constexpr int combinations = 1504;
constexpr int terms = 6711;
constexpr int rows = 8;
constexpr int kmax = 33;

struct PlanetSizedTables {
  std::vector<peval_comb> combs;
  std::vector<psum_term> sums;
  std::vector<eval_term> evals;
  PlanetSizedTables() : combs(combinations), sums(terms), evals(terms) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      // The low bits of a generator modulo 2^32 repeat with short periods, so they are dropped
      // before the remainders below are taken.
      return seed >> 8;
    };
    for (peval_comb &c : combs) {
      for (int j = 0; j < rows; ++j) {
        // Remainders 0..8 shift to multipliers -4..4.
        c.mult[j] = static_cast<std::int8_t>(static_cast<int>(next() % 9) - 4);
      }
      // One row per combination is then overwritten with 1..33, so high multiples occur while none
      // exceeds the kmax that fill_rows prepares.
      c.mult[next() % rows] = static_cast<std::int8_t>(next() % kmax + 1);
    }
    for (psum_term &t : sums) {
      t = {1e-7 * (next() % 1000), 1e-7 * (next() % 1000), static_cast<std::int32_t>(next() % combinations)};
    }
    for (int i = 0; i < terms; ++i) {
      // The combinations are reused cyclically, so term 1504 takes the multipliers of combination
      // 0 again and both evaluators work on the same multipliers.
      for (int j = 0; j < rows; ++j) evals[i].mult[j] = combs[i % combinations].mult[j];
      evals[i].amp[0] = static_cast<std::int32_t>(next() % 100000);
      evals[i].amp[1] = static_cast<std::int32_t>(next() % 100000);
    }
  }
};

const PlanetSizedTables &tables() {
  // Built on the first call and shared afterwards; callers fetch it before their loop so that
  // construction is not timed.
  static const PlanetSizedTables t;
  return t;
}

void fill_rows(double tau) {
  for (int r = 0; r < rows; ++r) {
    polyarg(tau * (100.0 + 1000.0 * r), r, kmax);
  }
}

void BM_polyarg_rows(benchmark::State &state) {
  double tau = 0.01;
  for (auto _ : state) {
    fill_rows(tau);
    benchmark::ClobberMemory();
    tau += 1e-6;
  }
}
BENCHMARK(BM_polyarg_rows);

// One planet's worth of work: the combinations once, then all terms summed.
void BM_peval_psum_planet(benchmark::State &state) {
  const PlanetSizedTables &t = tables();
  // Two doubles per combination, 3008 in all; the sums index them through a combination number
  // below 1504.
  static double pairs[2 * combinations];
  fill_rows(0.02);
  for (auto _ : state) {
    __peval(combinations, rows, t.combs.data(), pairs);
    benchmark::DoNotOptimize(__psum(terms, t.sums.data(), pairs));
  }
}
BENCHMARK(BM_peval_psum_planet);

void BM_eval_terms(benchmark::State &state) {
  const PlanetSizedTables &t = tables();
  fill_rows(0.02);
  for (auto _ : state) {
    double out[2] = {0.0, 0.0};
    __eval(terms, rows, t.evals.data(), out, 1e-10);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_eval_terms);

// A rectangular series set of 6711 terms spread over the powers and coordinates.
void BM_eval_vsop(benchmark::State &state) {
  static std::vector<vsop_term> v(terms);
  static vsop_series set[6][3];
  // The library may run this function several times; restarting the seed refills the static vector
  // with identical terms.
  std::uint32_t seed = 99;
  for (vsop_term &term : v) {
    seed = seed * 1664525u + 1013904223u;
    term = {1e-6 * (seed >> 20), 1e-3 * (seed % 6283), 1.0 * (seed % 100000)};
  }
  // Integer division gives 6711 / 18 = 372 terms per series, so 6696 are used and the last 15 stay
  // idle.
  const int per_series = terms / 18;
  for (int p = 0; p < 6; ++p) {
    for (int j = 0; j < 3; ++j) {
      // Each series points into v, which must not be resized afterwards. The last one starts at 17
      // * 372 = 6324 and ends at 6696, inside the vector.
      set[p][j] = {v.data() + (p * 3 + j) * per_series, per_series};
    }
  }
  double out[6];
  double t = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(__eval_vsop(t, out, set));
    t += 1e-7;
  }
}
BENCHMARK(BM_eval_vsop);

}  // namespace
