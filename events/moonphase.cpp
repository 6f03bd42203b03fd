#include "events/moonphase.hpp"

#include <cstdint>
#include <iterator>

#include "numeric/horner.hpp"
#include "series/mean_arguments.hpp"
#include "series/peval.hpp"
#include "series/polyarg.hpp"
#include "series/sincos_ext.hpp"

namespace {

using skyvane::series_detail::sin_ext;

// Mean new moon of lunation x (Julian centuries TT): cycle 0 at JD 2451550.09765,
// 29.530588853 days per lunation.
constexpr double mean_phase[5] = {
    0.00013956605065024, 0.00080850345935873, 2.3929341687876e-15, -2.1743897561545e-21, -8.4874792299912e-27,
};

// Rows of the multiple-angle tables: M', M (with the factor E), F.
constexpr int row_mp = 0, row_m = 1, row_f = 2;
constexpr int rows = 3;

// Arguments of the periodic terms, multipliers of (M', M, F).
constexpr peval_comb combinations[] = {
    {{1, 0, 0}},    // 0 M'
    {{0, 1, 0}},    // 1 M
    {{2, 0, 0}},    // 2 2M'
    {{0, 0, 2}},    // 3 2F
    {{1, -1, 0}},   // 4 M' - M
    {{1, 1, 0}},    // 5 M' + M
    {{0, 2, 0}},    // 6 2M
    {{1, 0, -2}},   // 7 M' - 2F
    {{1, 0, 2}},    // 8 M' + 2F
    {{2, 1, 0}},    // 9 2M' + M
    {{3, 0, 0}},    // 10 3M'
    {{0, 1, 2}},    // 11 M + 2F
    {{0, 1, -2}},   // 12 M - 2F
    {{2, -1, 0}},   // 13 2M' - M
    {{1, 2, 0}},    // 14 M' + 2M
    {{2, 0, -2}},   // 15 2M' - 2F
    {{0, 3, 0}},    // 16 3M
    {{1, 1, -2}},   // 17 M' + M - 2F
    {{2, 0, 2}},    // 18 2M' + 2F
    {{1, 1, 2}},    // 19 M' + M + 2F
    {{1, -1, 2}},   // 20 M' - M + 2F
    {{1, -1, -2}},  // 21 M' - M - 2F
    {{3, 1, 0}},    // 22 3M' + M
    {{4, 0, 0}},    // 23 4M'
    {{1, -2, 0}},   // 24 M' - 2M
};

// Sine amplitudes per argument, unit 1e-12 Julian century, for the new moon,
// first quarter, full moon and last quarter.
struct PhaseAmplitudes {
  std::int32_t phase[4];
};
constexpr double amplitude_unit = 1e-12;

constexpr PhaseAmplitudes amplitudes[] = {
    {{-11148528, -17193976, -11119507, -17193976}},  // 0
    {{4720328, 4701437, 4737029, 4701437}},          // 1
    {{440246, 236002, 441889, 236002}},              // 2
    {{284462, 220123, 285557, 220123}},              // 3
    {{202327, 124298, 200958, 124298}},              // 4
    {{-140725, -323887, -140999, -323887}},          // 5
    {{56947, 55852, 57221, 55852}},                  // 6
    {{-30390, -49281, -30390, -49281}},              // 7
    {{-15605, -19164, -15605, -19164}},              // 8
    {{15331, 7392, 15331, 7392}},                    // 9
    {{-11498, -10951, -11498, -10951}},              // 10
    {{11498, 8761, 11498, 8761}},                    // 11
    {{10403, 8761, 10403, 8761}},                    // 12
    {{-6570, -9308, -6570, -9308}},                  // 13
    {{-1916, -7665, -1916, -7665}},                  // 14
    {{1095, 547, 1095, 547}},                        // 15
    {{1095, 821, 1095, 821}},                        // 16
    {{821, 821, 821, 821}},                          // 17
    {{821, 1095, 821, 1095}},                        // 18
    {{-821, -1095, -821, -1095}},                    // 19
    {{821, 547, 821, 547}},                          // 20
    {{-547, -1368, -547, -1368}},                    // 21
    {{-547, -547, -547, -547}},                      // 22
    {{547, 0, 547, 0}},                              // 23
    {{0, 1095, 0, 1095}},                            // 24
};
static_assert(std::size(combinations) == 25 && std::size(amplitudes) == 25);

// Planetary arguments A1..A14: amplitude (unit 1e-12 Julian century) x
// sin(phase + rate T), phase in rad, rate in rad per Julian century.
struct PlanetaryTerm {
  std::int32_t amplitude;
  float phase;
  float rate;
};

constexpr PlanetaryTerm planetary[] = {
    {8898, 5.23165f, 2.318633f},    // 0
    {4517, 4.396086f, 0.352321f},   // 1
    {4490, 4.314965f, 575.3385f},   // 2
    {3449, 5.988825f, 786.04193f},  // 3
    {3011, 1.422743f, 393.02097f},  // 4
    {1697, 2.313234f, 1150.677f},   // 5
    {1642, 3.607882f, 52.969097f},  // 6
    {1533, 2.680453f, 157.73436f},  // 7
    {1286, 0.520354f, 588.4927f},   // 8
    {1149, 3.615781f, 2.629832f},   // 9
    {1095, 5.079285f, 39.8149f},    // 10
    {1013, 2.749641f, 522.3694f},   // 11
    {958, 4.104244f, 550.7553f},    // 12
    {629, 5.775815f, 77.55226f},    // 13
};
static_assert(std::size(planetary) == 14);

// Indexes of the combinations whose cosines form the quarter correction W.
constexpr int comb_mp = 0, comb_m = 1, comb_2f = 3, comb_mp_minus_m = 4, comb_mp_plus_m = 5;

double phase_time(int k, int phase) {
  const double x = k + 0.25 * phase;
  const double T = skyvane::mean_phase_time(x);

  polyarg(static_cast<double>(m_moon(T)), row_mp, 4);
  polyarg2(static_cast<double>(m_sun(T)), static_cast<double>(e_sun(T)), row_m, 3);
  polyarg(static_cast<double>(f_moon(T)), row_f, 2);
  constexpr int n = static_cast<int>(std::size(combinations));
  double pairs[2 * n];
  __peval(n, rows, combinations, pairs);

  long double s = 0.0L;
  for (int j = 0; j < n; ++j) {
    s += static_cast<long double>(amplitudes[j].phase[phase]) * pairs[2 * j + 1];
  }
  const long double tl = T;
  for (const PlanetaryTerm &term : planetary) {
    s += term.amplitude * sin_ext(term.phase + term.rate * tl);
  }
  const long double omega = k_moon(T);
  s -= 4654 * sin_ext(omega);

  long double t = tl + s * amplitude_unit;

  if (phase == 1 || phase == 3) {
    // Meeus' W = 0.00306 - 0.00038 E cos M + 0.00026 cos M' + 0.00002 (cos 2F
    // - E cos(M' - M) + E cos(M' + M)) days, in centuries; E comes with row M.
    const long double w = 8.3778e-08 - 1.0404e-08 * static_cast<long double>(pairs[2 * comb_m]) +
                          7.118e-09 * static_cast<long double>(pairs[2 * comb_mp]) +
                          5.48e-10 * (static_cast<long double>(pairs[2 * comb_2f]) - pairs[2 * comb_mp_minus_m] +
                                      pairs[2 * comb_mp_plus_m]);
    t = phase == 1 ? t + w : t - w;
  }
  return static_cast<double>(t);
}

}  // namespace

double skyvane::mean_phase_time(double x) { return static_cast<double>(skyvane::horner(mean_phase, x)); }

void moonphase(int k, moonphase_rec *out) {
  out->new_moon = phase_time(k, 0);
  out->first_quarter = phase_time(k, 1);
  out->full_moon = phase_time(k, 2);
  out->last_quarter = phase_time(k, 3);
}
