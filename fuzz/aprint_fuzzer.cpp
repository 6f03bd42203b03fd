// The angle formatter with any value, unit text, digits and mode.
#include "target.hpp"
#include "text_harness.hpp"

namespace {
skyvane::fuzz::aprint_runner *runner;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  runner = skyvane::fuzz::start<skyvane::fuzz::aprint_runner>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return skyvane::fuzz::check(runner->run(data, size));
}
