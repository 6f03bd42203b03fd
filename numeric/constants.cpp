/*
 * Defines the numeric constants that the header declares for the rest of the library. The include
 * is needed for linking: a const at namespace scope is internal in C++ unless an earlier extern
 * declaration, here the header's, makes it external.
 */
#include "numeric/constants.hpp"

#include <bit>
#include <cstdint>
#include <limits>

extern "C" {

const double cenday = 1.0 / 36525.0;
// 36525 days of 86400 s make the 3155760000 s in the divisor; seccen holds the same number and
// must stay in step.
const double censec = 1.0 / 3155760000.0;
const double daycen = 36525.0;
const double daysec = 1.0 / 86400.0;
const double horrad = 3.819718634205488;     // 12/pi
const double radhor = 0.26179938779914946;   // pi/12
const double radsec = 4.84813681109536e-06;  // pi/648000
const double seccen = 3155760000.0;
const double secday = 86400.0;
const double secrad = 206264.80624709636;  // 648000/pi

const double jd2000 = 2451545.0;
// cos and sin of 84381.448" (IAU 1976), correctly rounded.
const double e2000[2] = {0.9174820620691818, 0.3977771559319137};

const double _c360 = 360.0;
const double _degree = 57.29577951308232;  // 180/pi
const double _half = 0.5;
const double _infp = std::numeric_limits<double>::infinity();
const double _infn = -std::numeric_limits<double>::infinity();
const double _lg2 = 0.3010299956639812;
const double _log2e = 1.4426950408889634;
// Widening keeps the sign and the quiet bit, so the double has the bits 0xFFF8000000000000.
const double _qnan = static_cast<double>(std::bit_cast<float>(uint32_t{0xFFC00000u}));
const float _snan = std::bit_cast<float>(uint32_t{0x7FC00000u});
const double _one = 1.0;
const double _pi = 3.141592653589793;
const double _pi_2 = 1.5707963267948966;
const double _radian = 0.017453292519943295;  // pi/180
const double _twopi = 6.283185307179586;
// The x87 pi (mantissa 0xC90FDAA22168C235) doubled: the nearest 64-bit-mantissa value.
const long double _twopil = 6.283185307179586476925286766559005768L;
}
