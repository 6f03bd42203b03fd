/*
 * Lets astrometric repeat its light-time step when precision is 0.
 */
#include "reduce/light_time_rounds.hpp"

bool skyvane::light_time_repeats() { return true; }
