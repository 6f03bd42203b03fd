#include "reduce/gmst.hpp"

#include <cmath>

namespace {

// 2 pi in extended precision (the x87's pi doubled).
constexpr long double twopi_ext = 6.283185307179586476925286766559005768L;

}  // namespace

long double gmst(double ut) {
  // 280.46061837 deg + 360.98564736629 deg per day of UT, with the quadratic
  // and cubic terms of the IAU 1982 expression, in radians per century.
  const long double u = ut;
  const long double theta =
      4.89496121283L + u * (230121.6753154256L + u * (6.770708e-06L - u * 4.5087e-10L));
  const double rounded = static_cast<double>(theta);
  return std::remainder(static_cast<long double>(rounded), twopi_ext);
}
