#include "events/moondeclmax.hpp"

#include <cstdint>
#include <iterator>

#include "numeric/horner.hpp"
#include "series/mean_arguments.hpp"
#include "series/peval.hpp"
#include "series/polyarg.hpp"

namespace {

// Mean northern extreme of tropical month x (Julian centuries TT): cycle 0 at
// JD 2451562.58322 (before the constant of the time below), 27.321582241 days
// per month; the southern extreme at x + 0.5.
constexpr double mean_extreme[5] = {
    0.00048140245772019, 0.00074802415443948, 1.5425875707234e-15, -1.6139844766367e-21, 9.978562470014e-27,
};

// Rows of the multiple-angle tables: D, M (with the factor E), M', F.
constexpr int row_d = 0, row_m = 1, row_mp = 2, row_f = 3;
constexpr int rows = 4;

// Arguments of the periodic terms, multipliers of (D, M, M', F).
constexpr peval_comb combinations[] = {
    {{0, 0, 0, 1}},    // 0 F
    {{0, 0, 1, 0}},    // 1 M'
    {{0, 0, 0, 2}},    // 2 2F
    {{2, 0, -1, 0}},   // 3 2D - M'
    {{0, 0, 1, -1}},   // 4 M' - F
    {{0, 0, 1, 1}},    // 5 M' + F
    {{2, 0, 0, 0}},    // 6 2D
    {{0, 1, 0, 0}},    // 7 M
    {{0, 0, 0, 3}},    // 8 3F
    {{0, 0, 1, 2}},    // 9 M' + 2F
    {{2, 0, 0, -1}},   // 10 2D - F
    {{2, 0, -1, -1}},  // 11 2D - M' - F
    {{2, 0, -1, 1}},   // 12 2D - M' + F
    {{2, 0, 0, 1}},    // 13 2D + F
    {{0, 0, 2, 0}},    // 14 2M'
    {{0, 0, 1, -2}},   // 15 M' - 2F
    {{0, 0, 2, -1}},   // 16 2M' - F
    {{0, 0, 1, 3}},    // 17 M' + 3F
    {{2, -1, -1, 0}},  // 18 2D - M - M'
    {{2, 0, -2, 0}},   // 19 2D - 2M'
    {{2, 0, 1, 0}},    // 20 2D + M'
    {{2, -1, 0, 0}},   // 21 2D - M
    {{0, 1, -1, 0}},   // 22 M - M'
    {{0, 0, 1, -3}},   // 23 M' - 3F
    {{0, 0, 2, 1}},    // 24 2M' + F
    {{2, 0, -2, -1}},  // 25 2D - 2M' - F
    {{2, 0, 1, 1}},    // 26 2D + M' + F
    {{0, 0, 3, 1}},    // 27 3M' + F
    {{1, 0, 0, 1}},    // 28 D + F
    {{0, 1, 1, 0}},    // 29 M + M'
    {{2, 0, 0, -2}},   // 30 2D - 2F
    {{2, 1, 0, -1}},   // 31 2D + M - F
    {{2, -1, 0, -1}},  // 32 2D - M - F
    {{2, 0, 2, 1}},    // 33 2D + 2M' + F
};

// Per argument: northern time cos, sin; southern time cos, sin (unit 1e-10
// Julian century); northern declination cos, sin; southern declination cos,
// sin (unit 1e-7 rad).
struct DeclinationAmplitudes {
  std::int32_t north_time[2];
  std::int32_t south_time[2];
  std::int32_t north_decl[2];
  std::int32_t south_decl[2];
};
constexpr double time_unit = 1e-10;
constexpr double decl_unit = 1e-7;

constexpr DeclinationAmplitudes amplitudes[] = {
    {{245722, 848}, {-245722, -848}, {1692, 891741}, {-1692, -891741}},  // 0
    {{355, -129390}, {-355, -129390}, {-174, 0}, {174, 0}},              // 1
    {{0, -28199}, {0, -28199}, {46390, -174}, {46390, -174}},            // 2
    {{-383, -26721}, {383, -26721}, {0, 0}, {0, 0}},                     // 3
    {{-12648, 0}, {14811, 0}, {-488, -2164}, {-488, -261}},              // 4
    {{-12621, -739}, {14127, -739}, {-977, 104}, {-977, 645}},           // 5
    {{0, -11991}, {0, -11991}, {2181, 0}, {2181, 0}},                    // 6
    {{0, 4435}, {0, 3066}, {0, 0}, {0, 0}},                              // 7
    {{-4298, 492}, {4298, -492}, {-401, -5619}, {401, 5619}},            // 8
    {{-793, 3969}, {793, 629}, {907, -1762}, {-907, 1762}},              // 9
    {{3723, 0}, {-3723, 0}, {0, 25272}, {0, -25272}},                    // 10
    {{-2600, 0}, {3011, 0}, {0, -994}, {0, 994}},                        // 11
    {{-2491, 301}, {2491, 301}, {0, 0}, {0, 0}},                         // 12
    {{-2436, 0}, {2436, 0}, {0, -366}, {0, 366}},                        // 13
    {{465, 2053}, {465, 2053}, {-209, -506}, {-209, -506}},              // 14
    {{-1095, -1861}, {1095, -821}, {-593, 1099}, {593, -1099}},          // 15
    {{1670, 0}, {-1670, 0}, {663, 296}, {-663, -296}},                   // 16
    {{465, -1286}, {-465, -1286}, {331, 1291}, {331, 1291}},             // 17
    {{0, -1177}, {0, -1177}, {0, 0}, {0, 0}},                            // 18
    {{-301, -1013}, {301, -1013}, {0, 0}, {0, 0}},                       // 19
    {{0, 821}, {0, 821}, {0, 0}, {0, 0}},                                // 20
    {{0, -793}, {0, -793}, {0, 0}, {0, 0}},                              // 21
    {{0, 657}, {0, 657}, {0, 0}, {0, 0}},                                // 22
    {{0, -574}, {0, -574}, {-698, 0}, {-698, 0}},                        // 23
    {{191, 520}, {-191, -520}, {715, 0}, {-715, 0}},                     // 24
    {{492, 0}, {-164, 0}, {0, -209}, {0, 209}},                          // 25
    {{355, 0}, {-355, 0}, {0, 0}, {0, 0}},                               // 26
    {{-191, 328}, {-191, 328}, {261, 506}, {261, 506}},                  // 27
    {{273, 0}, {273, 0}, {314, 1169}, {314, 1169}},                      // 28
    {{0, 273}, {0, 273}, {0, 0}, {0, 0}},                                // 29
    {{0, -246}, {0, -246}, {2321, 0}, {2321, 0}},                        // 30
    {{0, 0}, {0, 0}, {-488, -1518}, {488, 1518}},                        // 31
    {{0, 0}, {0, 0}, {0, 1047}, {0, -1047}},                             // 32
    {{0, 0}, {0, 0}, {244, 0}, {244, 0}},                                // 33
};
static_assert(std::size(combinations) == 34 && std::size(amplitudes) == 34);

// Mean declination of the extremes, 23.6961 - 0.013004 T degrees, in radians.
constexpr double decl_c0 = 0.413574965;
constexpr double decl_c1 = 0.00022696263;

struct Extreme {
  double time;
  double decl;
};

Extreme extreme(double x, bool north) {
  const double T = static_cast<double>(skyvane::horner(mean_extreme, x));
  polyarg(static_cast<double>(d_moon(T)), row_d, 2);
  polyarg2(static_cast<double>(m_sun(T)), static_cast<double>(e_sun(T)), row_m, 2);
  polyarg(static_cast<double>(m_moon(T)), row_mp, 3);
  polyarg(static_cast<double>(f_moon(T)), row_f, 3);
  constexpr int n = static_cast<int>(std::size(combinations));
  double pairs[2 * n];
  __peval(n, rows, combinations, pairs);

  long double q = 0.0L;
  long double p = 0.0L;
  for (int j = 0; j < n; ++j) {
    const DeclinationAmplitudes &a = amplitudes[j];
    const std::int32_t *time = north ? a.north_time : a.south_time;
    const std::int32_t *decl = north ? a.north_decl : a.south_decl;
    const long double c = pairs[2 * j];
    const long double s = pairs[2 * j + 1];
    q += time[0] * c + time[1] * s;
    p += decl[0] * c + decl[1] * s;
  }
  const long double tl = T;
  const long double time = tl + 1.7714e-07 + q * time_unit;  // + 0.00647 days
  const long double decl = north ? decl_c0 - decl_c1 * tl + p * decl_unit : (decl_c1 * tl - decl_c0) - p * decl_unit;
  return {static_cast<double>(time), static_cast<double>(decl)};
}

}  // namespace

void moondeclmax(int k, moondeclmax_rec *out) {
  const Extreme north = extreme(k, true);
  const Extreme south = extreme(k + 0.5, false);
  out->north_time = north.time;
  out->north_decl = north.decl;
  out->south_time = south.time;
  out->south_decl = south.decl;
}
