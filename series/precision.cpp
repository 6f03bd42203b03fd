// The global accuracy level of the position theories.
#include "series/position.hpp"

std::int32_t precision = 0;
