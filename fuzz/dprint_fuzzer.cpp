// The date formatter with any date, flag word and unit text.
#include "target.hpp"
#include "text_harness.hpp"

namespace {
skyvane::fuzz::dprint_runner *runner;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  runner = skyvane::fuzz::start<skyvane::fuzz::dprint_runner>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return skyvane::fuzz::check(runner->run(data, size));
}
