// The date, time, angle, zone and eclipse-type worksheet functions with arbitrary arguments.
#include "target.hpp"
#include "worksheet_harness.hpp"

namespace {
skyvane::fuzz::worksheet_runner *runner;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  runner = skyvane::fuzz::start<skyvane::fuzz::worksheet_runner>(std::vector<std::string>{"EP_date2", "EP_easter", "EP_dms", "EP_hms", "EP_datime", "EP_timezone", "EP_ecltype"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return skyvane::fuzz::check(runner->run(data, size));
}
