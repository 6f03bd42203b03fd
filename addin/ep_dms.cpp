#include <cmath>

#include "addin/failure.hpp"
#include "addin/fp_status.hpp"
#include "addin/host_interface.hpp"
#include "addin/worksheet_functions.hpp"
#include "numeric/angles.hpp"
#include "timecal/aprint.hpp"

namespace {

// Degree sign, apostrophe and double quote (ISO 8859-1).
constexpr char degree_units[] = "\xB0'\"";
constexpr char hour_units[] = "hms";

// Hours per degree: the double nearest 1/15, applied by multiplication.
constexpr double hours_per_degree = 1.0 / 15;
static_assert(hours_per_degree == 0.06666666666666667);

// The number of decimals of the seconds: the argument truncated toward zero,
// taken within 0..9 (NaN gives 0). The comparisons are quiet, so a NaN
// leaves no exception flag for a later status test.
int decimals(double digits) {
  if (!std::isgreater(digits, 0.0)) return 0;
  return std::isgreaterequal(digits, 9.0) ? 9 : static_cast<int>(digits);
}

// The given unit text when it has three characters or more, else the built-in one.
const char *units_or(const char *units, const char *builtin) {
  return units[0] != '\0' && units[1] != '\0' && units[2] != '\0' ? units : builtin;
}

}  // namespace

extern "C" {

SKYVANE_HOST void EP_dms(char *result, const double *value, const double *digits, const char *units) {
  begin_worksheet_call();
  const int n = decimals(*digits);
  host_copy(result, skyvane::dmss_fits(*value, n) ? aprint(*value, units_or(units, degree_units), n, 0) : failure_text);
}

SKYVANE_HOST void EP_hms(char *result, const double *value, const double *digits, const char *units) {
  begin_worksheet_call();
  // Not reduced when it is no number: the reduction would report that as a
  // math error of its own.
  if (!std::isfinite(*value)) {
    host_copy(result, failure_text);
    return;
  }
  const double hours = static_cast<double>(dgr2(*value) * hours_per_degree);
  const int n = decimals(*digits);
  host_copy(result, skyvane::dmss_fits(hours, n) ? aprint(hours, units_or(units, hour_units), n, 0) : failure_text);
}
}
