// Sine and cosine kernels for the long periodic series (internal).
//
// A series term costs one sine or cosine of an argument that the term forms
// itself, so the trigonometric function dominates the cost of the theories
// with thousands of terms. These kernels split the work: the argument is
// reduced to r in [-pi/4, pi/4] and a quadrant k (x = r + k pi/2), then the
// minimax polynomials of fdlibm give sin r and cos r in double, within about
// one unit in the last place, and the quadrant picks and signs them without
// branches, so that loops over a block of terms vectorise.
//
// Two reductions:
// - reduce_double: one Cody-Waite step in double for |x| below
//   `reduce_double_limit` (the argument itself is a double);
// - reduce_ext: in extended precision, for an argument formed in extended
//   precision, below `reduce_ext_limit`; the reduced value keeps the
//   argument's own accuracy (a few units of 1e-20 relative) before it is
//   rounded to double.
// Outside their limits, and for NaN and infinities, the callers use the
// library functions. The quadrant is found by rounding with the default
// rounding mode (to nearest), which the library assumes throughout.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace skyvane::series_detail {

struct SinCosD {
  double sin;
  double cos;
};

// x = r + k pi/2, |r| <= pi/4 (a few units of 1e-16 beyond it at most);
// k is an integer held as a double.
struct Reduced {
  double r;
  double k;
};

inline constexpr double two_over_pi = 6.36619772367581382433e-01;

// |x| below which reduce_double is accurate: k pi/2 is exact in the first
// part of pi/2 for |k| < 2^20.
inline constexpr double reduce_double_limit = 0x1p19 * 1.57079632679489661923;

// The multiple of pi/2 nearest to x, for |x| below 2^51.
inline double quarter_turns(double x) {
  constexpr double magic = 0x1.8p52;  // adding it rounds to an integer
  return (x * two_over_pi + magic) - magic;
}

inline Reduced reduce_double(double x) {
  constexpr double pio2_1 = 1.57079632673412561417e+00;   // first 33 bits of pi/2
  constexpr double pio2_1t = 6.07710050650619224932e-11;  // pi/2 - pio2_1
  const double k = quarter_turns(x);
  return {(x - k * pio2_1) - k * pio2_1t, k};
}

// pi/2 as a part of 33 bits and the rest to the precision of long double.
inline constexpr long double pio2_hi_ext = 0x1.921fb544p0L;
inline constexpr long double pio2_lo_ext = 6.07710050650619260147514420985846996875529e-11L;

// |x| below which reduce_ext is accurate: k pio2_hi_ext is exact for
// |k| < 2^(digits - 33) (2^31 with the 64-bit significand of x87).
inline constexpr long double reduce_ext_limit =
    static_cast<long double>(std::uint64_t{1} << (std::numeric_limits<long double>::digits - 33)) *
    1.57079632679489661923132169163975144L;

// x = (hi + lo) + k pi/2: the reduced value as a pair of doubles.
struct ReducedExt {
  double hi;
  double lo;
  double k;
};

// x - k pi/2 in extended precision, split into two doubles; k is the
// nearest multiple from quarter_turns of x rounded to double (one off near
// the half-way points, which leaves |r| a hair above pi/4). Accurate for
// |x| < reduce_ext_limit.
inline ReducedExt reduce_ext(long double x, double k) {
  const long double kl = k;
  const long double r = (x - kl * pio2_hi_ext) - kl * pio2_lo_ext;
  // Veltkamp's split of r into a part of 53 bits and the rest, both exact
  // doubles; done in registers, as a round trip through a double in memory
  // costs more than the whole polynomial.
  constexpr long double veltkamp =
      static_cast<long double>(std::uint64_t{1} << (std::numeric_limits<long double>::digits - 53)) + 1.0L;
  const long double c = r * veltkamp;
  const long double hi = c - (c - r);
  return {static_cast<double>(hi), static_cast<double>(r - hi), k};
}

// The polynomial parts of sin r - r and cos r - (1 - r^2/2) for
// |r| <= pi/4 (fdlibm's minimax kernels, error below 2^-58).
inline double sin_tail(double r) {
  constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03, s3 = -1.98412698298579493134e-04,
                   s4 = 2.75573137070700676789e-06, s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
  const double z = r * r;
  return r * z * (s1 + z * (s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)))));
}

inline double cos_tail(double r) {
  constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03, c3 = 2.48015872894767294178e-05,
                   c4 = -2.75573143513906633035e-07, c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;
  const double z = r * r;
  return z * z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
}

// sin r and cos r in double for |r| <= pi/4.
inline double sin_poly(double r) { return r + sin_tail(r); }
inline double cos_poly(double r) { return 1.0 - 0.5 * (r * r) + cos_tail(r); }

// The quadrant k mod 4 (k an integer below 2^51 in magnitude).
inline std::uint64_t quadrant(double k) { return std::bit_cast<std::uint64_t>(k + 0x1.8p52) & 3u; }

// Picks a (even quadrant) or b (odd quadrant) and flips the sign where
// `negate` is set, on the bit patterns.
inline double select(std::uint64_t odd_mask, std::uint64_t sign_bit, double a, double b) {
  const std::uint64_t v = (std::bit_cast<std::uint64_t>(a) & ~odd_mask) | (std::bit_cast<std::uint64_t>(b) & odd_mask);
  return std::bit_cast<double>(v ^ sign_bit);
}

// cos x from its reduced form: cos r, -sin r, -cos r, sin r in quadrants 0..3.
inline double cos_reduced(Reduced x) {
  const std::uint64_t q = quadrant(x.k);
  return select(0u - (q & 1u), ((q + 1u) & 2u) << 62, cos_poly(x.r), sin_poly(x.r));
}

// sin x and cos x from the reduced form: sin x is sin r, cos r, -sin r, -cos r.
inline SinCosD sincos_reduced(Reduced x) {
  const std::uint64_t q = quadrant(x.k);
  const std::uint64_t odd = 0u - (q & 1u);
  const double s = sin_poly(x.r);
  const double c = cos_poly(x.r);
  return {select(odd, (q & 2u) << 62, s, c), select(odd, ((q + 1u) & 2u) << 62, c, s)};
}

// A value as hi + lo, |lo| well below an ulp of hi.
struct Pair {
  double hi;
  double lo;
};

struct SinCosPair {
  Pair sin;
  Pair cos;
};

// sin and cos of r = hi + lo (|r| <= pi/4) as pairs: the leading part of
// each is exact (hi, and 1 - hi^2/2 rounded with its error carried), the
// polynomial tails and the first-order terms of lo are small corrections in
// double. Once the caller adds the two parts in extended precision the error
// is below 3.5e-17 absolute (the rounding of the sine's tail, 0.08 at pi/4),
// a third of a unit of a double near 1.
inline SinCosPair sincos_pair_poly(double hi, double lo) {
  constexpr double split = 134217729.0;  // 2^27 + 1: halves of 26 bits
  const double z = hi * hi;
  const double cs = split * hi;
  const double h1 = cs - (cs - hi);
  const double h2 = hi - h1;
  const double z_err = ((h1 * h1 - z) + 2.0 * h1 * h2) + h2 * h2;  // hi^2 - z, exact
  const double hz = 0.5 * z;
  const double w = 1.0 - hz;
  return {{hi, sin_tail(hi) + lo * w}, {w, (((1.0 - w) - hz) - 0.5 * z_err) + cos_tail(hi) - lo * hi}};
}

inline Pair select_pair(std::uint64_t odd_mask, std::uint64_t sign_bit, Pair a, Pair b) {
  return {select(odd_mask, sign_bit, a.hi, b.hi), select(odd_mask, sign_bit, a.lo, b.lo)};
}

// sin x and cos x as pairs from the extended reduction.
inline SinCosPair sincos_ext_reduced(ReducedExt x) {
  const std::uint64_t q = quadrant(x.k);
  const std::uint64_t odd = 0u - (q & 1u);
  const SinCosPair p = sincos_pair_poly(x.hi, x.lo);
  return {select_pair(odd, (q & 2u) << 62, p.sin, p.cos), select_pair(odd, ((q + 1u) & 2u) << 62, p.cos, p.sin)};
}

// cos x as a pair from the extended reduction, identical to the cosine of
// sincos_ext_reduced.
inline Pair cos_ext_reduced(ReducedExt x) {
  const std::uint64_t q = quadrant(x.k);
  const SinCosPair p = sincos_pair_poly(x.hi, x.lo);
  return select_pair(0u - (q & 1u), ((q + 1u) & 2u) << 62, p.cos, p.sin);
}

// cos x for |x| < reduce_double_limit, within a few units of 1e-16 of the
// library cosine. NaN gives NaN.
inline double cos_kernel(double x) { return cos_reduced(reduce_double(x)); }

}  // namespace skyvane::series_detail
