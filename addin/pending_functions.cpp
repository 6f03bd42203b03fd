// Worksheet functions that are exported but not built yet: each answers the
// failure value (_qnan for a number, an empty text for a text), so the
// library links and the host can resolve every export of the catalogue.
// One function per block, in alphabetical order.
#include "addin/host_interface.hpp"
#include "numeric/constants.hpp"

extern "C" {

}  // extern "C"
