// Mean arguments of the Sun, the Moon and the planets as polynomials in t,
// Julian centuries of dynamical time from J2000.0, evaluated by Horner's rule
// in extended precision. Results in radians (e_sun dimensionless), not reduced
// (M' is about 8331 rad at t = 1) except l0_earth, which lies in -pi..pi.
// Sources: ELP-2000/82 (Chapront-Touze and Chapront 1983) for the lunar
// arguments and the planetary mean longitudes; E as in Meeus, Astronomical
// Algorithms, eq. 47.6, with more digits.
// Accuracy vs ERFA's IERS 2003 fundamental arguments over +-1 century (a
// different theory, so the differences are the theories'): 0.04" (M), 0.8"
// (M', F, D), 0.12" (Omega), 1.1" (mean longitude, as F + Omega), 0.006" to
// 0.95" (planets). A NaN t gives NaN.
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
