// Atmospheric refraction and the air it is computed for.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Air pressure (millibars) and temperature (degrees Celsius) that scale both
// refraction formulas; 1010 mbar and 10 deg C give the published formulas.
SKYVANE_API extern double pressure;
SKYVANE_API extern double temperature;

// Refraction for an apparent altitude h (radians): the (negative) amount to
// add to h to obtain the true altitude; extended precision.
// Bennett (1982), J. Inst. Navigation 35, 255; Meeus, Astronomical
// Algorithms, eq. 16.3, with the pressure and temperature factor of
// Meeus' eq. 16.5.
SKYVANE_API long double refrac(double h);

// Refraction for a true altitude h (radians): negative; the apparent altitude
// is h minus the result; extended precision.
// Saemundsson (1986), Sky & Tel. 72, 70; Meeus, eq. 16.4.
SKYVANE_API long double refrac2(double h);
}
