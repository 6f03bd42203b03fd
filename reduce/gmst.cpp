#include "reduce/gmst.hpp"

#include <cmath>

#include "numeric/constants.hpp"
#include "numeric/horner.hpp"

long double gmst(double ut) {
  // 280.46061837 deg + 360.98564736629 deg per day of UT, with the quadratic
  // and cubic terms of the IAU 1982 expression, in radians per century.
  constexpr long double theta_coef[] = {4.89496121283L, 230121.6753154256L, 6.770708e-06L, -4.5087e-10L};
  const long double theta = skyvane::horner(theta_coef, ut);
  const double rounded = static_cast<double>(theta);
  return std::remainder(static_cast<long double>(rounded), _twopil);
}
