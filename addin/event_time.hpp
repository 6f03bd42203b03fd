// The filter of the rise, transit, set and twilight fractions of the day.
#pragma once

// x when 0 <= x <= 1, else positive infinity (NaN included).
double clip_event_time(double x);
