#include "events/season.hpp"

#include <cmath>
#include <limits>

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "series/position.hpp"

namespace {

// The instant (Julian centuries TT) at which the Sun's mean longitude
// 280.46646 + 36000.76983 T degrees reaches 360 degrees, and 360 degrees of it
// per year of x: a start within a few days of every event from -1000 to +3000.
constexpr double start_c0 = 0.0022092180636917;
constexpr double start_c1 = 0.0099997861648226;

// 58 days in centuries: the step of the correction rule per radian of longitude.
constexpr double step_cen = 0.001587953;
// 5 seconds in centuries.
constexpr double settled_cen = 1.5844043907014477e-09;
// From a start a few days off the rule settles in two to four passes.
constexpr int max_passes = 50;
// An instant settled more than a quarter year from the nearest start of its
// quarter's events (the start of x, x + 1, x - 1, ... years) is no event of the
// year asked for: the theory's longitudes have run away from the mean motion
// (beyond about 10000 years from 2000), and the rule may have settled on the
// neighbouring year's event. Measured from the nearest start, not from the
// start of x itself, so that a fraction of a year in x, which moves the start
// away from the event by up to half a year, is not taken for that drift.
constexpr double max_drift_years = 0.25;

// Annual aberration, 20.4898 arcseconds at 1 AU, in radians.
constexpr double aberration_rad_au = 9.933744556e-05;

// The five largest terms of the IAU 1980 nutation in longitude (radians, t in
// Julian centuries): amplitude a0 + a1 t times the sine of b0 + b1 t.
struct NutationTerm {
  double a0, a1;  // rad, rad per century
  double b0, b1;  // rad, rad per century
};

constexpr NutationTerm nutation_terms[] = {
    {-8.3386e-05, -8.4455e-08, 2.1824, -33.7570459367},  // Omega
    {-6.3932e-06, -7.757e-10, 3.5069, 1256.66393242},    // 2L
    {-1.1025e-06, -9.6963e-11, 1.3375, 16799.4182248},   // 2L'
    {9.9969e-07, 9.6963e-11, 4.3649, -67.5140918733},    // 2 Omega
    {6.9134e-07, -1.7453e-09, 6.24, 628.301956024},      // M
};

double nutation_in_longitude(double t) {
  double sum = 0;
  for (const NutationTerm &n : nutation_terms) sum += (n.a0 + n.a1 * t) * std::sin(n.b0 + n.b1 * t);
  return sum;
}

// Apparent longitude of the Sun, radians, not reduced.
double apparent_longitude(double t) {
  double rect[3];
  double sph[3];
  sunpos(t, rect);
  spheric(rect, sph);
  return sph[1] - aberration_rad_au / sph[0] + nutation_in_longitude(t);
}

// Years from the instant t to the nearest start of the quarter's events.
double drift_years(double t, int quarter) { return std::remainder((t - start_c0) / start_c1 - quarter * 0.25, 1.0); }

double event_instant(double x, int quarter) {
  double t = start_c0 + start_c1 * x;
  for (int pass = 0; pass < max_passes; ++pass) {
    double dt = step_cen * std::sin(quarter * _pi_2 - apparent_longitude(t));
    t += dt;
    if (!(std::fabs(dt) > settled_cen))
      return std::fabs(drift_years(t, quarter)) <= max_drift_years ? t : std::numeric_limits<double>::quiet_NaN();
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

extern "C" void season(double y, season_rec *out) {
  double *slot[4] = {&out->march_equinox, &out->june_solstice, &out->september_equinox, &out->december_solstice};
  for (int i = 0; i < 4; ++i) *slot[i] = event_instant(y + i * 0.25, i);
}
