// The host's serial day numbers (days since 1899 December 30, 0h) against the
// library's time t (Julian centuries from J2000.0).
#pragma once

#include <cmath>

// Serial day number of J2000.0, 2000 January 1, 12h.
inline constexpr double serial_j2000 = 36526.5;

// The range of serial day numbers that the date functions accept (both
// bounds included).
inline constexpr double serial_min = -79130607.5;
inline constexpr double serial_max = 77741561.5;

// Quiet comparisons: a NaN is out of range without raising a floating-point
// exception that a later status test would report.
inline bool serial_in_range(double serial) {
  return std::isgreaterequal(serial, serial_min) && std::islessequal(serial, serial_max);
}
