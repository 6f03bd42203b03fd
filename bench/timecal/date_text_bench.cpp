// Speed of the date scanner and the two formatters, called directly.
#include <benchmark/benchmark.h>

#include "timecal/aprint.hpp"
#include "timecal/dprint.hpp"
#include "timecal/tscan.hpp"

namespace {

void BM_ScanCalendarDate(benchmark::State &state) {
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_tscan(&t, "1957 Oct 4 19:26:24"));
    // The scanned time comes back through the pointer, apart from the return value, so both are
    // kept observable.
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_ScanCalendarDate);

void BM_ScanJulianDay(benchmark::State &state) {
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_tscan(&t, "JD2436116.31"));
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_ScanJulianDay);

void BM_AnglePrint(benchmark::State &state) {
  double v = 12.5083;
  for (auto _ : state) {
    benchmark::DoNotOptimize(aprint(v, "\xB0'\"", 2, 0));
    // Changing the value gives every call a new number to format.
    v += 1e-3;
  }
}
BENCHMARK(BM_AnglePrint);

void BM_DatePrintAllFields(benchmark::State &state) {
  // This is a global, not an argument of dprint; it is set once before timing and keeps this value
  // after the benchmark ends.
  dprint_unit = ":: ";
  double t = 0;
  for (auto _ : state) {
    // The flags combine with the low value 3 to 0xE8AB.
    benchmark::DoNotOptimize(dprint(t, 0x8 | 0x20 | 0x80 | 0x800 | 0x2000 | 0x4000 | 0x8000 | 3));
    t += 1e-7;
  }
}
BENCHMARK(BM_DatePrintAllFields);

}  // namespace
