// Atmospheric refraction and the air it is computed for.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Air pressure (millibars) and temperature (degrees Celsius) that scale both
// refraction formulas; 1010 mbar and 10 deg C give the published formulas.
SKYVANE_API extern double pressure;
SKYVANE_API extern double temperature;

// Refraction for an apparent altitude.
// Given:    h  apparent altitude (rad); pressure, temperature
// Returned: the (negative) amount to add to h to obtain the true altitude
//           (rad), extended precision
// Accuracy: Bennett's stated 0.07' (0 to 90 deg); vs ERFA eraRefco's
//           A tan z + B tan^3 z for the same dry air, 15 to 85 deg: 1.8 to
//           3.1 percent more (5.2" at 15 deg, 1.8" at 45 deg)
// Notes:    scaled by pressure / 1010 and 283.15 / (273.15 + temperature)
// Source:   Bennett (1982), J. Inst. Navigation 35, 255; Meeus,
//           Astronomical Algorithms, eqs. 16.3 and 16.5
SKYVANE_API long double refrac(double h);

// Refraction for a true altitude.
// Given:    h  true altitude (rad); pressure, temperature
// Returned: negative; the apparent altitude is h minus the result (rad),
//           extended precision
// Accuracy: vs ERFA eraRefco's model inverted, 15 to 85 deg: 3.2 to 5.0
//           percent more
// Notes:    scaled as refrac
// Source:   Saemundsson (1986), Sky & Tel. 72, 70; Meeus, eq. 16.4
SKYVANE_API long double refrac2(double h);
}
