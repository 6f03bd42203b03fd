// The rise/set, physical-ephemeris and rotation functions compute on the
// truncated theories: precision level 1 for the life of one object of this
// type, the full level 0 again when it goes out of scope, on every path.
#pragma once

#include "series/position.hpp"

class truncated_theories {
 public:
  truncated_theories() { precision = 1; }
  ~truncated_theories() { precision = 0; }
  truncated_theories(const truncated_theories &) = delete;
  truncated_theories &operator=(const truncated_theories &) = delete;
};
