/*
 * Times four lunar-event routines, one call per iteration, each writing into a record local to
 * that iteration. DoNotOptimize keeps the record observable, so the work cannot be discarded.
 * Every loop steps its own cycle number, so consecutive calls get different arguments.
 */
#include <benchmark/benchmark.h>

#include "events/moonapside.hpp"
#include "events/moondeclmax.hpp"
#include "events/moonnode.hpp"
#include "events/moonphase.hpp"

namespace {

// One lunation's four phases (the lunar-event worksheet functions' unit of work).
void BM_moonphase(benchmark::State &state) {
  int k = 0;
  for (auto _ : state) {
    moonphase_rec r;
    moonphase(k, &r);
    benchmark::DoNotOptimize(r);
    // The mask wraps 1023 + 1 = 1024 back to 0, keeping k in 0..1023 for any iteration count.
    k = (k + 1) & 1023;
  }
}
BENCHMARK(BM_moonphase);

void BM_moonapside(benchmark::State &state) {
  int k = 0;
  for (auto _ : state) {
    moonapside_rec r;
    moonapside(k, &r);
    benchmark::DoNotOptimize(r);
    k = (k + 1) & 1023;
  }
}
BENCHMARK(BM_moonapside);

void BM_moonnode(benchmark::State &state) {
  int k = 0;
  for (auto _ : state) {
    moonnode_rec r;
    moonnode(k, &r);
    benchmark::DoNotOptimize(r);
    k = (k + 1) & 1023;
  }
}
BENCHMARK(BM_moonnode);

void BM_moondeclmax(benchmark::State &state) {
  int k = 0;
  for (auto _ : state) {
    moondeclmax_rec r;
    moondeclmax(k, &r);
    benchmark::DoNotOptimize(r);
    k = (k + 1) & 1023;
  }
}
BENCHMARK(BM_moondeclmax);

}  // namespace
