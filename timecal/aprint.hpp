// The angle formatter: degrees or hours as sexagesimal text.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// An angle or a time as sexagesimal text.
// Given:    v       degrees or hours
//           units   three unit characters
//           digits  decimals of the second, taken within 0..9
//           mode    0 writes every field; 1 drops a zero degree field and 2
//                   also a zero minute field
// Returned: degrees, units[0], two-digit minutes, units[1], two-digit
//           seconds, units[2] and, when digits > 0, the fraction of the
//           second, rounded to the last shown unit
// Notes:    a value that rounds to a full turn (360, or 24 with units[0] 'h')
//           shows 0 degrees. The text lies in a pool of 16 rotating 64-byte
//           buffers and stays valid for the next 15 calls
SKYVANE_API char *aprint(double v, const char *units, int digits, int mode);
}
