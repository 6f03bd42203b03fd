// The floating-point status at the start of a worksheet call.
#pragma once

#include <cfenv>

// Clears the exception flags that the host's own arithmetic or an earlier
// call left pending. The library reports a math error whenever it finds a flag
// set after its work, and a reporting step returns its partial result, so a
// stale flag would change this call's answer (an angle left unreduced, for
// one). Every worksheet function calls this first.
inline void begin_worksheet_call() { std::feclearexcept(FE_ALL_EXCEPT); }
