// The numeric helpers sit in the inner loops of the reductions: each call is
// a handful of operations plus the status test.
#include <benchmark/benchmark.h>

#include "numeric/angles.hpp"
#include "numeric/interpolate.hpp"
#include "numeric/vectors.hpp"
#include "timecal/calendar.hpp"
#include "timecal/timescales.hpp"

namespace {

void BM_spheric(benchmark::State &state) {
  double v[3] = {0.3, -1.2, 0.05}, out[3];
  for (auto _ : state) {
    benchmark::DoNotOptimize(spheric(v, out));
    // The result goes into out through a pointer, while DoNotOptimize sees only the return value;
    // the clobber makes the compiler treat memory as read, so the stores count as work.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_spheric);

void BM_cart(benchmark::State &state) {
  double v[3] = {1.01, 2.2, 0.3}, out[3];
  for (auto _ : state) {
    benchmark::DoNotOptimize(cart(v, out));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_cart);

void BM_rad2(benchmark::State &state) {
  double a = 12345.678;
  for (auto _ : state) {
    // Passing the input through DoNotOptimize hides its constant value, so the call cannot be
    // folded at compile time or moved out of the loop.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(rad2(a));
  }
}
BENCHMARK(BM_rad2);

void BM_dmss(benchmark::State &state) {
  double x = 12.345678;
  int out[4];
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(dmss(x, 3, out));
  }
}
BENCHMARK(BM_dmss);

void BM_ip3_func(benchmark::State &state) {
  const double y[3] = {0.884226, 0.877366, 0.870531};
  double n = 0.18125;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(ip3_func(n, y));
  }
}
BENCHMARK(BM_ip3_func);

void BM_jd_caldate(benchmark::State &state) {
  date_rec d{1957, 10, 4.81};
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    // The date is both input and output: caldate overwrites d with the converted day number, so
    // each iteration starts from the previous round trip's result and any rounding carries
    // forward.
    caldate(static_cast<double>(jd(&d)), &d);
  }
}
BENCHMARK(BM_jd_caldate);

void BM_dt(benchmark::State &state) {
  double t = -0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(dt(t));
  }
}
BENCHMARK(BM_dt);

}  // namespace
