// Decoding of the 7-bit signed multipliers of the series records (internal).
#pragma once

#include <cstdint>

#include "series/polyarg.hpp"

namespace skyvane::series_detail {

// The low 7 bits of a multiplier field read as a signed number (-64..63);
// bit 7 and any higher bits are ignored.
constexpr int multiplier7(std::int32_t field) { return ((field & 0x7f) ^ 0x40) - 0x40; }

// Multiplies the extended-precision complex number (re, im) by the factor of
// multiplier `v` on row `row`: column |v| of mc/ms, the sine negated for v < 0.
// A zero multiplier leaves the number unchanged. -64 would select column 0.
inline void apply_multiplier(long double &re, long double &im, int row, std::int32_t field) {
  const int v = multiplier7(field);
  if (v == 0) {
    return;
  }
  const int column = (v < 0 ? -v : v) & (series_columns - 1);
  const long double c = mc[row][column];
  const long double s = v < 0 ? -static_cast<long double>(ms[row][column]) : static_cast<long double>(ms[row][column]);
  const long double next_re = re * c - im * s;
  im = re * s + im * c;
  re = next_re;
}

}  // namespace skyvane::series_detail
