// The host's serial day numbers (days since 1899 December 30, 0h) against the
// library's time t (Julian centuries from J2000.0).
#pragma once

#include <cmath>

#include "addin/closed_range.hpp"
#include "numeric/constants.hpp"

// Serial day number of J2000.0, 2000 January 1, 12h.
inline constexpr double serial_j2000 = 36526.5;
// Julian day of serial day 0, 1899 December 30, 0h.
inline constexpr double jd_serial_zero = 2415018.5;
static_assert(jd_serial_zero + serial_j2000 == 2451545.0);

// t of a serial day number, in the precision of the argument: the difference
// from J2000.0 times the library's cenday, the double nearest 1/36525 (a
// multiplication, not a division by 36525, so every caller rounds alike).
template <class Real>
Real t_of_serial(Real serial) {
  return (serial - serial_j2000) * cenday;
}

// The serial day number of t (days per century daycen, 36525), in extended
// precision; callers round it to a double once.
inline long double serial_of_t(long double t) { return t * daycen + serial_j2000; }

// The range of serial day numbers that the date functions accept.
inline constexpr double serial_min = -79130607.5;
inline constexpr double serial_max = 77741561.5;
inline constexpr closed_range serial_range{serial_min, serial_max};

inline bool serial_in_range(double serial) { return serial_range.holds(serial); }

// The serial day number, or the failure value when the date functions cannot
// show it.
inline double serial_or_failure(double serial) { return serial_in_range(serial) ? serial : _qnan; }
