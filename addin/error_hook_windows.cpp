/*
 * Leaves onerr untouched, so run_startup can make the same call here.
 */
#include "addin/error_hook.hpp"

void install_error_hook() {}
