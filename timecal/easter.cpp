#include "timecal/easter.hpp"

#include <cstdint>

namespace {

// Remainder and quotient rounded toward minus infinity: for years before 1
// the truncating forms would leave the cycles of the algorithms.
constexpr int32_t fmod_floor(int32_t a, int32_t b) {
  const int32_t r = a % b;
  return r < 0 ? r + b : r;
}

constexpr int32_t fdiv_floor(int32_t a, int32_t b) { return (a - fmod_floor(a, b)) / b; }

// Days from March 0 of Easter Sunday plus 114, so that n / 31 is the month
// and n % 31 + 1 the day (Meeus, Astronomical Algorithms, ch. 8).
constexpr int32_t gregorian_easter(int32_t y) {
  const int32_t a = fmod_floor(y, 19), b = fdiv_floor(y, 100), c = fmod_floor(y, 100);
  const int32_t d = fdiv_floor(b, 4), e = fmod_floor(b, 4);
  const int32_t f = fdiv_floor(b + 8, 25), g = fdiv_floor(b - f + 1, 3);
  const int32_t h = fmod_floor(19 * a + b - d - g + 15, 30);
  const int32_t i = fdiv_floor(c, 4), k = fmod_floor(c, 4);
  const int32_t l = fmod_floor(32 + 2 * e + 2 * i - h - k, 7);
  const int32_t m = fdiv_floor(a + 11 * h + 22 * l, 451);
  return h + l - 7 * m + 114;
}

constexpr int32_t julian_easter(int32_t y) {
  const int32_t a = fmod_floor(y, 4), b = fmod_floor(y, 7), c = fmod_floor(y, 19);
  const int32_t d = fmod_floor(19 * c + 15, 30);
  const int32_t e = fmod_floor(2 * a + 4 * b - d + 34, 7);
  return d + e + 114;
}

}  // namespace

extern "C" void easter(date_rec *d) {
  const int32_t y = d->year;
  const int32_t n = y > calref / 10000 ? gregorian_easter(y) : julian_easter(y);
  d->month = n / 31;
  d->day = n % 31 + 1;
}
