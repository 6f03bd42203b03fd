#include "numeric/float_to_int.hpp"

#include <cfenv>
#include <climits>
#include <cmath>

namespace skyvane {

int32_t trunc_to_int(long double x) {
  // Quiet comparisons: a NaN must raise FE_INVALID once, here, not twice.
  if (std::isgreater(x, -2147483649.0L) && std::isless(x, 2147483648.0L)) return static_cast<int32_t>(x);
  feraiseexcept(FE_INVALID);
  return INT32_MIN;
}

int32_t round_to_int(long double x) { return trunc_to_int(std::nearbyint(x)); }

int32_t floor_to_int(long double x) { return trunc_to_int(std::floor(x)); }

}  // namespace skyvane
