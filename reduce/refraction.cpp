#include "reduce/refraction.hpp"

#include <cmath>

double pressure = 1010.0;
double temperature = 10.0;

namespace {

constexpr long double half_pi = 1.570796326794896619231321691639751442L;
constexpr long double zero_celsius = 273.15L;
// The formulas' unit, 1' and 1.02' in radians, times 283.15 K / 1010 mbar:
// times pressure / (temperature + zero_celsius) it scales to the air.
constexpr long double bennett_unit = -8.154950127098917e-05L;
constexpr long double saemundsson_unit = -8.318049129640896e-05L;

}  // namespace

long double refrac(double h) {
  // cot(h + 7.31 deg / (h + 4.4 deg)) arcminutes, scaled by the air.
  const long double hl = h;
  const long double c = std::tan(half_pi - (hl + 0.00222675L / (hl + 0.076794L)));
  return c * (pressure * bennett_unit) / (temperature + zero_celsius);
}

long double refrac2(double h) {
  // 1.02' cot(h + 10.3 deg / (h + 5.11 deg)), scaled by the air.
  const long double hl = h;
  const long double c = std::tan(half_pi - (hl + 0.00313756L / (hl + 0.089186L)));
  return c * (pressure * saemundsson_unit) / (temperature + zero_celsius);
}
