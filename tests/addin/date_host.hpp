// Shared set-up of the date, time and angle worksheet tests: each scenario
// runs in a fresh process on a host started in the C numeric locale.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "support/test_host.hpp"

namespace skyvane::test {

inline void with_started_host(const std::function<void(test_host &)> &scenario) {
  in_fresh_process([&] {
    unsetenv("LC_ALL");
    unsetenv("LANG");
    setenv("LC_NUMERIC", "C", 1);
    setenv("TZ", "UTC0", 1);
    test_host host;
    host.start();
    scenario(host);
  });
}

// The failure value of numeric results: a NaN with the sign bit set.
inline bool is_failure(double x) { return std::isnan(x) && std::signbit(x); }

// Texts a user may type into any text argument.
// clang-format off
inline const std::string hostile_texts[] = {
    "", " ", "   \t ", std::string(255, 'x'), std::string(255, 'D'), "%n%s%s", "%s%s%s%s%s%s%s%s",
    "\xFF\xFE\xE4\xB0", "-", "nan", "1e400",
};
// clang-format on

}  // namespace skyvane::test
