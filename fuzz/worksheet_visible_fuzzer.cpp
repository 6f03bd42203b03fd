// EP_visible with arbitrary dates, objects, subfunctions, zones and observers.
#include "target.hpp"
#include "worksheet_harness.hpp"

namespace {
// Set once by LLVMFuzzerInitialize, which libFuzzer calls before the first input;
// LLVMFuzzerTestOneInput dereferences it without a null test, so that order must hold.
skyvane::fuzz::worksheet_runner *runner;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  runner = skyvane::fuzz::start<skyvane::fuzz::worksheet_runner>(skyvane::fuzz::group_functions("worksheet_visible"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return skyvane::fuzz::check(runner->run(data, size));
}
