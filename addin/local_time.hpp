// Event instants on the local clock of the current zone.
#pragma once

#include "addin/serial_day.hpp"
#include "timecal/system_time.hpp"
#include "timecal/timescales.hpp"

// The offset of the local clock from dynamical time for a call: Delta T at
// the call's reference instant plus the zone offset (Julian centuries,
// positive west). One value per call, so all its instants share one Delta T.
inline long double local_offset(double t_ref) { return dt(t_ref) + tzone; }

// The host serial day number on the local clock of the dynamical-time instant
// t (Julian centuries from J2000.0), for the offset of local_offset.
inline double local_serial(double t, long double offset) { return static_cast<double>(serial_of_t(t - offset)); }
