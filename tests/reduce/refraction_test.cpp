#include "reduce/refraction.hpp"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double arcmin = deg / 60;
constexpr double arcsec = deg / 3600;

TEST(Refraction, MatchesThePublishedFormulas) {
  // Bennett's formula R = cot(h0 + 7.31/(h0 + 4.4)) arcminutes for apparent
  // altitudes and Saemundsson's R = 1.02 cot(h + 10.3/(h + 5.11)) for true
  // ones (Meeus, Astronomical Algorithms, eqs. 16.3, 16.4), at 1010 mbar, 10 C.
  struct Case {
    long double (*f)(double);
    double h_deg, expected_arcmin, tol_arcmin;
  };
  const Case cases[] = {
      {refrac, 0.0, -34.478, 0.001},  // -0.010029059 rad
      {refrac, 0.5, -28.754, 0.001},  {refrac, 10.0, -5.3915, 0.0001},  {refrac, 45.0, -0.9948, 0.0001},
      {refrac2, 0.0, -28.982, 0.001}, {refrac2, 10.0, -5.4077, 0.0001},
  };
  for (const Case &c : cases) {
    EXPECT_NEAR(static_cast<double>(c.f(c.h_deg * deg)) / arcmin, c.expected_arcmin, c.tol_arcmin) << c.h_deg;
  }
  EXPECT_NEAR(static_cast<double>(refrac(0)), -0.010029059, 1e-9);
  // At the zenith the formula's argument passes 90 degrees: slightly positive.
  EXPECT_NEAR(static_cast<double>(refrac(90 * deg)), 3.9e-07, 0.05e-07);
}

TEST(Refraction, ScalesWithPressureOverTemperature) {
  const double saved_p = pressure, saved_t = temperature;
  const double r0 = static_cast<double>(refrac(2 * deg)), r20 = static_cast<double>(refrac2(2 * deg));
  pressure = 2020;
  EXPECT_NEAR(static_cast<double>(refrac(2 * deg)), 2 * r0, 1e-18);
  EXPECT_NEAR(static_cast<double>(refrac2(2 * deg)), 2 * r20, 1e-18);
  pressure = 1010, temperature = 2 * 283.15 - 273.15;  // twice the absolute temperature
  EXPECT_NEAR(static_cast<double>(refrac(2 * deg)), r0 / 2, 1e-18);
  pressure = saved_p, temperature = saved_t;
}

}  // namespace

// Against ERFA's refraction model dZ = A tan z + B tan^3 z (eraRefco for the
// same dry air, 1010 hPa, 10 C, at 0.574 um) from 15 deg of altitude, where
// ERFA's model holds, to 85 deg: Bennett's formula gives 1.8 to 3.1 percent
// more (5.2" at 15 deg, 1.8" at 45 deg), Saemundsson's for the true altitude
// (ERFA's model inverted by iteration) 3.2 to 5.0 percent more. The published
// formulas are fits to a standard atmosphere of their own.
TEST(Refraction, AgreesWithErfaAboveFifteenDegrees) {
  double a = 0, b = 0;
  eraRefco(1010.0, 10.0, 0.0, 0.574, &a, &b);
  const auto dz = [&](double z) { return a * std::tan(z) + b * std::pow(std::tan(z), 3); };
  double lo = 2, hi = 0, lo2 = 2, hi2 = 0;
  for (double h_deg = 15; h_deg <= 85; h_deg += 0.25) {
    const double h = h_deg * deg;
    const double ratio = static_cast<double>(refrac(h)) / -dz(M_PI / 2 - h);
    // True altitude h: the observed zenith distance z with z + dZ(z) = 90 deg - h.
    double z = M_PI / 2 - h;
    for (int i = 0; i < 10; ++i) z = M_PI / 2 - h - dz(z);
    const double ratio2 = static_cast<double>(refrac2(h)) / (z - (M_PI / 2 - h));
    lo = std::fmin(lo, ratio), hi = std::fmax(hi, ratio);
    lo2 = std::fmin(lo2, ratio2), hi2 = std::fmax(hi2, ratio2);
  }
  std::printf("refrac / ERFA: %.4f..%.4f, refrac2 / ERFA: %.4f..%.4f\n", lo, hi, lo2, hi2);
  EXPECT_GT(lo, 1.015);
  EXPECT_LT(hi, 1.035);
  EXPECT_GT(lo2, 1.03);
  EXPECT_LT(hi2, 1.055);
}
