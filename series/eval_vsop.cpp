#include "series/eval_vsop.hpp"

#include "series/sincos_ext.hpp"

namespace {

using skyvane::series_detail::sincos_ext;
using skyvane::series_detail::SinCos;

// Per Julian millennium to per day: the double nearest 1 / 365250.
constexpr double per_day = 2.737850787132101e-6;

constexpr int max_power = 6;

}  // namespace

double *__eval_vsop(double t, double out[6], const vsop_series desc[6][3]) {
    const long double tau = static_cast<long double>(t) / 10;
    long double pos[3] = {0.0L, 0.0L, 0.0L};
    long double vel[3] = {0.0L, 0.0L, 0.0L};
    long double tau_p = 1.0L;         // tau^p
    long double tau_p_minus_1 = 0.0L; // tau^(p-1), taken as 0 for p = 0
    for (int p = 0; p < max_power; ++p) {
        for (int j = 0; j < 3; ++j) {
            const vsop_series &series = desc[p][j];
            long double x = 0.0L;
            long double y = 0.0L;
            for (int i = 0; i < series.count; ++i) {
                const vsop_term &term = series.terms[i];
                const SinCos sc = sincos_ext(term.B + term.C * tau);
                x += term.A * sc.cos;
                y += static_cast<long double>(term.A) * term.C * sc.sin;
            }
            pos[j] += tau_p * x;
            vel[j] += (p * tau_p_minus_1 * x - tau_p * y) * per_day;
        }
        tau_p_minus_1 = tau_p;
        tau_p *= tau;
    }
    for (int j = 0; j < 3; ++j) {
        out[j] = static_cast<double>(pos[j]);
        out[j + 3] = static_cast<double>(vel[j]);
    }
    return out;
}

double *__eval_vsop2(double t, double out[3], const vsop_series desc[6][3]) {
    const long double tau = static_cast<long double>(t) / 10;
    long double pos[3] = {0.0L, 0.0L, 0.0L};
    long double tau_p = 1.0L;
    for (int p = 0; p < max_power; ++p) {
        for (int j = 0; j < 3; ++j) {
            const vsop_series &series = desc[p][j];
            long double x = 0.0L;
            for (int i = 0; i < series.count; ++i) {
                const vsop_term &term = series.terms[i];
                x += term.A * sincos_ext(term.B + term.C * tau).cos;
            }
            pos[j] += tau_p * x;
        }
        tau_p *= tau;
    }
    for (int j = 0; j < 3; ++j) {
        out[j] = static_cast<double>(pos[j]);
    }
    return out;
}
