// Shared test fixture: fills rows of the multiple-angle tables with known
// arguments and computes a term's angle directly for reference sums.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "series/polyarg.hpp"

namespace skyvane_test {

// Arguments of rows 0..5; row 1 is filled with the factor `row1_scale`.
struct Rows {
  static constexpr int count = 6;
  double x[count] = {0.71, 2.93, -1.37, 5.02, 0.0173, 4.4};
  double row1_scale = 0.9975;
  int kmax = 12;

  void fill() const {
    for (int r = 0; r < count; ++r) {
      if (r == 1) {
        polyarg2(x[r], row1_scale, r, kmax);
      } else {
        polyarg(x[r], r, kmax);
      }
    }
  }

  // {cos, sin} of sum m_j x_j computed directly, times scale^|m_1|.
  template <typename Mult>
  void direct(const Mult *mult, int m, long double &c, long double &s) const {
    long double theta = 0;
    long double factor = 1;
    for (int j = 0; j < m; ++j) {
      theta += static_cast<long double>(mult[j]) * x[j];
      if (j == 1) {
        factor = std::pow(static_cast<long double>(row1_scale), std::abs(int(mult[j])));
      }
    }
    c = factor * std::cos(theta);
    s = factor * std::sin(theta);
  }
};

}  // namespace skyvane_test
