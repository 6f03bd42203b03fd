// Worksheet functions that are exported but not built yet: each answers the
// failure value (_qnan for a number, an empty text for a text), so the
// library links and the host can resolve every export of the catalogue.
// One function per block, in alphabetical order.
#include "addin/host_interface.hpp"
#include "numeric/constants.hpp"

extern "C" {

SKYVANE_HOST void EP_besseldn(double *result, const double *, const char *) { *result = _qnan; }

SKYVANE_HOST void EP_physical(double *result, const double *, const char *, const char *) { *result = _qnan; }

SKYVANE_HOST void EP_rotation(double *result, const double *, const char *, const char *, const char *,
                              const double *, const double *) {
  *result = _qnan;
}

}  // extern "C"
