// The date scanner: a date and time text to the library's time.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Scans a date from the start of s.
// Given:    s  the text. Forms: a calendar date "year month day
//              [hours[:minutes[:seconds]]]" (month a number or a German or
//              English three-letter abbreviation; hours without a colon read
//              as h.mmss), and the prefixes A (the current universal time),
//              B (Besselian epoch), JD, J (Julian epoch), MJD, TDB and T
//              (centuries), each followed by its number. Numbers take '.' or
//              ',' as the decimal separator in every locale (read_number)
// Returned: *t the time (Julian centuries from J2000.0, dynamical time) when
//              a date is recognised; the function returns the position after
//              what it read and the white space that follows
// Accuracy: the dates of Meeus' ch. 7 table come back to 1e-8 days
// Notes:    when nothing is recognised, or the month is outside 1..12, the
//           year beyond +-214748 or a number not finite, nothing is written
//           and the result is the position after the leading white space.
//           Calendar dates go through jd (the Julian calendar up to 1582
//           October 4, Gregorian after it)
// Source:   Besselian epochs: Lieske (1979), A&A 73, 282
SKYVANE_API const char *_tscan(double *t, const char *s);
}
