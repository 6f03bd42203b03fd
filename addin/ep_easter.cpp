#include <cmath>
#include <cstdint>

#include "addin/fp_status.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "numeric/constants.hpp"
#include "timecal/calendar.hpp"
#include "timecal/easter.hpp"

extern "C" {

SKYVANE_HOST void EP_easter(double *result, const double *year) {
  begin_worksheet_call();
  // The calendar works on years within +-max_year, whose 10000-fold fits 32
  // bits: the year truncated toward zero must lie there, so |year| stays
  // below max_year + 1. NaN fails too (quietly: no exception flag is left for
  // a later status test).
  if (!std::isless(std::fabs(*year), skyvane::max_year + 1.0)) {
    *result = _qnan;
    return;
  }
  date_rec d{static_cast<int32_t>(std::trunc(*year)), 0, 0.0};
  easter(&d);
  *result = static_cast<double>(jd(&d) - jd_serial_zero);
}
}
