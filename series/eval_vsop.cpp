#include "series/eval_vsop.hpp"

#include <cmath>

#include "series/fast_trig.hpp"
#include "series/sincos_ext.hpp"

namespace {

namespace sd = skyvane::series_detail;

// Per Julian millennium to per day: the double nearest 1 / 365250.
constexpr double per_day = 2.737850787132101e-6;

constexpr int max_power = 6;

// Terms handled per pass: the reductions, the sines and cosines and the sums
// of a block run as separate loops, so that the polynomial loop vectorises.
constexpr int block = 256;

// The working arrays of one block, one array per quantity so that the
// polynomial loop reads and writes whole vectors.
struct Block {
  double r_hi[block];  // reduced arguments, x = r_hi + r_lo + k pi/2
  double r_lo[block];
  double k[block];
  double sin_hi[block];  // sin x = sin_hi + sin_lo
  double sin_lo[block];
  double cos_hi[block];  // cos x = cos_hi + cos_lo
  double cos_lo[block];
};

// Reduces the arguments B + C tau of a block: the quarter turns from a
// double approximation first (a loop that vectorises and also checks the
// range), then the reduction itself in extended precision. Returns false if
// an argument lies outside the kernel's range or is not finite; such a term
// gets r = k = 0 and its caller takes it to the library.
bool reduce_block(const vsop_term *terms, int n, long double tau, Block &b) {
  const double tau_d = static_cast<double>(tau);
  constexpr double limit = 0.5 * static_cast<double>(sd::reduce_ext_limit);
  unsigned out_of_range = 0;
  for (int i = 0; i < n; ++i) {
    const double x = terms[i].B + terms[i].C * tau_d;
    const bool ok = std::fabs(x) < limit;
    out_of_range |= ok ? 0u : 1u;
    b.k[i] = ok ? sd::quarter_turns(x) : 0.0;
  }
  if (out_of_range == 0) {
    for (int i = 0; i < n; ++i) {
      const sd::ReducedExt red = sd::reduce_ext(terms[i].B + terms[i].C * tau, b.k[i]);
      b.r_hi[i] = red.hi;
      b.r_lo[i] = red.lo;
    }
    return true;
  }
  bool in_range = true;
  for (int i = 0; i < n; ++i) {
    const long double x = terms[i].B + terms[i].C * tau;
    sd::ReducedExt red{0.0, 0.0, 0.0};
    if (std::fabs(x) < sd::reduce_ext_limit) {
      red = sd::reduce_ext(x, sd::quarter_turns(static_cast<double>(x)));
    } else {
      in_range = false;
    }
    b.r_hi[i] = red.hi;
    b.r_lo[i] = red.lo;
    b.k[i] = red.k;
  }
  return in_range;
}

// The library's sine and cosine for the terms outside the kernel's range.
template <bool with_sin>
void library_trig(const vsop_term *terms, int n, long double tau, Block &b) {
  for (int i = 0; i < n; ++i) {
    const long double x = terms[i].B + terms[i].C * tau;
    if (std::fabs(x) < sd::reduce_ext_limit) continue;
    const sd::SinCos sc = sd::sincos_ext(x);
    b.cos_hi[i] = static_cast<double>(sc.cos);
    b.cos_lo[i] = static_cast<double>(sc.cos - b.cos_hi[i]);
    if (with_sin) {
      b.sin_hi[i] = static_cast<double>(sc.sin);
      b.sin_lo[i] = static_cast<double>(sc.sin - b.sin_hi[i]);
    }
  }
}

// X = sum A cos(B + C tau) and, with with_sin, Y = sum A C sin(B + C tau) of
// one series, in extended precision in table order (X is the same either way).
struct SeriesSum {
  long double x;
  long double y;
};

template <bool with_sin>
SeriesSum sum_series(const vsop_series &series, long double tau) {
  Block b;
  long double x = 0.0L;
  long double y = 0.0L;
  for (int i0 = 0; i0 < series.count; i0 += block) {
    const int n = series.count - i0 < block ? series.count - i0 : block;
    const vsop_term *terms = series.terms + i0;
    const bool in_range = reduce_block(terms, n, tau, b);
    for (int i = 0; i < n; ++i) {
      const sd::ReducedExt r{b.r_hi[i], b.r_lo[i], b.k[i]};
      if constexpr (with_sin) {
        const sd::SinCosPair sc = sd::sincos_ext_reduced(r);
        b.sin_hi[i] = sc.sin.hi;
        b.sin_lo[i] = sc.sin.lo;
        b.cos_hi[i] = sc.cos.hi;
        b.cos_lo[i] = sc.cos.lo;
      } else {
        const sd::Pair c = sd::cos_ext_reduced(r);
        b.cos_hi[i] = c.hi;
        b.cos_lo[i] = c.lo;
      }
    }
    if (!in_range) library_trig<with_sin>(terms, n, tau, b);
    for (int i = 0; i < n; ++i) {
      const long double cos_x = static_cast<long double>(b.cos_hi[i]) + b.cos_lo[i];
      x += static_cast<long double>(terms[i].A) * cos_x;
      if constexpr (with_sin) {
        const long double sin_x = static_cast<long double>(b.sin_hi[i]) + b.sin_lo[i];
        y += static_cast<long double>(terms[i].A) * terms[i].C * sin_x;
      }
    }
  }
  return {x, y};
}

}  // namespace

double *__eval_vsop(double t, double out[6], const vsop_series desc[6][3]) {
  const long double tau = static_cast<long double>(t) / 10;
  long double pos[3] = {0.0L, 0.0L, 0.0L};
  long double vel[3] = {0.0L, 0.0L, 0.0L};
  long double tau_p = 1.0L;          // tau^p
  long double tau_p_minus_1 = 0.0L;  // tau^(p-1), taken as 0 for p = 0
  for (int p = 0; p < max_power; ++p) {
    for (int j = 0; j < 3; ++j) {
      const SeriesSum sum = sum_series<true>(desc[p][j], tau);
      pos[j] += tau_p * sum.x;
      vel[j] += (p * tau_p_minus_1 * sum.x - tau_p * sum.y) * per_day;
    }
    tau_p_minus_1 = tau_p;
    tau_p *= tau;
  }
  for (int j = 0; j < 3; ++j) {
    out[j] = static_cast<double>(pos[j]);
    out[j + 3] = static_cast<double>(vel[j]);
  }
  return out;
}

double *__eval_vsop2(double t, double out[3], const vsop_series desc[6][3]) {
  const long double tau = static_cast<long double>(t) / 10;
  long double pos[3] = {0.0L, 0.0L, 0.0L};
  long double tau_p = 1.0L;
  for (int p = 0; p < max_power; ++p) {
    for (int j = 0; j < 3; ++j) pos[j] += tau_p * sum_series<false>(desc[p][j], tau).x;
    tau_p *= tau;
  }
  for (int j = 0; j < 3; ++j) {
    out[j] = static_cast<double>(pos[j]);
  }
  return out;
}
