// The text of a host buffer up to its terminator; a buffer without one within
// its 256 bytes is a test failure, reported the platform's way.
#pragma once

#include <string>

namespace skyvane::test {

std::string bounded_text(const char *buffer, const char *what);

}  // namespace skyvane::test
