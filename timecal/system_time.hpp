// The system clock and the system's local time zone.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Offset of the current time zone in Julian centuries, positive west of
// Greenwich: local time = UT - tzone. 0 at load.
SKYVANE_API extern double tzone;
// Name of the current time zone; "UT" at load.
SKYVANE_API extern const char *tname;

// The current universal time in Julian centuries from J2000.0, from the
// system clock's 64-bit seconds since 1970.
SKYVANE_API long double getut(void);
// Makes the system's local zone the current zone: tzone from the offset of
// local time from UTC now (daylight saving included), tname the zone's
// abbreviation for now (it points into the runtime library's storage).
// Returns tname. If the local time cannot be found, tzone = 0 and tname = "UT".
SKYVANE_API const char *gettz(void);
}
