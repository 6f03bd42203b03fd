#include "series/mean_arguments.hpp"

#include <cmath>
#include <cstddef>

#include "numeric/constants.hpp"
#include "numeric/horner.hpp"

using skyvane::horner;

namespace {

// Coefficients in radians per Julian century to the power i (t in Julian
// centuries TT from J2000.0). The published constants of ELP-2000/82 behind the
// lunar and planetary c0, c1 are given in arcseconds beside them.

// clang-format off
constexpr double m_sun_c[] = {
    6.240059974158189,        // 1287104.76154"
    628.301955124147,         // 129596581.038"
    -2.680495096723672e-06,
    7.142308622127041e-10,
    -5.476958108629853e-11,
    -2.3138144489286497e-13,
    4.293268086360545e-16,
    2.0543218579537245e-18,
    -1.8592992521495593e-20,
    -5.0372141467280786e-23,
    7.853981633974483e-26,
};

constexpr double m_moon_c[] = {
    2.355555898265799,        // l = 134d57'48.28096"
    8328.691426955362,        // 1717915923.4728" per century
    0.00015705046678948906,
    2.5139072300498156e-07,
    -1.229628690131283e-09,
    -1.2151204953313662e-13,
    1.6736467498684579e-16,
    -8.509996407488007e-18,
};

constexpr double f_moon_c[] = {
    1.627905233371468,        // F = 93d16'19.55755"
    8433.466158130832,        // 1739527263.0983" per century
    -5.940647723000731e-05,
    -5.31683573732995e-09,
    -1.0499856070199022e-11,
    -1.3528203875804338e-14,
    2.0309001171996932e-16,
    2.1695338859408526e-18,
};

constexpr double d_moon_c[] = {
    5.198466741027444,        // D = 297d51'00.73512"
    7771.377146812049,        // 1602961601.4603" per century
    -2.8461095575758893e-05,
    3.1479134215410553e-08,
    -1.7948093937732117e-10,
    1.2411609367742244e-14,
    1.2388169190520696e-16,
    -1.555119215821703e-18,
};

constexpr double k_moon_c[] = {
    2.1824386239731433,       // 450160.27992"
    -33.75704593317173,       // -6962890.53888" per century
    3.627370144297375e-05,    // 7.481988" per century^2
    3.8746309394274115e-08,
};

constexpr double l_moon_c[] = {
    3.810344430588308,        // W1 = 218d18'59.95571"
    8399.709113522267,        // 1732559343.73604" + general precession 5029.0966"
    -2.31580187232898e-05,
    3.19012866399579e-08,
    -2.944739165459306e-10,
    -4.9655714533483017e-14,
    1.083660866716309e-15,
    3.4909457757568203e-19,
};

constexpr double l0_venus_c[] = {
    3.176146696888202,        // 181d58'47.28305"
    1021.3285546211002,       // 210664136.43355" per century
    2.8465219999607434e-08,
    -6.906079999869356e-11,
    -1.0985999993064251e-14,
    -1.4846399905621847e-15,
    1.2166001780225297e-18,
    2.1486990828142746e-20,
    2.955909013724841e-23,
    -9.453866781635951e-26,
    -4.537856055185256e-28,
};

constexpr double l0_earth_c[] = {
    1.753470314347877,        // 361679.214649"
    628.307584918,            // 129597742.267" per century
    -9.793168000168404e-08,
    4.297380000144732e-11,
    7.349350001007939e-13,
    8.352500028221623e-16,
    -5.944698091302531e-18,
    -5.255477265963592e-20,
    1.3797797364377393e-22,
    1.442805514981979e-24,
    -5.6238387008706175e-28,
};

constexpr double l0_mars_c[] = {
    6.203480913399946,        // 355d25'59.78866"
    334.06124314922965,       // 68905077.59284" per century
    4.547610506449181e-08,
    -5.0566066939724606e-11,
};

constexpr double l0_jupiter_c[] = {
    0.5995464973886735,       // 34d21'05.34212"
    52.969096509462354,       // 10925660.42861" per century
    -1.4837133000012609e-06,
    7.48199864086957e-11,
};

constexpr double l0_saturn_c[] = {
    0.8740167565184807,       // 50d04'38.89694"
    21.329909543800007,       // 4399609.65932" per century
    3.6659740999981897e-06,
    -3.333000003773925e-10,
    2.169999856707503e-13,
};
// clang-format on

}  // namespace

long double m_sun(double t) { return horner(m_sun_c, t); }
long double m_moon(double t) { return horner(m_moon_c, t); }
long double f_moon(double t) { return horner(f_moon_c, t); }
long double d_moon(double t) { return horner(d_moon_c, t); }
long double k_moon(double t) { return horner(k_moon_c, t); }
long double l_moon(double t) { return horner(l_moon_c, t); }
long double l0_venus(double t) { return horner(l0_venus_c, t); }
long double l0_mars(double t) { return horner(l0_mars_c, t); }
long double l0_jupiter(double t) { return horner(l0_jupiter_c, t); }
long double l0_saturn(double t) { return horner(l0_saturn_c, t); }

long double l0_earth(double t) {
  // IEEE remainder (nearest-integer quotient): the result lies in -pi..pi.
  return std::remainder(horner(l0_earth_c, t), _twopil);
}

long double e_sun(double t) {
  const long double tl = t;
  return 1.0L - (7.3974e-06 * tl + 0.0025159169) * tl;
}
