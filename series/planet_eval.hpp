// Evaluation of the planets' series tables (shared by the complete and the
// truncated series; the short series have their own evaluator).
#pragma once

#include "series/planet_tables.hpp"

namespace skyvane {

// Complete series at t (Julian centuries TT): out = {R, L, B}; returns out.
double *eval_full(const full_theory &theory, double t, double out[3]);

// Truncated series at t: out = {R, L, B}; returns out.
double *eval_truncated(const truncated_theory &theory, double t, double out[3]);

// Short series at t: out = {R, L, B}; returns out. Touches no global state.
double *eval_short(const short_theory &theory, double t, double out[3]);

}  // namespace skyvane
