// The lunar-event worksheet functions with arbitrary cycle numbers, subfunctions and zones.
#include "target.hpp"
#include "worksheet_harness.hpp"

namespace {
skyvane::fuzz::worksheet_runner *runner;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  runner = skyvane::fuzz::start<skyvane::fuzz::worksheet_runner>(std::vector<std::string>{"EP_moonphase", "EP_moonapside", "EP_moonnode", "EP_moonmaxdecl"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return skyvane::fuzz::check(runner->run(data, size));
}
