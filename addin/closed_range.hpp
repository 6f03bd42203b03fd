// A range of arguments that a worksheet function accepts, both bounds
// included.
#pragma once

#include <cmath>

struct closed_range {
  double first, last;

  // Quiet comparisons: a NaN is out of range without raising a floating-point
  // exception that a later status test would report.
  constexpr bool holds(double x) const { return std::isgreaterequal(x, first) && std::islessequal(x, last); }
};
