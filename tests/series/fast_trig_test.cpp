#include "series/fast_trig.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

namespace sd = skyvane::series_detail;

constexpr long double pi_l = 3.14159265358979323846264338327950288L;

// Arguments over [-range, range]: random ones, and the multiples of pi/4 with
// their neighbours, where the quadrant changes and |r| reaches pi/4.
std::vector<long double> arguments(double range) {
  std::vector<long double> x;
  std::mt19937_64 gen(20270101);
  std::uniform_real_distribution<double> u(-range, range);
  for (int i = 0; i < 50000; ++i) x.push_back(u(gen));
  const long double step = std::fmax(pi_l / 4, range / 5000);
  for (long double m = std::floor(-range / step) * step; m <= range; m += step) {
    const long double q = std::nearbyint(m / (pi_l / 4)) * (pi_l / 4);
    for (long double d : {-1e-9L, 0.0L, 1e-9L}) x.push_back(q + d);
    x.push_back(std::nextafter(static_cast<double>(q), 0.0));
  }
  return x;
}

// The double kernels against the library's long double functions over the
// ranges they serve: the Moon's arguments (main problem below 200 rad, the
// perturbations below 6e5 rad) up to the kernel's limit.
TEST(FastTrig, DoubleKernelWithinAUnitOfTheLibrary) {
  for (double range : {1.0, 200.0, 6e5, sd::reduce_double_limit}) {
    long double worst = 0.0L;
    for (long double xl : arguments(range)) {
      const double x = static_cast<double>(xl);
      if (!(std::fabs(x) < sd::reduce_double_limit)) continue;
      const sd::SinCosD sc = sd::sincos_reduced(sd::reduce_double(x));
      ASSERT_EQ(sd::cos_kernel(x), sc.cos) << x;
      worst = std::fmax(worst, std::fabs(sc.cos - std::cos(static_cast<long double>(x))));
      worst = std::fmax(worst, std::fabs(sc.sin - std::sin(static_cast<long double>(x))));
    }
    // Measured: 1.7e-16; one unit of a double at 1 is 2.2e-16.
    EXPECT_LT(worst, 0x1p-52L) << "range " << range;
  }
  EXPECT_EQ(sd::cos_kernel(0.0), 1.0);
  EXPECT_TRUE(std::isnan(sd::cos_kernel(std::nan(""))));
}

// The extended reduction and the paired results against the library's long
// double functions: the rectangular series' arguments (below 1e5 rad for
// their frequencies over the theory's span) up to the reduction's limit.
TEST(FastTrig, ExtendedKernelCloseToExtendedPrecision) {
  for (double range : {1.0, 2e4, 1e5, static_cast<double>(sd::reduce_ext_limit)}) {
    long double worst = 0.0L;
    for (long double x : arguments(range)) {
      if (!(std::fabs(x) < sd::reduce_ext_limit)) continue;
      const sd::ReducedExt red = sd::reduce_ext(x, sd::quarter_turns(static_cast<double>(x)));
      const sd::SinCosPair sc = sd::sincos_ext_reduced(red);
      const sd::Pair c = sd::cos_ext_reduced(red);
      ASSERT_EQ(c.hi, sc.cos.hi) << static_cast<double>(x);
      ASSERT_EQ(c.lo, sc.cos.lo) << static_cast<double>(x);
      const long double cos_x = static_cast<long double>(sc.cos.hi) + sc.cos.lo;
      const long double sin_x = static_cast<long double>(sc.sin.hi) + sc.sin.lo;
      worst = std::fmax(worst, std::fabs(cos_x - std::cos(x)));
      worst = std::fmax(worst, std::fabs(sin_x - std::sin(x)));
    }
    // Measured: 3.3e-17, a third of the spacing of doubles just below 1.
    EXPECT_LT(worst, 4e-17L) << "range " << range;
  }
}

}  // namespace
