// Cost of one series term's sine and cosine: the library's functions against
// the polynomial kernels, over blocks of arguments like the series' own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "series/fast_trig.hpp"
#include "series/sincos_ext.hpp"

namespace {

namespace sd = skyvane::series_detail;

constexpr int block = 256;

std::vector<double> block_arguments(double range) {
  std::vector<double> x(block);
  std::uint32_t seed = 4242;
  for (double &v : x) {
    seed = seed * 1664525u + 1013904223u;
    v = range * ((seed >> 8) / 8388608.0 - 1.0);
  }
  return x;
}

// The Moon's perturbation terms: double arguments up to 6e5 rad, cosine only.
void BM_cos_library(benchmark::State &state) {
  const std::vector<double> x = block_arguments(6e5);
  double v[block];
  for (auto _ : state) {
    for (int i = 0; i < block; ++i) v[i] = std::cos(x[i]);
    benchmark::DoNotOptimize(v);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_cos_library);

void BM_cos_kernel(benchmark::State &state) {
  const std::vector<double> x = block_arguments(6e5);
  double v[block];
  for (auto _ : state) {
    for (int i = 0; i < block; ++i) v[i] = sd::cos_kernel(x[i]);
    benchmark::DoNotOptimize(v);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_cos_kernel);

// The rectangular series' terms: extended-precision arguments up to 2e4 rad,
// sine and cosine summed in extended precision.
void BM_sincos_x87(benchmark::State &state) {
  const std::vector<double> x = block_arguments(2e4);
  for (auto _ : state) {
    long double s = 0.0L;
    long double c = 0.0L;
    for (int i = 0; i < block; ++i) {
      const sd::SinCos sc = sd::sincos_ext(x[i] * 1.0000000001L);
      s += sc.sin;
      c += sc.cos;
    }
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_sincos_x87);

void BM_sincos_pair_kernel(benchmark::State &state) {
  const std::vector<double> x = block_arguments(2e4);
  double r_hi[block];
  double r_lo[block];
  double k[block];
  sd::SinCosPair p[block];
  for (auto _ : state) {
    for (int i = 0; i < block; ++i) k[i] = sd::quarter_turns(x[i]);
    for (int i = 0; i < block; ++i) {
      const sd::ReducedExt red = sd::reduce_ext(x[i] * 1.0000000001L, k[i]);
      r_hi[i] = red.hi;
      r_lo[i] = red.lo;
    }
    for (int i = 0; i < block; ++i) p[i] = sd::sincos_ext_reduced({r_hi[i], r_lo[i], k[i]});
    long double s = 0.0L;
    long double c = 0.0L;
    for (int i = 0; i < block; ++i) {
      s += static_cast<long double>(p[i].sin.hi) + p[i].sin.lo;
      c += static_cast<long double>(p[i].cos.hi) + p[i].cos.lo;
    }
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_sincos_pair_kernel);

}  // namespace
