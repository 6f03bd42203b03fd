// The three unit characters of the formatters, read from a unit text without
// passing its terminator: a text shorter than three characters gives zero
// characters for the missing ones.
#pragma once

#include <array>

namespace skyvane {

inline std::array<char, 3> unit_chars(const char *units) {
  std::array<char, 3> u{};
  for (int i = 0; i < 3 && units[i] != '\0'; ++i) u[i] = units[i];
  return u;
}

}  // namespace skyvane
