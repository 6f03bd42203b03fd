// Speed of the per-date context and of the reductions of one date.
#include <benchmark/benchmark.h>

#include "reduce/date_context.hpp"
#include "reduce/lunisol.hpp"
#include "reduce/newdate.hpp"
#include "reduce/nutation.hpp"
#include "reduce/transform.hpp"

namespace {

// A new date every call: the full Sun and barycentric Earth series, the
// 106-term nutation and everything derived from them.
void BM_newdate(benchmark::State &state) {
  double t = -0.07;
  for (auto _ : state) {
    t += 1e-4;
    newdate(t, fun);
    benchmark::DoNotOptimize(fk5.obs_ecl[0]);
  }
}
BENCHMARK(BM_newdate);

void BM_nutation(benchmark::State &state) {
  double fund[10], out[2], t = -0.07;
  for (auto _ : state) {
    t += 1e-4;
    nutation(lunisol(t, fund), out);
    benchmark::DoNotOptimize(out[1]);
  }
}
BENCHMARK(BM_nutation);

// The reduction chain alone, geocentric equatorial apparent of date.
void BM_transform_apparent(benchmark::State &state) {
  newdate(-0.07, fun);
  transform_spec spec{};
  spec.object = 6, spec.target_frame = 0x112;
  const double in[3] = {1.2, -0.5, 0.02};
  double out[3];
  for (auto _ : state) {
    transform(&spec, in, out);
    benchmark::DoNotOptimize(out[0]);
  }
}
BENCHMARK(BM_transform_apparent);

}  // namespace
