// Saves the shared date context and precision level around a test that
// writes them, so that tests do not depend on each other's order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "reduce/date_context.hpp"
#include "series/position.hpp"

class ContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fk5;
    saved_precision_ = precision;
  }
  void TearDown() override {
    fk5 = saved_;
    precision = saved_precision_;
  }

 private:
  date_context saved_{};
  std::int32_t saved_precision_ = 0;
};
