// Failure values of the worksheet functions: a numeric result that cannot be
// computed is _qnan (numeric/constants.hpp); a text result that cannot be
// computed is failure_text.
#pragma once

#include "numeric/constants.hpp"

inline constexpr char failure_text[] = "Err:502";
