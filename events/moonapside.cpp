#include "events/moonapside.hpp"

#include <cstdint>
#include <iterator>

#include "series/eval.hpp"
#include "numeric/horner.hpp"
#include "series/mean_arguments.hpp"
#include "series/polyarg.hpp"

namespace {

// Mean perigee of anomalistic month x (Julian centuries TT): cycle 0 at
// JD 2451562.22439, 27.554549878 days per month; the apogee at x + 0.5.
constexpr double mean_apside[5] = {
    0.00047157821165215, 0.00075440246073289, -1.0730118265026e-14, -1.2908724656802e-20, 4.6136140888633e-26,
};

// Rows of the multiple-angle tables: D, M (with the factor E), F.
constexpr int row_d = 0, row_m = 1, row_f = 2;
constexpr int rows = 3;

// Multipliers of (D, M, F); amp[0] the time sine amplitude (unit 1e-10 Julian
// century), amp[1] the parallax cosine amplitude (unit 1e-10 rad).
constexpr double term_unit = 1e-10;

constexpr eval_term perigee_terms[] = {
    {{2, 0, 0}, {-459110, 3065186}},  // 0 2D
    {{4, 0, 0}, {125639, -338884}},   // 1 4D
    {{6, 0, 0}, {-50814, 93423}},     // 2 6D
    {{8, 0, 0}, {24175, -34033}},     // 3 8D
    {{2, -1, 0}, {-21163, 137396}},   // 4 2D - M
    {{0, 1, 0}, {13744, 33743}},      // 5 M
    {{10, 0, 0}, {-12594, 14398}},    // 6 10D
    {{4, -1, 0}, {11553, -30494}},    // 7 4D - M
    {{6, -1, 0}, {-7008, 12605}},     // 8 6D - M
    {{12, 0, 0}, {6926, -6690}},      // 9 12D
    {{1, 0, 0}, {6488, -61231}},      // 10 D
    {{8, -1, 0}, {4435, -6157}},      // 11 8D - M
    {{14, 0, 0}, {-3969, 3296}},      // 12 14D
    {{0, 0, 2}, {3531, -33452}},      // 13 2F
    {{3, 0, 0}, {-3066, 9744}},       // 14 3D
    {{10, -1, 0}, {-2847, 3248}},     // 15 10D - M
    {{16, 0, 0}, {2354, -1696}},      // 16 16D
    {{12, -1, 0}, {1889, -1842}},     // 17 12D - M
    {{5, 0, 0}, {1806, -3830}},       // 18 5D
    {{2, 0, 2}, {-1451, 5042}},       // 19 2D + 2F
    {{18, 0, 0}, {-1423, 921}},       // 20 18D
    {{14, -1, 0}, {-1259, 1115}},     // 21 14D - M
    {{7, 0, 0}, {-1122, 1793}},       // 22 7D
    {{2, 1, 0}, {1095, -7805}},       // 23 2D + M
    {{20, 0, 0}, {876, -484}},        // 24 20D
    {{1, 1, 0}, {-876, 7611}},        // 25 D + M
    {{16, -1, 0}, {848, -678}},       // 26 16D - M
    {{4, 1, 0}, {-793, 2617}},        // 27 4D + M
    {{9, 0, 0}, {739, -969}},         // 28 9D
    {{4, 0, 2}, {739, -1793}},        // 29 4D + 2F
    {{2, -2, 0}, {-739, 5042}},       // 30 2D - 2M
    {{4, -2, 0}, {657, -1842}},       // 31 4D - 2M
    {{6, -2, 0}, {-574, 1066}},       // 32 6D - 2M
    {{22, 0, 0}, {-574, 0}},          // 33 22D
    {{18, -1, 0}, {-574, 0}},         // 34 18D - M
    {{6, 1, 0}, {520, -1212}},        // 35 6D + M
    {{11, 0, 0}, {-492, 533}},        // 36 11D
    {{8, 1, 0}, {-383, 581}},         // 37 8D + M
    {{4, 0, -2}, {-383, 630}},        // 38 4D - 2F
    {{6, 0, 2}, {-383, 824}},         // 39 6D + 2F
    {{3, 1, 0}, {383, -1454}},        // 40 3D + M
    {{5, 1, 0}, {-383, 484}},         // 41 5D + M
    {{13, 0, 0}, {355, 0}},           // 42 13D
    {{20, -1, 0}, {355, 0}},          // 43 20D - M
    {{3, 2, 0}, {301, 0}},            // 44 3D + 2M
    {{4, -2, 2}, {-301, 0}},          // 45 4D - 2M + 2F
    {{1, 2, 0}, {-273, 0}},           // 46 D + 2M
    {{22, -1, 0}, {-246, 0}},         // 47 22D - M
    {{0, 0, 4}, {-219, 0}},           // 48 4F
    {{6, 0, -2}, {219, 0}},           // 49 6D - 2F
    {{2, 1, -2}, {219, 0}},           // 50 2D + M - 2F
    {{0, 2, 0}, {191, 1115}},         // 51 2M
    {{0, -1, 2}, {191, 678}},         // 52 -M + 2F
    {{2, 0, 4}, {191, 0}},            // 53 2D + 4F
    {{0, -2, 2}, {-164, 0}},          // 54 -2M + 2F
    {{2, 2, -2}, {-164, 0}},          // 55 2D + 2M - 2F
    {{24, 0, 0}, {164, 0}},           // 56 24D
    {{4, 0, -4}, {136, 0}},           // 57 4D - 4F
    {{2, 2, 0}, {136, -1115}},        // 58 2D + 2M
    {{1, -1, 0}, {-109, 1405}},       // 59 D - M
    {{2, 0, -2}, {0, -19004}},        // 60 2D - 2F
    {{2, -1, -2}, {0, -1018}},        // 61 2D - M - 2F
};

static_assert(std::size(perigee_terms) == 62);

constexpr eval_term apogee_terms[] = {
    {{2, 0, 0}, {120246, -443459}},  // 0 2D
    {{4, 0, 0}, {18726, 17210}},     // 1 4D
    {{0, 1, 0}, {12484, -31803}},    // 2 M
    {{2, -1, 0}, {11663, 7708}},     // 3 2D - M
    {{0, 0, 2}, {5804, 33791}},      // 4 2F
    {{1, 0, 0}, {-5174, -40772}},    // 5 D
    {{6, 0, 0}, {3942, 2521}},       // 6 6D
    {{4, -1, 0}, {3093, 3151}},      // 7 4D - M
    {{2, 0, 2}, {1286, 1502}},       // 8 2D + 2F
    {{1, 1, 0}, {985, 6157}},        // 9 D + M
    {{8, 0, 0}, {958, 484}},         // 10 8D
    {{6, -1, 0}, {930, 678}},        // 11 6D - M
    {{2, 0, -2}, {-930, -1115}},     // 12 2D - 2F
    {{2, -2, 0}, {602, 1066}},       // 13 2D - 2M
    {{3, 0, 0}, {-465, 0}},          // 14 3D
    {{4, 0, 2}, {355, 0}},           // 15 4D + 2F
    {{8, -1, 0}, {301, 0}},          // 16 8D - M
    {{4, -2, 0}, {273, 0}},          // 17 4D - 2M
    {{10, 0, 0}, {246, 0}},          // 18 10D
    {{3, 1, 0}, {191, 0}},           // 19 3D + M
    {{0, 2, 0}, {164, -775}},        // 20 2M
    {{2, 1, 0}, {136, 2084}},        // 21 2D + M
    {{2, 2, 0}, {136, 921}},         // 22 2D + 2M
    {{6, 0, 2}, {109, 0}},           // 23 6D + 2F
    {{6, -2, 0}, {109, 0}},          // 24 6D - 2M
    {{10, -1, 0}, {109, 0}},         // 25 10D - M
    {{5, 0, 0}, {-109, 0}},          // 26 5D
    {{4, 0, -2}, {-109, 0}},         // 27 4D - 2F (Meeus Table 50.A: -0.0004 d)
    {{0, 1, 2}, {82, 0}},            // 28 M + 2F
    {{12, 0, 0}, {82, 0}},           // 29 12D
    {{2, -1, 2}, {82, 0}},           // 30 2D - M + 2F
    {{1, -1, 0}, {-82, 0}},          // 31 D - M
};

static_assert(std::size(apogee_terms) == 32);

// Mean equatorial horizontal parallaxes: 3629.215" and 3245.251".
constexpr double perigee_parallax = 0.01759493084;
constexpr double apogee_parallax = 0.01573342083;

struct Apside {
  double parallax;
  double time;
};

template <int N>
Apside apside(double x, const eval_term (&terms)[N], double mean_parallax) {
  const double T = static_cast<double>(skyvane::horner(mean_apside, x));
  polyarg(static_cast<double>(d_moon(T)), row_d, 24);
  polyarg(static_cast<double>(f_moon(T)), row_f, 4);
  polyarg2(static_cast<double>(m_sun(T)), static_cast<double>(e_sun(T)), row_m, 2);
  // __eval adds the sine sums to out[1] (time) and the cosine sums to out[0].
  double out[2] = {mean_parallax, T};
  __eval(N, rows, terms, out, term_unit);
  return {out[0], out[1]};
}

}  // namespace

void moonapside(int k, moonapside_rec *out) {
  const Apside perigee = apside(k, perigee_terms, perigee_parallax);
  const Apside apogee = apside(k + 0.5, apogee_terms, apogee_parallax);
  out->perigee_parallax = perigee.parallax;
  out->perigee_time = perigee.time;
  out->apogee_parallax = apogee.parallax;
  out->apogee_time = apogee.time;
}
