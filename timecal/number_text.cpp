#include "timecal/number_text.hpp"

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// The longest number with a decimal comma that is read (the comma is made a
// point in a copy of this size).
constexpr std::size_t max_comma_number = 255;

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_decimal_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
bool is_separator(char c) { return c == '.' || c == ','; }

// Digits with at most one decimal separator: where they end and where a
// comma among them stands (null when none); end null when there is no digit.
struct mantissa_span {
  const char *end;
  const char *comma;
};

mantissa_span mantissa(const char *p, bool (*digit)(char)) {
  bool any = false;
  while (digit(*p)) ++p, any = true;
  const char *comma = nullptr;
  if (is_separator(*p) && (any || digit(p[1]))) {
    if (*p == ',') comma = p;
    ++p;
    while (digit(*p)) ++p, any = true;
  }
  return {any ? p : nullptr, comma};
}

// The end of an exponent (marker, sign, digits) at p, or p when none stands there.
const char *exponent_end(const char *p, char marker) {
  if ((*p | 0x20) != marker) return p;
  const char *q = p + 1;
  if (*q == '+' || *q == '-') ++q;
  if (!is_decimal_digit(*q)) return p;
  while (is_decimal_digit(*q)) ++q;
  return q;
}

// For a number that from_chars finds out of range, whether it overflows
// rather than underflows: the power of the base at its first significant
// digit (bits_per_digit binary digits each) plus its exponent is positive.
bool overflows(const char *p, const char *last, int bits_per_digit, bool (*digit)(char)) {
  long power = 0;
  bool significant = false;
  bool fraction = false;
  for (; p < last && (digit(*p) || is_separator(*p)); ++p) {
    if (is_separator(*p)) fraction = true;
    else if (!significant && *p != '0') significant = true, power = fraction ? power - 1 : 0;
    else if (significant && !fraction) ++power;
    else if (!significant && fraction) --power;
  }
  long exponent = 0;
  if (p < last) {
    ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    for (; p < last && exponent < 100000000; ++p) exponent = 10 * exponent + (*p - '0');
    if (negative) exponent = -exponent;
  }
  return power * bits_per_digit + exponent > 0;
}

// The value of [first, last) with a comma (if any) read as '.'; false when
// from_chars reads less than all of it.
bool convert(const char *first, const char *last, const char *comma, bool hex, double &v) {
  char copy[max_comma_number + 1];
  const char *text = first;
  if (comma != nullptr) {
    const auto n = static_cast<std::size_t>(last - first);
    if (n > max_comma_number) return false;
    std::memcpy(copy, first, n);
    copy[comma - first] = '.';
    text = copy;
  }
  const char *text_end = text + (last - first);
  const std::from_chars_result r =
      std::from_chars(text, text_end, v, hex ? std::chars_format::hex : std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    const bool big = overflows(text, text_end, hex ? 4 : 1, hex ? is_hex_digit : is_decimal_digit);
    v = big ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return r.ptr == text_end;
}

}  // namespace

double read_number(const char *s, const char **end) {
  *end = s;
  const char *p = s;
  while (is_c_space(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  double v = 0;
  const char *last = nullptr;
  const bool hex_prefix = p[0] == '0' && (p[1] | 0x20) == 'x';
  if (const mantissa_span hex = hex_prefix ? mantissa(p + 2, is_hex_digit) : mantissa_span{}; hex.end != nullptr) {
    last = exponent_end(hex.end, 'p');
    if (!convert(p + 2, last, hex.comma, true, v)) return 0;
  } else if (const mantissa_span m = mantissa(p, is_decimal_digit); m.end != nullptr) {
    last = exponent_end(m.end, 'e');
    if (!convert(p, last, m.comma, false, v)) return 0;
  } else {
    // inf, infinity, nan, nan(...): the forms from_chars knows.
    if (*p == '-' || *p == '+') return 0;
    const std::from_chars_result r = std::from_chars(p, p + std::strlen(p), v);
    if (r.ptr == p) return 0;
    last = r.ptr;
  }
  *end = last;
  return negative ? -v : v;
}
