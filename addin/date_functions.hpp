// The date, time and angle worksheet functions: conversion of date texts and
// serial day numbers, Easter, sexagesimal angles, date formatting, the time
// zone and the month counters. Serial day numbers count days since 1899
// December 30, 0h: t = (serial - 36526.5) / 36525.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// The serial day number of a date text: a plain number as it stands (an
// empty or blank text gives 0), else a date form of _tscan (dynamical time;
// "A" universal time now) within [-79130607.5, 77741561.5]. _qnan for a text
// with an unread rest or a date outside the range.
SKYVANE_HOST void EP_date2(double *result, const char *date);

// The serial day number of Easter Sunday of the year truncated toward zero
// (Gregorian rules after 1582, Julian up to it; Meeus, Astronomical
// Algorithms, ch. 8). _qnan for NaN or |year| >= 214749.
SKYVANE_HOST void EP_easter(double *result, const double *year);

// The angle value (degrees) as degrees, minutes and seconds with *digits
// decimals (truncated and taken within 0..9, NaN as 0), marked with the first
// three characters of units or, for a shorter text, the degree sign, ' and ".
// "Err:502" for NaN and for a value whose whole degrees, after the rounding,
// do not fit a 32-bit integer.
SKYVANE_HOST void EP_dms(char *result, const double *value, const double *digits, const char *units);

// The angle value (degrees) reduced to one turn as hours, minutes and
// seconds, digits and units as for EP_dms; the built-in marks are "hms".
// "Err:502" for NaN and infinities.
SKYVANE_HOST void EP_hms(char *result, const double *value, const double *digits, const char *units);

// The serial day number as date and time under the format
// "[D][Y][M|M$][D|D#][Y][H][M][S|S#]" (German letters T and J for D and Y,
// # a decimal count 0..7); "Err:502" outside [-79130607.5, 77741561.5] or NaN.
SKYVANE_HOST void EP_datime(char *result, const double *serial, const char *format);

// The name of the zone that a non-empty zone text gives (parse_timezone;
// "Err:502" for hours beyond 14 either way), or for an empty text the name of
// the start-up zone, the computer's (as "actual" gives).
SKYVANE_HOST void EP_timezone(char *result, const char *zone);

// Whole synodic, anomalistic, draconic and tropical months elapsed between
// 2000 January 1, 12h and the serial day number (negative before it).
SKYVANE_HOST void EP_lunation(double *result, const double *serial);
SKYVANE_HOST void EP_apside(double *result, const double *serial);
SKYVANE_HOST void EP_node(double *result, const double *serial);
SKYVANE_HOST void EP_tropic(double *result, const double *serial);
}
