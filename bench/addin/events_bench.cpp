// Speed of the event worksheet functions as the host calls them: the built
// add-in loaded with dlopen, every call with a new date or cycle so that no
// answer comes from a cache.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

// The add-in beside the build tree's bench directory.
void *addin() {
  // The lambda runs on the first call only. Its result is kept for the whole process, a null from
  // a failed load included, so a failure is not retried.
  static void *handle = [] {
    // readlink writes no terminator; the zero fill and the byte held back supply it.
    char exe[PATH_MAX] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return static_cast<void *>(nullptr);
    std::string dir(exe);
    // Cuts the program's name: /b/bench/events_bench leaves /b/bench, and the path below then
    // reaches /b/libskyvane.so.
    dir.resize(dir.rfind('/'));
    void *h = dlopen((dir + "/../libskyvane.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h != nullptr) {
      // The start-up call has to come before any worksheet function is timed; the count it writes
      // to n is not used.
      auto start = reinterpret_cast<void (*)(std::uint16_t *)>(dlsym(h, "GetFunctionCount"));
      std::uint16_t n = 0;
      start(&n);
    }
    return h;
  }();
  return handle;
}

// dlsym gives an untyped address, so nothing checks Fn against the export: it must repeat the
// parameter list in worksheet_functions.hpp.
template <class Fn>
Fn function(benchmark::State &state, const char *name) {
  void *h = addin();
  Fn fn = h != nullptr ? reinterpret_cast<Fn>(dlsym(h, name)) : nullptr;
  // SkipWithError does not leave the benchmark function, so each caller must itself return on
  // null.
  if (fn == nullptr) state.SkipWithError("libskyvane.so not found beside the bench directory");
  return fn;
}

using visible_fn = void (*)(double *, const double *, const char *, const char *, const char *, const double *,
                            const double *);
using cycle_fn = void (*)(double *, const double *, const char *, const char *);
using eclipse_fn = void (*)(double *, const double *, const char *, const char *, const char *);

void visible(benchmark::State &state, const char *object) {
  auto fn = function<visible_fn>(state, "EP_visible");
  if (fn == nullptr) return;
  // Longitude counts positive west: -10 is 10 degrees east.
  double date = 45371, lon = -10, lat = 50, result;
  for (auto _ : state) {
    date += 1;
    fn(&result, &date, object, "RI", "UT", &lon, &lat);
    benchmark::DoNotOptimize(result);
  }
}

// The Sun's call also solves three twilights, four riset runs against the Moon's one, but asks
// position for no place where the Moon needs three.
void BM_VisibleSunRise(benchmark::State &state) { visible(state, "Sun"); }
void BM_VisibleMoonRise(benchmark::State &state) { visible(state, "Moon"); }
BENCHMARK(BM_VisibleSunRise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisibleMoonRise)->Unit(benchmark::kMicrosecond);

void BM_EclipseSearch(benchmark::State &state) {
  auto fn = function<eclipse_fn>(state, "EP_eclipse");
  if (fn == nullptr) return;
  double lunation = 0, result;
  for (auto _ : state) {
    // Runs 1, 2, ... 1000, 0, 1, so a lunation comes back only after 1001 calls. It stays whole,
    // as a fraction would change which kind is searched first.
    lunation = lunation >= 1000 ? 0 : lunation + 1;
    fn(&result, &lunation, "all", "TY", "UT");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_EclipseSearch)->Unit(benchmark::kMicrosecond);

void cycle(benchmark::State &state, const char *name, const char *key) {
  auto fn = function<cycle_fn>(state, name);
  if (fn == nullptr) return;
  double k = 0, result;
  for (auto _ : state) {
    // For EP_season this number is the year, 0 to 1000; for the others it is the Moon's cycle.
    // Both lie within the accepted ranges.
    k = k >= 1000 ? 0 : k + 1;
    fn(&result, &k, key, "UT");
    benchmark::DoNotOptimize(result);
  }
}

void BM_MoonPhase(benchmark::State &state) { cycle(state, "EP_moonphase", "NE"); }
void BM_MoonApside(benchmark::State &state) { cycle(state, "EP_moonapside", "PT"); }
void BM_MoonNode(benchmark::State &state) { cycle(state, "EP_moonnode", "AS"); }
void BM_MoonMaxDecl(benchmark::State &state) { cycle(state, "EP_moonmaxdecl", "NT"); }
void BM_Season(benchmark::State &state) { cycle(state, "EP_season", "SP"); }
BENCHMARK(BM_MoonPhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoonApside)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoonNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoonMaxDecl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Season)->Unit(benchmark::kMicrosecond);

}  // namespace
