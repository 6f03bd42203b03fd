#include "timecal/timescales.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.hpp"
#include "timecal/calendar.hpp"

#include <erfa.h>

namespace {

constexpr double kSecondsPerCentury = 3155760000.0;

// Restores the model after a test that sets an override.
struct DeltaTOverride {
  explicit DeltaTOverride(double value) { deltat = value; }
  ~DeltaTOverride() { deltat = 0.0; }
};

TEST(DeltaT, ModelOverTheThreeRanges) {
  struct Case {
    double t, seconds, tol;  // tolerance: the printed precision of the value
  };
  // 66 + 83 t s from 1988 on; 1800-1987 the Schmadel and Zech polynomial
  // (its constant term, -0.000014 d, at 1900.0); 102.3 + 123.5 t + 32.5 t^2 s
  // before 1800. The jumps at 1800 and 1988 belong to the model.
  const Case cases[] = {
      {0.0, 66.0, 1e-9},     {0.25, 86.75, 1e-9},   {-0.12, 56.04, 1e-9},      {-1.0, -1.2096, 5e-5},
      {-2.0, 13.7387, 5e-5}, {-5.0, 297.405, 5e-4}, {-2.0000001, -14.7, 0.05}, {-0.1200001, 54.1, 0.05},
  };
  for (const Case &c : cases) EXPECT_NEAR(static_cast<double>(dt(c.t)) * kSecondsPerCentury, c.seconds, c.tol) << c.t;
  EXPECT_TRUE(std::isnan(dt(std::nan(""))));
}

TEST(DeltaT, OverrideReplacesTheModel) {
  {
    DeltaTOverride dynamical(1e-300);
    EXPECT_EQ(dt(0.0), static_cast<long double>(1e-300));
    EXPECT_EQ(dt(-7.0), static_cast<long double>(1e-300));
  }
  {
    DeltaTOverride nan_override(std::nan(""));
    EXPECT_TRUE(std::isnan(dt(0.0)));
  }
  EXPECT_NEAR(static_cast<double>(dt(0.0)) * kSecondsPerCentury, 66.0, 1e-9);
}

TEST(DayBegin, ZeroHoursOfTheDay) {
  const double noon = 0.0, late = 11.0 / 24 * cenday, midnight = -0.5 * cenday;
  EXPECT_NEAR(static_cast<double>(daybeg(noon)), midnight, 1e-20);
  EXPECT_NEAR(static_cast<double>(daybeg(late)), midnight, 1e-20);
  EXPECT_NEAR(static_cast<double>(daybeg(midnight)), midnight, 1e-20);
  EXPECT_NEAR(static_cast<double>(daybeg(midnight - 1e-12)), -1.5 * cenday, 1e-20);
  EXPECT_TRUE(std::isnan(daybeg(std::nan(""))));
}

TEST(YearFraction, CountedFromTheMiddleOfTheCalendarYear) {
  const date_rec july2{2000, 7, 2.5}, dec31{2000, 12, 31.5}, feb1{1999, 2, 1.0};
  EXPECT_NEAR(static_cast<double>(yearfrac(0.0)), -0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(yearfrac((jd(&july2) - 2451545.0L) / 36525)), 0.0010, 5e-5);
  EXPECT_NEAR(static_cast<double>(yearfrac((jd(&dec31) - 2451545.0L) / 36525)), 0.4993, 5e-5);
  // 1999 February 1.0 (JD 2451210.5, Meeus ch. 7) lies in 1999: January and
  // February take the year from the other branch of the calendar algorithm.
  EXPECT_NEAR(static_cast<double>(yearfrac((jd(&feb1) - 2451545.0L) / 36525)),
              100 * (2451210.5 - 2451545.0) / 36525 + 0.5, 1e-12);
  EXPECT_TRUE(std::isnan(yearfrac(std::nan(""))));
  EXPECT_TRUE(std::isnan(yearfrac(1e300)));
  EXPECT_TRUE(std::isnan(yearfrac(-1e10)));
}

TEST(Tdb, PeriodicTermsAndTheirInverse) {
  // At J2000: g = 357.53 deg, 0.001658 sin g + 0.000028 sin 2g = -7.39e-5 s.
  const double tdb0_s = (0.001658 * std::sin(357.53 * _radian) + 0.000028 * std::sin(715.06 * _radian));
  EXPECT_NEAR(static_cast<double>(tdb(0.0)) * kSecondsPerCentury, tdb0_s, 1e-9);
  EXPECT_NEAR(tdb0_s, -7.39e-5, 1e-7);
  double worst = 0;
  for (double t = -10; t <= 10; t += 0.0137) {
    const double back = static_cast<double>(tdt(static_cast<double>(tdb(t))));
    worst = std::fmax(worst, std::fabs(back - t) * kSecondsPerCentury);
  }
  EXPECT_LT(worst, 1e-6) << "largest error " << worst << " s";
  EXPECT_TRUE(std::isnan(tdb(std::nan(""))));
}

TEST(Tdb, AgreesWithErfaGeocentricModel) {
  // eraDtdb at the geocentre holds about 800 more terms; the two-term form
  // leaves out the Jupiter and Saturn terms of some 20 microseconds each
  // (largest difference seen over 1800-2200: 51 microseconds).
  double worst = 0;
  for (double t = -2; t <= 2; t += 0.0011) {
    const double ours = static_cast<double>(tdb(t) - t) * kSecondsPerCentury;
    const double erfa = eraDtdb(2451545.0, t * 36525, 0.5, 0.0, 0.0, 0.0);
    worst = std::fmax(worst, std::fabs(ours - erfa));
  }
  EXPECT_LT(worst, 60e-6) << "largest difference " << worst << " s";
}

}  // namespace
