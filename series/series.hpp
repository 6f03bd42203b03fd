// The series evaluation core in one include: records, multiple-angle tables
// and all evaluators.
#pragma once

#include "series/eval.hpp"
#include "series/eval_vsop.hpp"
#include "series/peval.hpp"
#include "series/polyarg.hpp"
#include "series/series_terms.hpp"
