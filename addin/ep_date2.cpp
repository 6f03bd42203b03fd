
/*
 * Tries a text as a complete number, then as blank, then as a date; only the date goes through the
 * conversion from t to a serial day.
 */
#include "addin/failure.hpp"
#include "addin/fp_status.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "numeric/constants.hpp"
#include "timecal/number_text.hpp"
#include "timecal/tscan.hpp"

namespace {

bool blank(const char *text) {
  while (is_c_space(*text)) ++text;
  return *text == '\0';
}

}  // namespace

extern "C" {

SKYVANE_HOST void EP_date2(double *result, const char *date) {
  begin_worksheet_call();
  const char *end = nullptr;
  const double number = read_number(date, &end);
  if (*end == '\0') {
    *result = number_or_failure(number);
    return;
  }
  if (blank(date)) {
    *result = 0;
    return;
  }
  double t = 0;
  // _tscan returns where it stopped reading, so anything left over rejects the whole text.
  if (*_tscan(&t, date) != '\0') {
    *result = _qnan;
    return;
  }
  *result = serial_or_failure(static_cast<double>(serial_of_t(t)));
}
}
