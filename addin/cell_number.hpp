// Whole numbers read from worksheet cells.
#pragma once

#include <cmath>
#include <cstdint>

// A cell value that converts to a 32-bit cycle number: finite and of
// magnitude below 2^31. NaN, infinities and larger values have no cycle number.
inline bool fits_int32(double x) { return std::fabs(x) < 2147483648.0; }
