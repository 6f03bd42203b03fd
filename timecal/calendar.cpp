#include "timecal/calendar.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/constants.hpp"

namespace {

// Days of the year before each month, January and February counted at the
// end of the previous year; entry 0 names no month.
constexpr int32_t kMonthStart[13] = {0, 365, 396, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

extern "C" {

const int32_t calref = 15821004;
const int32_t jdcalref = 2299160;

long double jd(const date_rec *d) {
  if (d->month < 1 || d->month > 12 || d->year > skyvane::max_year || d->year < -skyvane::max_year)
    return std::numeric_limits<long double>::quiet_NaN();
  const long double day = d->day;
  // The date that decides the calendar, without the time of day; compared in
  // extended precision so that no day value can overflow it.
  const long double cw = 10000.0L * d->year + 100.0L * d->month + std::trunc(day);
  const int64_t y = d->month <= 2 ? int64_t{d->year} - 1 : int64_t{d->year};
  long double j = static_cast<long double>(floor_div(1461 * y, 4)) + kMonthStart[d->month] + day + 1721057.5L;
  if (std::isgreater(cw, static_cast<long double>(calref))) j += y / 400 - y / 100 + 2;
  return j;
}

void caldate(double jd, date_rec *out) {
  const long double jd_half = static_cast<long double>(jd) + 0.5L;
  // The algorithm's integers stay in 32 bits while 20 B does; outside
  // (and for NaN) there is no date.
  if (!std::isless(std::fabs(jd_half), 2.0e8L)) {
    *out = {0, 1, std::numeric_limits<double>::quiet_NaN()};
    return;
  }
  const int64_t z = static_cast<int64_t>(std::floor(jd_half));
  int64_t a = z;
  if (z > jdcalref) {
    const int64_t alpha = (4 * z - 7468865) / 146097;
    a = z + alpha - floor_div(alpha, 4) + 1;
  }
  const int64_t b = a + 1524;
  if (20 * b - 2442 > std::numeric_limits<int32_t>::max() || 20 * b - 2442 < std::numeric_limits<int32_t>::min()) {
    *out = {0, 1, std::numeric_limits<double>::quiet_NaN()};
    return;
  }
  const int64_t c = floor_div(20 * b - 2442, 7305);
  const int64_t dd = floor_div(1461 * c, 4);
  const int64_t e = 10000 * (b - dd) / 306001;
  const long double day =
      (jd_half +
       static_cast<long double>(b - dd - static_cast<int64_t>(std::floor(static_cast<long double>(30.6001) * e)))) -
      z;
  const int32_t month = static_cast<int32_t>(e <= 13 ? e - 1 : e - 13);
  out->day = static_cast<double>(day);
  out->month = month;
  out->year = static_cast<int32_t>(month > 2 ? c - 4716 : c - 4715);
}
}
