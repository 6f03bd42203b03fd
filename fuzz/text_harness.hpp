// Drives the library's text entry points with arbitrary input and checks
// what every call must keep:
//   _tscan(t, s): the answer points into s (at or after its start, at or
//     before its terminator); a time it writes is finite;
//   aprint(v, units, digits, mode) and dprint(t, flags): the text is
//     zero-terminated within its 64-byte pool buffer;
// and, after each fuzzed call, a fixed reference call still gives what it
// gave before any fuzzed call. Texts lie in heap blocks of exactly their
// length plus the terminator, so AddressSanitizer reports a read past it.
//
// Used by the libFuzzer targets in fuzz/ and by the corpus replay test in
// tests/addin/.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "input_reader.hpp"
#include "worksheet_harness.hpp"

namespace skyvane::fuzz {

inline constexpr std::size_t pool_text_size = 64;

// A text in a heap block of exactly its size.
inline std::unique_ptr<char[]> exact_copy(const std::string &s) {
  auto p = std::make_unique<char[]>(s.size() + 1);
  std::memcpy(p.get(), s.c_str(), s.size() + 1);
  return p;
}

inline std::string shown_text(const std::string &s) { return describe(answer{true, 0, s}); }
inline std::string shown_number(double x) { return describe(answer{false, x, {}}); }

// The text at p when it ends within 64 bytes; fault set otherwise.
inline std::string pool_text(const char *p, std::string &fault) {
  if (p == nullptr) {
    fault = "a null text";
    return {};
  }
  const void *end = std::memchr(p, 0, pool_text_size);
  if (end == nullptr) {
    fault = "text not terminated within 64 bytes";
    return std::string(p, pool_text_size);
  }
  return std::string(p, static_cast<const char *>(end));
}

class tscan_runner {
 public:
  explicit tscan_runner(resolver resolve) : tscan_(reinterpret_cast<tscan_fn>(resolve("_tscan"))) {
    if (tscan_ == nullptr) {
      error_ = "_tscan not exported";
      return;
    }
    reference_ = reference_call();
  }
  const std::string &error() const { return error_; }

  // The whole input is the text.
  std::string run(const std::uint8_t *data, std::size_t size) {
    std::string s(reinterpret_cast<const char *>(data), size);
    if (const std::size_t end = s.find('\0'); end != std::string::npos) s.resize(end);
    const auto text = exact_copy(s);
    double t = unwritten_number;
    const char *rest = tscan_(&t, text.get());
    const std::string call = "_tscan(" + shown_text(s) + ")";
    if (rest < text.get() || rest > text.get() + s.size()) return call + ": answer points outside the text";
    if (to_bits(t) != to_bits(unwritten_number) && !std::isfinite(t))
      return call + ": wrote the time " + shown_number(t);
    if (const double again = reference_call(); to_bits(again) != to_bits(reference_))
      return call + ": afterwards the reference scan gives " + shown_number(again) + " instead of " +
             shown_number(reference_);
    return {};
  }

 private:
  using tscan_fn = const char *(*)(double *, const char *);
  double reference_call() {
    double t = unwritten_number;
    tscan_(&t, "2027 Mar 20 14:25:36");
    return t;
  }
  tscan_fn tscan_;
  double reference_ = 0;
  std::string error_;
};

class aprint_runner {
 public:
  explicit aprint_runner(resolver resolve) : aprint_(reinterpret_cast<aprint_fn>(resolve("aprint"))) {
    if (aprint_ == nullptr) {
      error_ = "aprint not exported";
      return;
    }
    reference_ = reference_call(error_);
  }
  const std::string &error() const { return error_; }

  // A number, a unit text, the digits and the mode (each as four bytes).
  std::string run(const std::uint8_t *data, std::size_t size) {
    input_reader in(data, size);
    const double v = in.number();
    const std::string units = in.text();
    const std::int32_t digits = read_int(in);
    const std::int32_t mode = read_int(in);
    const auto u = exact_copy(units);
    std::string fault;
    const std::string out = pool_text(aprint_(v, u.get(), digits, mode), fault);
    const std::string call = "aprint(" + shown_number(v) + ", " + shown_text(units) + ", " + std::to_string(digits) +
                             ", " + std::to_string(mode) + ") = " + shown_text(out);
    if (!fault.empty()) return call + ": " + fault;
    if (const std::string again = reference_call(fault); again != reference_ || !fault.empty())
      return call + ": afterwards the reference call gives " + shown_text(again) + " instead of " +
             shown_text(reference_);
    return {};
  }

 private:
  using aprint_fn = char *(*)(double, const char *, int, int);
  std::string reference_call(std::string &fault) { return pool_text(aprint_(-123.4567, "\xB0'\"", 2, 0), fault); }
  static std::int32_t read_int(input_reader &in) {
    std::uint32_t x = 0;
    for (int i = 0; i < 4; ++i) x |= std::uint32_t{in.byte()} << (8 * i);
    return static_cast<std::int32_t>(x);
  }
  aprint_fn aprint_;
  std::string reference_;
  std::string error_;
};

class dprint_runner {
 public:
  explicit dprint_runner(resolver resolve)
      : dprint_(reinterpret_cast<dprint_fn>(resolve("dprint"))),
        unit_(static_cast<const char **>(resolve("dprint_unit"))) {
    if (dprint_ == nullptr || unit_ == nullptr) {
      error_ = "dprint or dprint_unit not exported";
      return;
    }
    reference_ = reference_call(error_);
  }
  const std::string &error() const { return error_; }

  // A date, a flag word (four bytes) and the unit text that dprint_unit
  // points to (none when the input ends first).
  std::string run(const std::uint8_t *data, std::size_t size) {
    input_reader in(data, size);
    const double t = in.number();
    std::uint32_t flags = 0;
    for (int i = 0; i < 4; ++i) flags |= std::uint32_t{in.byte()} << (8 * i);
    const std::uint8_t unit_kind = in.byte();
    const std::string units = in.text();
    const auto u = exact_copy(units);
    if (unit_kind & 1) *unit_ = u.get();
    std::string fault;
    const std::string out = pool_text(dprint_(t, static_cast<int>(flags)), fault);
    // dprint_unit may now point to u, which is freed on return.
    *unit_ = nullptr;
    const std::string call = "dprint(" + shown_number(t) + ", 0x" + hex(flags) + ") with units " +
                             ((unit_kind & 1) ? shown_text(units) : "as left") + " = " + shown_text(out);
    if (!fault.empty()) return call + ": " + fault;
    if (const std::string again = reference_call(fault); again != reference_ || !fault.empty())
      return call + ": afterwards the reference call gives " + shown_text(again) + " instead of " +
             shown_text(reference_);
    return {};
  }

 private:
  using dprint_fn = char *(*)(double, int);
  // 2027 March 20, 14:25:36.5 as a Julian day, every date and time field.
  std::string reference_call(std::string &fault) {
    return pool_text(dprint_(2461485.1011169, 0x10 | 0x20 | 0x80 | 0x40 | 0x2000 | 0x4000 | 0x8000 | 1), fault);
  }
  static std::string hex(std::uint32_t x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(x));
    return buf;
  }
  dprint_fn dprint_;
  const char **unit_;
  std::string reference_;
  std::string error_;
};

}  // namespace skyvane::fuzz
