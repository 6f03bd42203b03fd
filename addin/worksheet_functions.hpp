// The 22 worksheet functions, as the host calls them: a pointer to the result
// first, then one pointer per argument; numbers are doubles, texts terminated
// ISO 8859-1 strings, text results 256-byte host buffers (host_copy). Every
// function first clears the pending floating-point flags
// (begin_worksheet_call).
//
// Conventions of all blocks below:
// - A serial day number counts days since 1899 December 30, 0h (serial_day.hpp:
//   t_of_serial, serial_of_t). "Read as dynamical time" means t_of_serial of
//   the date, with no zone and no Delta T; a "local time" result is
//   serial_of_t(t - dt(t_ref) - tzone), one Delta T per call (local_time.hpp).
// - Keywords match on their first one or two letters (keyword.hpp); the
//   tables stand beside each function's code. A zone text holds for its own
//   call only (call_zone); one whose hours are refused (beyond 14 either way)
//   gives the failure value of every function that takes a zone.
// - Longitudes are degrees positive west, latitudes degrees north within -90
//   to 90, as the observer (set_observer) takes them; a latitude beyond the
//   poles, or NaN, gives the failure value where the observer is used.
// - A local time outside the date functions' range [-79130607.5, 77741561.5]
//   gives the failure value.
// - The failure value of a number is _qnan, of a text "Err:502" (failure.hpp);
//   the costly functions answer a repeated call from their cache (call_cache).
// - Accuracy figures for the theories: docs/functions.md, section Accuracy
//   (measured against the Swiss Ephemeris with DE431).
#pragma once

#include "numeric/export.hpp"

extern "C" {

// EP_date2: the serial day number of a date text.
// Given:    date   a plain number (read_number: '.' or ',' as the decimal
//                  separator), or a date form of _tscan (dynamical time;
//                  "A..." universal time now)
// Returned: *result  the plain number as it stands (an empty or blank text
//                  gives 0), else serial_of_t of the scanned t
// Failure:  _qnan for a text with an unread rest, or a scanned date outside
//           [-79130607.5, 77741561.5]; a plain number is never range-checked
SKYVANE_HOST void EP_date2(double *result, const char *date);

// EP_easter: Easter Sunday of a year.
// Given:    year   truncated toward zero
// Returned: *result  the serial day number of Easter Sunday, 0h
// Failure:  _qnan for NaN or |year| >= 214749: a truncated year beyond the
//           calendar's +-214748 (skyvane::max_year)
// Notes:    Gregorian rules after 1582, Julian up to it
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 8
SKYVANE_HOST void EP_easter(double *result, const double *year);

// EP_dms, EP_hms: an angle as degrees (hours), minutes and seconds.
// Given:    value   angle, degrees; EP_hms reduces it to one turn (dgr2) and
//                   takes hours = degrees times 1/15
//           digits  decimals of the seconds, truncated and taken within 0..9
//                   (NaN as 0)
//           units   its first three characters mark the three fields; a
//                   shorter text gives the degree sign, ' and " (EP_hms: "hms")
// Returned: result  the text of aprint, mode 0 (leading zero fields written)
// Failure:  "Err:502" for NaN, infinities and a value whose whole degrees
//           (hours), after the rounding, do not fit a 32-bit integer
SKYVANE_HOST void EP_dms(char *result, const double *value, const double *digits, const char *units);
SKYVANE_HOST void EP_hms(char *result, const double *value, const double *digits, const char *units);

// EP_datime: a serial day number as date and time.
// Given:    serial  serial day number, taken as it stands (no zone)
//           format  "[D][Y][M|M$][D|D#][Y][H][M][S|S#]" (German T and J for D
//                   and Y; # a decimal count 0..7; either case); the first
//                   character that no remaining step accepts ends it
// Returned: result  dprint's text of t_of_serial(serial) in extended precision;
//                   the month name (M$) is the German one in every language
// Failure:  "Err:502" outside [-79130607.5, 77741561.5] or NaN
// Notes:    leaves dprint_unit at ":: " (or "::," after S#)
SKYVANE_HOST void EP_datime(char *result, const double *serial, const char *format);

// EP_timezone: the name of a zone.
// Given:    zone   a zone text (parse_timezone), for this call only
// Returned: result  the name of the zone the text gives; for an empty text
//                   the start-up zone's, the computer's (as "actual" gives)
// Failure:  "Err:502" as the name for hours beyond 14 either way
SKYVANE_HOST void EP_timezone(char *result, const char *zone);

// EP_position: one coordinate of a body.
// Given:    date     serial day number, read as dynamical time
//           object   object name (parse_object): the Sun, the Moon, the
//                    planets, Pluto, the Earth, the barycentre, the Earth-Moon
//                    barycentre
//           subfunction  one letter: "L" longitude, right ascension or
//                    azimuth (deg, 0..360), "B" latitude, declination or
//                    altitude (deg), "R" distance from the centre (AU), "G",
//                    "T", "W" the distance of the light-time step (AU), "X",
//                    "Y", "Z" rectangular coordinates (AU)
//           centre   one letter: Heliocentric, Geocentric, Topocentric,
//                    Barycentric
//           plane    two letters: EC/EK ecliptic, EQ/AE/ÄQ equator, HO horizon
//           type     one letter: Mean, True/Wahr, Apparent/Scheinbar
//           equinox  "D..." the equinox of the date, else a date text that
//                    _tscan consumes entirely ("J2000", "B1950", ...)
//           lon, lat the observer, degrees (topocentric centre, horizon)
// Returned: *result  the coordinate
// Failure:  _qnan for an unknown keyword or object, an unreadable equinox, a
//           date outside a theory's range (Pluto 1700-2100), a latitude
//           beyond the poles for a topocentric or horizontal place
// Accuracy: the complete theories; vs Meeus' example 33.a (Venus): 1"
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapters 32-33
SKYVANE_HOST void EP_position(double *result, const double *date, const char *object, const char *subfunction,
                              const char *centre, const char *plane, const char *type, const char *equinox,
                              const double *lon, const double *lat);

// EP_visible: rise, transit, set, culmination or the Sun's twilights.
// Given:    date     serial day number on the local clock of the zone: the
//                    events of the local day whose first midnight is not
//                    earlier than one second before it (a time after 0h gives
//                    the next day)
//           object, subfunction ("RI"/"AU", "TR"/"DU", "SE"/"UN", "CU"/"KU",
//                    "CB"/"BB", "CE"/"BE", "NB", "NE", "AB", "AE"), zone
//           longitude, latitude  the observer, degrees
// Returned: *result  the event as a fraction of the local day, +infinity when
//                    it does not occur that day; "CU" the altitude at transit
//                    (deg, no refraction)
// Failure:  _qnan for an unknown object or key, the Earth, a twilight of
//           another body, a latitude beyond the poles, a refused zone
// Accuracy: places from the truncated theories at 0h of three days,
//           interpolated; vs the instants at which ERFA's places (eraEpv00,
//           eraMoon98 through eraAtco13) reach the same altitudes, at 42 N, 0
//           and 34 S: Sun 0.1 s, Moon 5 s
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 15
SKYVANE_HOST void EP_visible(double *result, const double *date, const char *object, const char *subfunction,
                             const char *zone, const double *longitude, const double *latitude);

// EP_physical: the ephemeris for physical observations, from the Earth.
// Given:    date     serial day number, read as dynamical time
//           object   the Sun, the Moon, a planet or Pluto
//           subfunction  two letters: phase ("PH"/"K"), phase angle ("I"),
//                    defect ("DE"/"BE"/"Q"), elongation ("EL", negative east
//                    of the Sun), magnitude ("MA"/"HE"), light time
//                    ("LI"/"LT"/"LZ", seconds), parallax ("PA"), position
//                    angle of the bright limb ("PO"), equatorial and polar
//                    semidiameter ("RA", "PR"); angles in degrees
// Returned: *result  the quantity
// Failure:  _qnan for an unknown key or object, the Earth and the barycentres
// Accuracy: the truncated theories; vs Meeus' examples 41.a (Venus: phase
//           5e-4, phase angle 0.01 deg, magnitude 0.01) and 48.a (the Moon)
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapters 41, 48
SKYVANE_HOST void EP_physical(double *result, const double *date, const char *object, const char *subfunction);

// EP_rotation: cartographic quantities of the Sun, a planet, Pluto or the Moon.
// Given:    date     serial day number, read as dynamical time
//           object   the Sun, the Moon, a planet or Pluto
//           centre   one letter: Geocentric, Heliocentric, Topocentric (the
//                    observer; differs from G for the Moon only)
//           subfunction  two letters: "L" central longitude (the Moon's
//                    libration, the Sun's Carrington longitude), "L1"-"L3"
//                    central meridians, "B", "BE" planetocentric and
//                    planetographic latitude, "PO" position angle of the axis,
//                    "CO" the Sun's colongitude, "LI"/"TE" the terminator;
//                    degrees
//           longitude, latitude  the observer, degrees
// Returned: *result  the quantity
// Failure:  _qnan for an unknown key, object or centre, the Earth and the
//           barycentres, a latitude beyond the poles for the centre T
// Accuracy: the truncated theories; vs Meeus' examples 29.a (the Sun),
//           42.a (Mars) and 53.a (the Moon): 0.01 deg
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapters 29, 42-45, 53
SKYVANE_HOST void EP_rotation(double *result, const double *date, const char *object, const char *centre,
                              const char *subfunction, const double *longitude, const double *latitude);

// EP_besseldn: Besselian day numbers, nutation and obliquity.
// Given:    date     serial day number, read as dynamical time
//           subfunction  first letter: "A"-"E" the day numbers (deg), "M" m/n,
//                    "T" tan of the mean obliquity, "O"/"S" the true
//                    obliquity, "X" nutation in longitude, "Y" in obliquity
//                    (deg)
// Returned: *result  the quantity
// Failure:  _qnan for any other letter and the empty text
// Accuracy: the full theories; nutation and obliquity vs ERFA's eraNut80 and
//           eraObl80 (the mean obliquity is Laskar's: 0.002" over 1992-2023)
// Source:   Explanatory Supplement (1992), sec. 3.34; Astronomical Almanac,
//           section B
SKYVANE_HOST void EP_besseldn(double *result, const double *date, const char *subfunction);

// EP_lunation, EP_apside, EP_node, EP_tropic: months of the Moon since 2000.
// Given:    serial   serial day number, as it stands
// Returned: *result  the whole synodic, anomalistic, draconic or tropical
//                    months elapsed between 2000 January 1, 12h and the date
//                    (floor, negative before it), in extended precision: the
//                    cycle numbers of the lunar-event functions
// Failure:  none; NaN or infinity gives _qnan
SKYVANE_HOST void EP_lunation(double *result, const double *serial);
SKYVANE_HOST void EP_apside(double *result, const double *serial);
SKYVANE_HOST void EP_node(double *result, const double *serial);
SKYVANE_HOST void EP_tropic(double *result, const double *serial);

// EP_moonphase, EP_moonapside, EP_moonnode, EP_moonmaxdecl: an event of a
// cycle of the Moon.
// Given:    cycle    number, truncated toward zero (a fraction never answers
//                    from the cache), within the range the series still
//                    describe: lunation -2,265,000 to 1,872,000, apside
//                    -1,929,000 to 1,475,000, node -3,000,000 to 3,000,000,
//                    tropic -111,600 to 148,500; lunation 0 the new moon of
//                    2000 January 6,
//                    apside 0 the perigee of January 19, node 0 the ascending
//                    node of January 21, tropic 0 the northern extreme of
//                    January 19
//           subfunction  two letters: phase "NE", "FI"/"ER", "FU"/"VO",
//                    "LA"/"LE"; apside "PE", "AP" (distance, m), "PT"/"PZ",
//                    "AT"/"AZ"; node "AS"/"AU", "DE"/"AB"; declination "NO",
//                    "SO"/"SU"/"SÜ" (deg), "NT"/"NZ", "ST"/"SZ"
//           zone     zone text
// Returned: *result  the local time (serial day number; Delta T of the new
//                    moon, perigee, ascending node or northern extreme), or
//                    the quantity
// Failure:  _qnan for an unknown key, a cycle that is NaN or outside its range
// Accuracy: Meeus' series; vs his examples 49.a, 50.a, 51.a, 52.a: 1 minute
//           (the declination 0.001 deg)
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapters 49-52
SKYVANE_HOST void EP_moonphase(double *result, const double *lunation, const char *subfunction, const char *zone);
SKYVANE_HOST void EP_moonapside(double *result, const double *number, const char *subfunction, const char *zone);
SKYVANE_HOST void EP_moonnode(double *result, const double *number, const char *subfunction, const char *zone);
SKYVANE_HOST void EP_moonmaxdecl(double *result, const double *number, const char *subfunction, const char *zone);

// EP_eclipse: a characteristic of the first eclipse from a lunation.
// Given:    lunation  the search starts at its whole part; a fraction starts
//                    a search of both kinds with the lunar eclipse
//           kind     one letter: "S" solar, "L"/"M" lunar, any other both
//           subfunction  two letters: "TY" type (negative lunar), "TI"/"ZE"
//                    local time of greatest eclipse, "MA"/"GR" magnitude,
//                    "GA"/"G" gamma, "U" u, "LU" the argument that continues
//                    the search, "PE"/"HA", "PA", "TO" semidurations (days)
//           zone     zone text
// Returned: *result  the characteristic
// Failure:  _qnan for an unknown key, a lunation that is NaN or outside
//           -1,338,000 to 820,000 (where the series still describe eclipses),
//           no eclipse within 24 lunations or before the last of that range
// Accuracy: Meeus' eclipse series; vs his examples 54.a and 54.b: 1 minute
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 54
SKYVANE_HOST void EP_eclipse(double *result, const double *lunation, const char *kind, const char *subfunction,
                             const char *zone);

// EP_ecltype: the text of an eclipse type.
// Given:    value    a type of EP_eclipse: |value| truncated, modulo 8, names
//                    the type; value >= 0 solar, below 0 lunar; above 7
//                    non-central
// Returned: result  e.g. "Total solar eclipse (nc)"; German while the language
//                   is 1031
// Failure:  "Err:502" for NaN and infinities
SKYVANE_HOST void EP_ecltype(char *result, const double *value);

// EP_season: an equinox or solstice.
// Given:    year     the year, not rounded, within -38000 to 36000 (where the
//                    search finds all four events in their order)
//           subfunction  two letters: "SP"/"FR" March equinox, "SU"/"SO" June
//                    solstice, "AU"/"HE" September equinox, "WI" December
//                    solstice
//           zone     zone text
// Returned: *result  its local time (serial day number; Delta T of the June
//                    solstice)
// Failure:  _qnan for an unknown key, a year that is NaN or outside the range
// Accuracy: the Sun theory and the 5-second stop of the search; vs Meeus'
//           example 27.a: 30 s
// Source:   J. Meeus, Astronomical Algorithms, 2nd ed., chapter 27
SKYVANE_HOST void EP_season(double *result, const double *year, const char *subfunction, const char *zone);
}
