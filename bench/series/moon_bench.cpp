/*
 * Times lunar, Pluto and barycentric Earth series through one template, with libnova's lunar
 * routine added when it is available. The loops draw their dates from next_t, which advances a
 * caller-owned time in centuries. Results are reported in microseconds, under names whose prefix
 * groups comparable theories.
 */
#include <benchmark/benchmark.h>

#include "series/earth_bary.hpp"
#include "series/moon.hpp"
#include "series/moon2.hpp"
#include "series/pluto.hpp"
#include "series/pluto2.hpp"

#ifdef SKYVANE_HAVE_LIBNOVA
#include <libnova/lunar.h>
#endif

namespace {

// Dates spread over two centuries so that no call repeats the previous one.
double next_t(double &t) {
  t += 0.0137;
  // Wraps into the two-century span: 1.0116 becomes -0.9884. A pass takes about 146 steps, or
  // 2.0002, so the next pass lands 0.0002 away from the earlier dates.
  if (t > 1.0) t -= 2.0;
  return t;
}

template <double *(*Fn)(double, double *), int N>
void theory(benchmark::State &state) {
  double t = -1.0, out[N];
  for (auto _ : state) {
    Fn(next_t(t), out);
    benchmark::DoNotOptimize(out);
  }
}

BENCHMARK(theory<__moon, 3>)->Name("complete_moon/__moon")->Unit(benchmark::kMicrosecond);
BENCHMARK(theory<_moon, 3>)->Name("complete_moon/_moon")->Unit(benchmark::kMicrosecond);
BENCHMARK(theory<__moon2, 3>)->Name("abridged_moon/__moon2")->Unit(benchmark::kMicrosecond);
BENCHMARK(theory<_earth_bary, 6>)->Name("earth_bary/_earth_bary")->Unit(benchmark::kMicrosecond);
BENCHMARK(theory<_pluto, 3>)->Name("pluto/_pluto")->Unit(benchmark::kMicrosecond);
BENCHMARK(theory<_pluto2, 3>)->Name("pluto/_pluto2")->Unit(benchmark::kMicrosecond);

#ifdef SKYVANE_HAVE_LIBNOVA
// libnova's ELP 2000-82B at full precision, the same series as __moon.
void libnova_moon(benchmark::State &state) {
  double t = -1.0;
  ln_rect_posn p;
  for (auto _ : state) {
    // Converts centuries from J2000.0 to a Julian day: t = -1 would give 2415020.0.
    ln_get_lunar_geo_posn(2451545.0 + 36525.0 * next_t(t), &p, 0.0);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(libnova_moon)->Name("complete_moon/libnova")->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
