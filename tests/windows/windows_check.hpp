// The checks of the Windows test program: each failure is printed and
// counted, and the program's exit status tells whether any occurred.
#pragma once

#include <string>

namespace skyvane::test {

void windows_test_failure(const std::string &message);

// Reports message as a failure when ok is false; returns ok.
bool windows_check(bool ok, const std::string &message);

}  // namespace skyvane::test
