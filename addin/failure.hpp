// Failure values of the worksheet functions: a numeric result that cannot be
// computed is _qnan (numeric/constants.hpp); a text result that cannot be
// computed is failure_text.
#pragma once

#include <cmath>

#include "numeric/constants.hpp"

inline constexpr char failure_text[] = "Err:502";

// A computed number as a cell receives it: a NaN of any sign or payload, or an
// infinity (what arguments beyond every range leave behind), becomes _qnan.
inline double number_or_failure(double x) { return std::isfinite(x) ? x : _qnan; }
