/*
 * Works out Delta T, day and year positions and TDB corrections on one time axis. dt returns the
 * shared deltat when nonzero, else picks a formula by date. yearfrac takes its year from caldate,
 * while tdb and tdt apply the same periodic terms with opposite signs.
 */
#include "timecal/timescales.hpp"

#include <cmath>
#include <limits>

#include "numeric/constants.hpp"
#include "numeric/horner.hpp"
#include "timecal/calendar.hpp"

extern "C" {

double deltat = 0.0;

long double dt(double t) {
  if (deltat != 0.0) return deltat;
  const long double x = t;
  if (!std::isgreaterequal(x, -2.0L))  // before 1800, NaN included
    return x * (x * 1.03e-08 + 3.9135e-08) + 3.2417e-08;
  if (std::isless(x, -0.12L)) {
    // Schmadel and Zech, 1800-1987: days / 36525, in centuries from 1900.0.
    static constexpr double c[13] = {-3.832991e-10, 3.143053e-08,  9.190965e-08,  -3.41191e-07,  -6.171663e-07,
                                     1.724052e-06,  2.174976e-06,  -4.023546e-06, -4.087036e-06, 4.419329e-06,
                                     3.995318e-06,  -1.847255e-06, -1.590445e-06};
    return skyvane::horner(c, x + 1.0L);
  }
  return x * 2.630111288564403e-08 + 2.0914137957259107e-08;  // 66 s + 83 s t
}

// At t = 0, noon, floor(0.5) - 0.5 gives -0.5 day, the preceding midnight.
long double daybeg(double t) { return (std::floor(static_cast<long double>(t) * 36525.0L + 0.5L) - 0.5L) * cenday; }

long double yearfrac(double t) {
  const long double jd_half = static_cast<long double>(t) * 36525.0L + 2451545.5L;
  date_rec d;
  // Flooring gives the day's noon, so the time of day cannot change the year.
  caldate(static_cast<double>(std::floor(jd_half)), &d);
  if (std::isnan(d.day)) return std::numeric_limits<long double>::quiet_NaN();
  return 100.0L * t + 1999.5L - d.year;
}
}

namespace {

struct TdbTerms {
  long double first, second;  // centuries
};

// The two periodic terms of TDB - TT at the Sun's mean anomaly of t.
TdbTerms tdb_terms(long double t) {
  const long double g = 6.240075674655326 + 628.3019668015922 * t;
  return {0.001658 * std::sin(g) / 3155760000.0L, 0.000028 * std::sin(2.0L * g) / 3155760000.0L};
}

}  // namespace

extern "C" {

long double tdb(double t) {
  const TdbTerms k = tdb_terms(t);
  return (t + k.first) + k.second;
}

long double tdt(double t) {
  // Taking the anomaly at TDB instead of TT shifts it under 4e-10 radian, so one step suffices.
  const TdbTerms k = tdb_terms(t);
  return (t - k.first) - k.second;
}
}
