// Speed of the planets' complete, truncated and short series, with libnova's
// term-by-term VSOP87 evaluation beside them where it is installed.
#include <benchmark/benchmark.h>

#include <string>

#include "series/full_series.hpp"
#include "series/short_series.hpp"
#include "series/truncated_series.hpp"

#ifdef SKYVANE_HAVE_LIBNOVA
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>
#endif

namespace {

using theory_fn = double *(*)(double, double *);

// A new date on every call (libnova keeps the result of the last date).
inline double date_of(long i) { return -1.0 + 0.001 * static_cast<double>(i % 2000); }

// The function under test arrives as an extra argument bound at registration, so one body serves
// every planet and series length.
void bm_theory(benchmark::State &state, theory_fn fn) {
  long i = 0;
  double out[3];
  for (auto _ : state) {
    // date_of runs from -1.0 to 0.999 and starts again after 2000 calls; the post-increment gives
    // the first call i = 0.
    benchmark::DoNotOptimize(fn(date_of(i++), out));
    benchmark::ClobberMemory();
  }
  // One item is one evaluation, so the reported item rate is calls per second.
  state.SetItemsProcessed(state.iterations());
}

struct planet {
  const char *name;
  // All four members have the same type, so swapped entries in the table below would still compile
  // and be timed under the wrong label.
  theory_fn full, full_fk5, truncated, short_form;
};

const planet planets[] = {
    {"mercury", __mercury, _mercury, __mercury2, __mercury3}, {"venus", __venus, _venus, __venus2, __venus3},
    {"earth", __earth, _earth, __earth2, __earth3},           {"mars", __mars, _mars, __mars2, __mars3},
    {"jupiter", __jupiter, _jupiter, __jupiter2, __jupiter3}, {"saturn", __saturn, _saturn, __saturn2, __saturn3},
    {"uranus", __uranus, _uranus, __uranus2, __uranus3},      {"neptune", __neptune, _neptune, __neptune2, __neptune3},
};

// The initializer runs during static initialization, so the benchmarks are registered before main
// starts. The table must stay above it in the file, and the bool exists only to trigger the
// lambda.
const bool registered = [] {
  for (const auto &p : planets) {
    const std::string n = p.name;
    benchmark::RegisterBenchmark(("full/" + n).c_str(), bm_theory, p.full);
    benchmark::RegisterBenchmark(("full_fk5/" + n).c_str(), bm_theory, p.full_fk5);
    benchmark::RegisterBenchmark(("truncated/" + n).c_str(), bm_theory, p.truncated);
    benchmark::RegisterBenchmark(("short/" + n).c_str(), bm_theory, p.short_form);
  }
  return true;
}();

#ifdef SKYVANE_HAVE_LIBNOVA
// A separate body is needed because libnova's functions return nothing and fill their own position
// struct, which does not fit theory_fn.
void bm_libnova(benchmark::State &state, void (*fn)(double, ln_helio_posn *)) {
  long i = 0;
  ln_helio_posn pos;
  for (auto _ : state) {
    // The same date sequence as bm_theory, turned into Julian days: i = 0 gives 2415020.0 and i =
    // 1000 gives 2451545.0, so both sides are timed over equal dates.
    fn(2451545.0 + 36525.0 * date_of(i++), &pos);
    benchmark::DoNotOptimize(pos);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

struct libnova_planet {
  const char *name;
  void (*fn)(double, ln_helio_posn *);
};

const libnova_planet libnova_planets[] = {
    {"mercury", ln_get_mercury_helio_coords}, {"venus", ln_get_venus_helio_coords},
    {"earth", ln_get_earth_helio_coords},     {"mars", ln_get_mars_helio_coords},
    {"jupiter", ln_get_jupiter_helio_coords}, {"saturn", ln_get_saturn_helio_coords},
    {"uranus", ln_get_uranus_helio_coords},   {"neptune", ln_get_neptune_helio_coords},
};

const bool libnova_registered = [] {
  for (const auto &p : libnova_planets) {
    // The planet names match those of the other table, so a filter on "mars" selects the libnova
    // run together with the four series.
    benchmark::RegisterBenchmark(("libnova/" + std::string(p.name)).c_str(), bm_libnova, p.fn);
  }
  return true;
}();
#endif

}  // namespace
