#include "series/polyarg.hpp"

#include <cassert>

#include "series/sincos_ext.hpp"

double ms[series_rows][series_columns];
double mc[series_rows][series_columns];

namespace {

using skyvane::series_detail::SinCos;
using skyvane::series_detail::sincos_ext;

// Columns 1..kmax of `row` from the first column (s1, c1): the angle-addition
// recurrence S(k+1) = c1 S(k) + s1 K(k), K(k+1) = c1 K(k) - s1 S(k), carried in
// extended precision, each value rounded to double as it is stored.
void fill_row(long double s1, long double c1, int row, int kmax) {
  assert(row >= 0 && row < series_rows);
  assert(kmax < series_columns);
  double *const sines = ms[row];
  double *const cosines = mc[row];
  sines[1] = static_cast<double>(s1);
  cosines[1] = static_cast<double>(c1);
  long double s = s1;
  long double c = c1;
  for (int k = 1; k < kmax; ++k) {
    const long double next_s = c1 * s + s1 * c;
    c = c1 * c - s1 * s;
    s = next_s;
    sines[k + 1] = static_cast<double>(s);
    cosines[k + 1] = static_cast<double>(c);
  }
}

}  // namespace

void polyarg(double x, int row, int kmax) {
  const SinCos sc = sincos_ext(x);
  fill_row(sc.sin, sc.cos, row, kmax);
}

void polyarg2(double x, double a, int row, int kmax) {
  const SinCos sc = sincos_ext(x);
  const long double al = a;
  fill_row(al * sc.sin, al * sc.cos, row, kmax);
}

void turnarg(int src, int dst) {
  assert(src >= 0 && src < series_rows);
  assert(dst >= 0 && dst < series_rows);
  for (int k = 0; k < series_columns; ++k) {
    const double s = ms[src][k];
    const double c = mc[src][k];
    mc[dst][k] = -s;
    ms[dst][k] = c;
  }
}
