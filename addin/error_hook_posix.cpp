/*
 * Points onerr at _popup; repeated start-ups simply assign the same hook again.
 */
#include "addin/error_hook.hpp"

#include "numeric/matherr.hpp"

void install_error_hook() { onerr = _popup; }
