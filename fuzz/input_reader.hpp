// Turns a fuzzer's byte string into worksheet arguments: numbers that are
// often the doubles that break code (NaN of both signs, infinities,
// subnormals, huge values, integers at the edges of int32 and int64) and
// otherwise raw bit patterns or plausible dates and small numbers; texts of
// up to 255 arbitrary bytes. Used by the fuzz targets and by the corpus
// replay test, so both read a corpus file the same way.
//
// Encoding (the corpus files and fuzz/make_seeds.py follow it):
//   byte()   one byte, 0 once the input is used up;
//   number() a tag byte, then
//     0..31    special value number tag (table below),
//     32..95   the next 8 bytes as the bits of the double, little-endian,
//     96..159  a serial day near J2000: 36526.5 + 2 * int16 + byte / 256,
//     160..223 a whole number, int16,
//     224..255 int16 / 100;
//   text()   a length byte n, then n bytes (at most 255; fewer when the
//            input ends), stopping at no byte: an embedded zero byte simply
//            ends the text early, as it would in a host cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace skyvane::fuzz {

inline double from_bits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

inline std::uint64_t to_bits(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// The doubles that the number tags 0..31 stand for.
inline double special_number(unsigned tag) {
  constexpr double two31 = 2147483648.0;
  constexpr double two63 = 9223372036854775808.0;
  switch (tag % 32) {
    case 0: return from_bits(0x7FF8000000000000u);  // quiet NaN, sign clear
    case 1: return from_bits(0xFFF8000000000000u);  // quiet NaN, sign set
    case 2: return from_bits(0x7FF0000000000001u);  // signalling NaN
    case 3: return from_bits(0xFFF4000000000000u);  // signalling NaN, sign set
    case 4: return std::numeric_limits<double>::infinity();
    case 5: return -std::numeric_limits<double>::infinity();
    case 6: return std::numeric_limits<double>::denorm_min();
    case 7: return -std::numeric_limits<double>::denorm_min();
    case 8: return 1e308;
    case 9: return -1e308;
    case 10: return std::numeric_limits<double>::max();
    case 11: return std::numeric_limits<double>::lowest();
    case 12: return two31 - 1;
    case 13: return two31;
    case 14: return -two31;
    case 15: return -two31 - 1;
    case 16: return two31 - 0.5;
    case 17: return two63;
    case 18: return -two63;
    case 19: return two63 - 1024;
    case 20: return 0.0;
    case 21: return -0.0;
    case 22: return 9007199254740992.0;  // 2^53
    case 23: return 0.5;
    case 24: return 1e-300;
    case 25: return 2.2250738585072014e-308;  // smallest normal
    case 26: return 36526.5;                  // J2000.0 as a serial day
    case 27: return -79130607.5;              // the date functions' range
    case 28: return 77741561.5;
    case 29: return 1e15;
    case 30: return -1e15;
    default: return 4294967296.0;  // 2^32
  }
}

class input_reader {
 public:
  input_reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  double number() {
    const unsigned tag = byte();
    if (tag < 32) return special_number(tag);
    if (tag < 96) {
      std::uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits |= std::uint64_t{byte()} << (8 * i);
      return from_bits(bits);
    }
    const unsigned low = byte();
    const unsigned high = byte();
    const double small = static_cast<std::int16_t>(low | high << 8);
    if (tag < 160) return 36526.5 + 2 * small + byte() / 256.0;
    if (tag < 224) return small;
    return small / 100;
  }

  std::string text() {
    std::size_t n = byte();
    if (n > size_ - pos_) n = size_ - pos_;
    std::string s(reinterpret_cast<const char *>(data_ + pos_), n);
    pos_ += n;
    const std::size_t end = s.find('\0');
    if (end != std::string::npos) s.resize(end);
    return s;
  }

 private:
  const std::uint8_t *data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace skyvane::fuzz
