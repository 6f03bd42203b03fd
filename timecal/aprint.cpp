#include "timecal/aprint.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "numeric/angles.hpp"
#include "timecal/unit_chars.hpp"

namespace {

constexpr int kPoolSize = 16;
constexpr int kBufferSize = 64;

char pool[kPoolSize][kBufferSize];
int pool_index = 0;

// |x| without overflow: the integer indefinite INT_MIN of a NaN or an
// out-of-range part stays printable.
long long magnitude(int32_t x) { return x < 0 ? -static_cast<long long>(x) : x; }

}  // namespace

extern "C" {

char *aprint(double v, const char *units, int digits, int mode) {
  pool_index = (pool_index + 1) % kPoolSize;
  char *buffer = pool[pool_index];
  digits = std::clamp(digits, 0, 9);
  const auto u = skyvane::unit_chars(units);

  int part[4];
  dmss(v, digits, part);
  int32_t degrees = part[0];
  // A value that rounds up to a full turn (or day) shows as 0.
  if (degrees == (u[0] == 'h' ? 24 : 360)) degrees = 0;
  const bool negative = std::isless(v, 0.0);  // quiet for a NaN
  const char *sign = degrees == 0 && negative ? "-" : "";
  const long long minutes = magnitude(part[1]), seconds = magnitude(part[2]), fraction = magnitude(part[3]);

  // Every format is fixed; widths travel as arguments.
  int n;
  if (mode >= 2 && degrees == 0 && minutes == 0) {
    n = std::snprintf(buffer, kBufferSize, "%s%lld%c", sign, seconds, u[2]);
  } else if (mode >= 1 && degrees == 0) {
    n = std::snprintf(buffer, kBufferSize, "%s%lld%c%0*lld%c", sign, minutes, u[1], 2, seconds, u[2]);
  } else {
    n = std::snprintf(buffer, kBufferSize, "%s%ld%c%0*lld%c%0*lld%c", sign, static_cast<long>(degrees), u[0], 2,
                      minutes, u[1], 2, seconds, u[2]);
  }
  // The fraction has at most nine digits (ten for the integer indefinite), so
  // the bounded write never cuts it in practice.
  if (digits > 0 && n >= 0 && n < kBufferSize &&
      std::snprintf(buffer + n, kBufferSize - n, "%0*lld", digits, fraction) >= kBufferSize - n)
    buffer[kBufferSize - 1] = '\0';
  return buffer;
}
}
