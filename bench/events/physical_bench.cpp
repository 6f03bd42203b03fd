// The work of one uncached call of the physical-ephemeris, rotation and
// Besselian worksheet functions, each for a new date: the per-date context
// and the body's ephemeris on the theories those functions use.
#include <benchmark/benchmark.h>

#include "events/physical.hpp"
#include "events/rotation.hpp"
#include "events/rotation_model.hpp"
#include "reduce/astrometric.hpp"
#include "reduce/bdaynum.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"
#include "series/position.hpp"

namespace {

constexpr double one_day = 1.0 / 36525;
constexpr double light_cy_per_au = 1.581250735163637e-07;

// Mars' physical ephemeris on the truncated theories.
void BM_physical_mars(benchmark::State &state) {
  double t = -0.07;
  precision = 1;
  for (auto _ : state) {
    newdate(t, fun);
    physical_rec p{};
    p.object = 6;
    position(6, t, p.helio);
    physical(&p);
    benchmark::DoNotOptimize(p);
    t += one_day;
  }
  precision = 0;
}
BENCHMARK(BM_physical_mars);

// Jupiter's geocentric and heliocentric rotation records on the truncated
// theories, with the light time.
void BM_rotation_jupiter(benchmark::State &state) {
  double t = -0.07;
  precision = 1;
  transform_spec spec{};
  spec.object = 7;
  for (auto _ : state) {
    newdate(t, fun);
    double p[3], g[3], geo[7], helio[7];
    const double d = static_cast<double>(astrometric(&spec, t, p));
    rotation_model m;
    orientation(7, t - d * light_cy_per_au, &m);
    for (int k = 0; k < 3; ++k) g[k] = p[k] + fun->sun_ecl[k];
    rotation(g, &m, geo);
    rotation(p, &m, helio);
    benchmark::DoNotOptimize(geo);
    benchmark::DoNotOptimize(helio);
    t += one_day;
  }
  precision = 0;
}
BENCHMARK(BM_rotation_jupiter);

// The Besselian day numbers on the full theories.
void BM_besseldn(benchmark::State &state) {
  double t = -0.07;
  for (auto _ : state) {
    newdate(t, fun);
    double out[7];
    bdaynum(out);
    benchmark::DoNotOptimize(out);
    t += one_day;
  }
}
BENCHMARK(BM_besseldn);

// The Moon's rotation model with its libration series.
void BM_rot_moon(benchmark::State &state) {
  double t = -0.07;
  for (auto _ : state) {
    rotation_model m;
    rot_moon(t, &m);
    benchmark::DoNotOptimize(m);
    t += one_day;
  }
}
BENCHMARK(BM_rot_moon);

}  // namespace
