// Conversion of floating-point values to 32-bit integers with the x87
// "integer indefinite" answer for values that do not fit: a NaN or a value
// outside the int32 range gives INT_MIN and raises FE_INVALID, where a plain
// C++ conversion would be undefined.
#pragma once

#include <cstdint>

namespace skyvane {

// x truncated toward zero.
[[gnu::noinline]] int32_t trunc_to_int(long double x);
// x rounded in the current rounding mode (to nearest, ties to even, by default).
[[gnu::noinline]] int32_t round_to_int(long double x);
// x rounded toward minus infinity.
[[gnu::noinline]] int32_t floor_to_int(long double x);

}  // namespace skyvane
