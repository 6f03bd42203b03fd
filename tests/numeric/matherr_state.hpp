// Test fixture that gives each test a fresh math-error state: no first error
// recorded, no count, no pending flags, and a hook that counts its calls.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>

#include "numeric/matherr.hpp"

class MathErrState : public ::testing::Test {
 protected:
  static inline int hook_calls = 0;
  static inline int flags_in_hook = -1;
  static inline int errno_in_hook = 0;

  static void counting_hook() {
    ++hook_calls;
    flags_in_hook = fetestexcept(FE_ALL_EXCEPT);
    errno_in_hook = errno;
  }

  void SetUp() override {
    funno = 0;
    ercnt = 0;
    hook_calls = 0;
    flags_in_hook = -1;
    errno_in_hook = 0;
    errno = 0;
    onerr = counting_hook;
    feclearexcept(FE_ALL_EXCEPT);
  }

  void TearDown() override {
    onerr = nullptr;
    funno = 0;
    ercnt = 0;
    feclearexcept(FE_ALL_EXCEPT);
  }
};
