/*
 * NaN fails both comparisons and so becomes _infp, as 1.2 does.
 */
#include "addin/event_time.hpp"

#include "numeric/constants.hpp"

double clip_event_time(double x) { return x >= 0 && x <= 1 ? x : _infp; }
