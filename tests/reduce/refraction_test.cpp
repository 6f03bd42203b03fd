#include "reduce/refraction.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double arcmin = deg / 60;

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
