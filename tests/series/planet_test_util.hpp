// Helpers shared by the planetary series tests.
#pragma once

#include <cmath>
#include <numbers>

#include "series/planet_tables.hpp"

namespace skyvane::test {

using theory_fn = double *(*)(double, double *);

// Angle reduced to [0, 2 pi).
inline double reduce_turn(double a) {
    double r = std::fmod(a, 2 * std::numbers::pi);
    return r < 0 ? r + 2 * std::numbers::pi : r;
}

// Difference of two angles folded into (-pi, pi].
inline double angle_diff(double a, double b) {
    return std::remainder(a - b, 2 * std::numbers::pi);
}


}  // namespace skyvane::test
