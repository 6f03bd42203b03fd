// The date formatter: a date and time of day as text, field by field.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// The unit characters of dprint's hour, minute and second fields; null at
// load. Used when a call has flag 0x8; otherwise dprint sets it to one of its
// built-in texts.
SKYVANE_API extern const char *dprint_unit;

// A date and time of day as text, field by field.
// Given:    t      Julian centuries, or a Julian day with flag 0x10 (the
//                  caller has applied Delta T and the time zone); finite and
//                  inside the range of caldate
//           flags  bits, fields in this order: 0-2 number of decimals n
//                  (0..7) of the seconds and of the day of 0x200; 0x8 use
//                  dprint_unit; 0x10 t is a Julian day; 0x20 day "%2d"; 0x40
//                  year "%4ld"; 0x80 month "%3d"; 0x100 German month name
//                  "%4s"; 0x200 day with n decimals and a decimal point in
//                  every locale; 0x400 day "%3d"; 0x800 year "%5ld"; 0x1000
//                  time as h.mmss with n more digits; 0x2000 hours and unit
//                  1; 0x4000 minutes and unit 2; 0x8000 seconds and unit 3
//                  with n more digits
// Returned: the text, in a pool of 16 rotating 64-byte buffers; a text that
//           would not fit ends at the last field that does
// Accuracy: Meeus' examples 7.a and 7.b are shown exactly
// Notes:    when the seconds are not shown, the time is rounded to the last
//           field shown; the date is never carried, so the hours may read 24
// Source:   Meeus, Astronomical Algorithms, ch. 7 (through caldate)
SKYVANE_API char *dprint(double t, int flags);
}
