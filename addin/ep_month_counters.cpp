#include <cmath>

#include "addin/fp_status.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "numeric/constants.hpp"

namespace {

// Months per day: the reciprocals of the mean synodic, anomalistic, draconic
// and tropical months (29.530588842253835, 27.55454971377828,
// 27.21222082606414 and 27.321576178227474 days).
constexpr double synodic = 0.033863192005475704;
constexpr double anomalistic = 0.0362916473100616;
constexpr double draconic = 0.036748195099247094;
constexpr double tropical = 0.036601109448323066;

// Whole months elapsed since 2000 January 1, 12h, in extended precision; a
// serial day that is not a number or infinite has none (_qnan).
double months_since_j2000(double serial, double months_per_day) {
  if (!std::isfinite(serial)) return _qnan;
  return static_cast<double>(std::floor((static_cast<long double>(serial) - serial_j2000) * months_per_day));
}

}  // namespace

extern "C" {

SKYVANE_HOST void EP_lunation(double *result, const double *serial) {
  begin_worksheet_call();
  *result = months_since_j2000(*serial, synodic);
}

SKYVANE_HOST void EP_apside(double *result, const double *serial) {
  begin_worksheet_call();
  *result = months_since_j2000(*serial, anomalistic);
}

SKYVANE_HOST void EP_node(double *result, const double *serial) {
  begin_worksheet_call();
  *result = months_since_j2000(*serial, draconic);
}

SKYVANE_HOST void EP_tropic(double *result, const double *serial) {
  begin_worksheet_call();
  *result = months_since_j2000(*serial, tropical);
}
}
