/*
 * Gives the shared reduction context its storage and fixed pointer.
 */
#include "reduce/date_context.hpp"

extern "C" {

date_context fk5 = {};
date_context *const fun = &fk5;
}
