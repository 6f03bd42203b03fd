// Mean arguments of the Sun, the Moon and the planets as polynomials in t,
// Julian centuries of dynamical time from J2000.0. Results in radians (e_sun
// dimensionless), in extended precision, not reduced except l0_earth.
#pragma once

#include "numeric/export.hpp"

extern "C" {

SKYVANE_API long double m_sun(double t);       // M, the Sun's mean anomaly
SKYVANE_API long double m_moon(double t);      // M', the Moon's mean anomaly
SKYVANE_API long double f_moon(double t);      // F, the Moon's argument of latitude
SKYVANE_API long double d_moon(double t);      // D, the Moon's mean elongation
SKYVANE_API long double k_moon(double t);      // Omega, the Moon's mean ascending node
SKYVANE_API long double l_moon(double t);      // the Moon's mean longitude, equinox of date
SKYVANE_API long double e_sun(double t);       // E, the eccentricity factor of terms in M
SKYVANE_API long double l0_venus(double t);    // Venus' mean longitude
SKYVANE_API long double l0_earth(double t);    // the Earth's mean longitude, in -pi..pi
SKYVANE_API long double l0_mars(double t);     // Mars' mean longitude
SKYVANE_API long double l0_jupiter(double t);  // Jupiter's mean longitude
SKYVANE_API long double l0_saturn(double t);   // Saturn's mean longitude

}  // extern "C"
