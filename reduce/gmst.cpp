#include "reduce/gmst.hpp"

#include <cmath>

#include "numeric/constants.hpp"

long double gmst(double ut) {
  // 280.46061837 deg + 360.98564736629 deg per day of UT, with the quadratic
  // and cubic terms of the IAU 1982 expression, in radians per century.
  const long double u = ut;
  const long double theta = 4.89496121283L + u * (230121.6753154256L + u * (6.770708e-06L - u * 4.5087e-10L));
  const double rounded = static_cast<double>(theta);
  return std::remainder(static_cast<long double>(rounded), _twopil);
}
