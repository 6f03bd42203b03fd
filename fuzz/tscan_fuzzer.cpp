// The date scanner with arbitrary text.
#include "target.hpp"
#include "text_harness.hpp"

namespace {
// Set once before the first input; every run compares against its one reference scan.
skyvane::fuzz::tscan_runner *runner;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  runner = skyvane::fuzz::start<skyvane::fuzz::tscan_runner>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // An empty fault gives 0; any other aborts here.
  return skyvane::fuzz::check(runner->run(data, size));
}
