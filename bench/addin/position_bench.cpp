// Speed of EP_position as the host calls it: the built add-in loaded with
// dlopen; a new date every call (no cache hit) or the same call repeated.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

using position_fn = void (*)(double *, const double *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const double *, const double *);

// EP_position of the add-in beside the build tree's bench directory, after
// the host's start-up call.
position_fn ep_position(benchmark::State &state) {
  static void *handle = [] {
    char exe[PATH_MAX] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return static_cast<void *>(nullptr);
    std::string dir(exe);
    dir.resize(dir.rfind('/'));
    void *h = dlopen((dir + "/../libskyvane.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h != nullptr) {
      std::uint16_t n = 0;
      reinterpret_cast<void (*)(std::uint16_t *)>(dlsym(h, "GetFunctionCount"))(&n);
    }
    return h;
  }();
  auto fn = handle != nullptr ? reinterpret_cast<position_fn>(dlsym(handle, "EP_position")) : nullptr;
  if (fn == nullptr) state.SkipWithError("libskyvane.so not found beside the bench directory");
  return fn;
}

// Geocentric equatorial apparent place, equinox of date, full precision.
void apparent(benchmark::State &state, const char *object, double step_days) {
  position_fn fn = ep_position(state);
  if (fn == nullptr) return;
  double date = 45371.0, lon = 0, lat = 0, result;
  for (auto _ : state) {
    date += step_days;
    fn(&result, &date, object, "L", "G", "EQ", "A", "D", &lon, &lat);
    benchmark::DoNotOptimize(result);
  }
}

void BM_EP_position_mars(benchmark::State &state) { apparent(state, "Mars", 0.37); }
BENCHMARK(BM_EP_position_mars)->Unit(benchmark::kMicrosecond);

void BM_EP_position_moon(benchmark::State &state) { apparent(state, "Moon", 0.37); }
BENCHMARK(BM_EP_position_moon)->Unit(benchmark::kMicrosecond);

void BM_EP_position_cache_hit(benchmark::State &state) { apparent(state, "Mars", 0.0); }
BENCHMARK(BM_EP_position_cache_hit);

}  // namespace
