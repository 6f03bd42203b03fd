/*
 * Starts the zone state at UT until gettz replaces both.
 */
#include "timecal/system_time.hpp"

extern "C" {

double tzone = 0.0;
const char *tname = "UT";
}
