// Drives the 22 worksheet functions through their exports with arbitrary
// arguments and checks what every call must keep, whatever the input:
//   - the result is written: a text result is zero-terminated within its 256
//     bytes; a number is finite, the failure NaN _qnan (compared by bits), or
//     +infinity where the function's events may not occur (EP_visible);
//   - the call leaves the add-in fit for later calls: the precision level is
//     back at full, the floating-point control words are as they were, and a
//     fixed reference call of the same function still gives, bit for bit, the
//     answer it gave before any fuzzed call (so no cache or global is left
//     poisoned), and reports no math error, even with floating-point
//     exception flags pending from the host's own work.
// Text arguments lie in heap blocks of exactly their length plus the
// terminator, so AddressSanitizer reports any read past the terminator.
//
// Used by the libFuzzer targets in fuzz/ and by the corpus replay test in
// tests/addin/, which resolve the exports their own way.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "input_reader.hpp"

namespace skyvane::fuzz {

// An exported name to its address (null when missing).
using resolver = void *(*)(const char *name);

struct num {};
struct txt {};

template <class K>
using arg_type = std::conditional_t<std::is_same_v<K, num>, const double *, const char *>;
template <class K>
using result_type = std::conditional_t<std::is_same_v<K, num>, double *, char *>;

template <class R, class... A, std::size_t... I>
void invoke_with(void *fn, void *result, const void *const *args, std::index_sequence<I...>) {
  using function = void (*)(result_type<R>, arg_type<A>...);
  reinterpret_cast<function>(fn)(static_cast<result_type<R>>(result), static_cast<arg_type<A>>(args[I])...);
}

// Calls fn with its exact C signature: the result pointer, then one pointer
// per argument.
template <class R, class... A>
void invoke(void *fn, void *result, const void *const *args) {
  invoke_with<R, A...>(fn, result, args, std::index_sequence_for<A...>{});
}

// One argument of a reference call: a text when text is not null.
struct ref_arg {
  double number = 0;
  const char *text = nullptr;
  ref_arg(double n) : number(n) {}
  ref_arg(const char *t) : text(t) {}
};

struct worksheet_function {
  const char *name;
  bool text_result;
  std::string kinds;  // 'N' or 'T' per argument
  void (*call)(void *fn, void *result, const void *const *args);
  bool may_be_infinite;  // +infinity is an answer (an event that does not occur)
  std::vector<ref_arg> reference;
};

template <class K>
constexpr char kind_letter() {
  return std::is_same_v<K, num> ? 'N' : 'T';
}

template <class R, class... A>
worksheet_function make(const char *name, std::vector<ref_arg> reference, bool may_be_infinite = false) {
  return {name,
          std::is_same_v<R, txt>,
          std::string{kind_letter<A>()...},
          &invoke<R, A...>,
          may_be_infinite,
          std::move(reference)};
}

// The 22 worksheet functions with their signatures and one reference call each.
inline const std::vector<worksheet_function> &worksheet_functions() {
  using N = num;
  using T = txt;
  static const std::vector<worksheet_function> table = {
      make<N, T>("EP_date2", {"2000 1 1.5"}),
      make<N, N>("EP_easter", {2027.0}),
      make<T, N, N, T>("EP_dms", {123.4567, 2.0, "\xB0'\""}),
      make<T, N, N, T>("EP_hms", {-7.25, 1.0, "hms"}),
      make<T, N, T>("EP_datime", {45000.75, "DYMDYHMS#"}),
      make<T, T>("EP_timezone", {"-1MEZ"}),
      make<N, N, T, T, T, T, T, T, N, N>("EP_position", {45000.0, "Mars", "L", "G", "EQ", "A", "D", -13.4, 52.5}),
      make<N, N, T, T, T, N, N>("EP_visible", {45000.0, "Sun", "RI", "-1", -13.4, 52.5}, true),
      make<N, N, T, T>("EP_physical", {45000.0, "Mars", "RA"}),
      make<N, N, T, T, T, N, N>("EP_rotation", {45000.0, "Mars", "G", "L", -13.4, 52.5}),
      make<N, N, T>("EP_besseldn", {45000.0, "A"}),
      make<N, N>("EP_lunation", {45000.0}),
      make<N, N, T, T>("EP_moonphase", {300.0, "FU", "-1"}),
      make<N, N>("EP_apside", {45000.0}),
      make<N, N, T, T>("EP_moonapside", {300.0, "PT", "-1"}),
      make<N, N>("EP_node", {45000.0}),
      make<N, N, T, T>("EP_moonnode", {300.0, "AS", "-1"}),
      make<N, N>("EP_tropic", {45000.0}),
      make<N, N, T, T>("EP_moonmaxdecl", {300.0, "NT", "-1"}),
      make<N, N, T, T, T>("EP_eclipse", {300.0, "S", "TI", "-1"}),
      make<T, N>("EP_ecltype", {3.0}),
      make<N, N, T, T>("EP_season", {2027.0, "SP", "-1"}),
  };
  return table;
}

inline const worksheet_function *find_worksheet_function(std::string_view name) {
  for (const worksheet_function &f : worksheet_functions())
    if (name == f.name) return &f;
  return nullptr;
}

// The worksheet fuzz targets and the functions each drives, in the order in
// which the first input byte picks them (fuzz/make_seeds.py keeps the same
// lists).
struct worksheet_group {
  const char *target;
  std::vector<std::string> functions;
};

inline const std::vector<worksheet_group> &worksheet_groups() {
  static const std::vector<worksheet_group> groups = {
      {"worksheet_dates", {"EP_date2", "EP_easter", "EP_dms", "EP_hms", "EP_datime", "EP_timezone", "EP_ecltype"}},
      {"worksheet_counters", {"EP_lunation", "EP_apside", "EP_node", "EP_tropic"}},
      {"worksheet_lunar", {"EP_moonphase", "EP_moonapside", "EP_moonnode", "EP_moonmaxdecl"}},
      {"worksheet_eclipse", {"EP_eclipse"}},
      {"worksheet_season", {"EP_season"}},
      {"worksheet_position", {"EP_position"}},
      {"worksheet_visible", {"EP_visible"}},
      {"worksheet_physical", {"EP_physical", "EP_rotation", "EP_besseldn"}},
      {"worksheet_all", {"EP_date2",       "EP_easter",  "EP_dms",        "EP_hms",      "EP_datime",   "EP_timezone",
                         "EP_position",    "EP_visible", "EP_physical",   "EP_rotation", "EP_besseldn", "EP_lunation",
                         "EP_moonphase",   "EP_apside",  "EP_moonapside", "EP_node",     "EP_moonnode", "EP_tropic",
                         "EP_moonmaxdecl", "EP_eclipse", "EP_ecltype",    "EP_season"}},
  };
  return groups;
}

inline const std::vector<std::string> &group_functions(std::string_view target) {
  for (const worksheet_group &g : worksheet_groups())
    if (target == g.target) return g.functions;
  static const std::vector<std::string> none;
  return none;
}

// The failure NaN of the worksheet functions: the single-precision NaN with
// bits 0xFFC00000, widened.
inline constexpr std::uint64_t qnan_bits = 0xFFF8000000000000u;

// What the host leaves in a number cell before the call.
inline constexpr double unwritten_number = -7.7777777777777777e-277;
inline constexpr char unwritten_text = 0x5A;
inline constexpr std::size_t host_text_size = 256;

// The x87 control word and the SSE control bits (rounding, masks, flush to
// zero; the sticky flags left out, which the library may leave set).
struct fp_controls {
  std::uint16_t x87 = 0;
  std::uint32_t sse = 0;
  bool operator==(const fp_controls &) const = default;
};

inline fp_controls current_fp_controls() {
  fp_controls c;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fnstcw %0" : "=m"(c.x87));
  asm volatile("stmxcsr %0" : "=m"(c.sse));
  c.sse &= ~0x3Fu;
#endif
  return c;
}

// The answer of one call.
struct answer {
  bool text = false;
  double number = 0;
  std::string chars;  // the text up to its terminator
  bool operator==(const answer &o) const {
    return text == o.text && (text ? chars == o.chars : to_bits(number) == to_bits(o.number));
  }
};

inline std::string describe(const answer &a) {
  if (a.text) {
    std::string s = "\"";
    for (unsigned char ch : a.chars) {
      if (ch >= 0x20 && ch < 0x7F && ch != '\\' && ch != '"') {
        s += static_cast<char>(ch);
      } else {
        static const char hex[] = "0123456789ABCDEF";
        s += "\\x";
        s += hex[ch >> 4];
        s += hex[ch & 15];
      }
    }
    return s + "\"";
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g (bits %016llx)", a.number, static_cast<unsigned long long>(to_bits(a.number)));
  return buf;
}

// Arguments of one call, each in a heap block of its own exact size.
class call_arguments {
 public:
  void add_number(double x) {
    auto p = std::make_unique<double>(x);
    pointers_.push_back(p.get());
    numbers_.push_back(std::move(p));
    shown_.push_back(describe(answer{false, x, {}}));
  }
  void add_text(const std::string &s) {
    auto p = std::make_unique<char[]>(s.size() + 1);
    std::memcpy(p.get(), s.c_str(), s.size() + 1);
    pointers_.push_back(p.get());
    texts_.push_back(std::move(p));
    shown_.push_back(describe(answer{true, 0, s}));
  }
  const void *const *pointers() const { return pointers_.data(); }
  std::string shown() const {
    std::string s;
    for (const std::string &a : shown_) s += (s.empty() ? "" : ", ") + a;
    return s;
  }

 private:
  std::vector<const void *> pointers_;
  std::vector<std::unique_ptr<double>> numbers_;
  std::vector<std::unique_ptr<char[]>> texts_;
  std::vector<std::string> shown_;
};

// Calls f (at address fn) and checks its result. Returns the answer; a
// non-empty fault describes what went wrong.
inline answer call_checked(const worksheet_function &f, void *fn, const call_arguments &args, std::string &fault) {
  answer a;
  a.text = f.text_result;
  if (f.text_result) {
    auto buffer = std::make_unique<char[]>(host_text_size);
    std::memset(buffer.get(), unwritten_text, host_text_size);
    f.call(fn, buffer.get(), args.pointers());
    const void *end = std::memchr(buffer.get(), 0, host_text_size);
    if (end == nullptr) {
      fault = "text result not terminated within 256 bytes";
      a.chars.assign(buffer.get(), host_text_size);
    } else {
      a.chars.assign(buffer.get(), static_cast<std::size_t>(static_cast<const char *>(end) - buffer.get()));
    }
    return a;
  }
  double result = unwritten_number;
  f.call(fn, &result, args.pointers());
  a.number = result;
  if (to_bits(result) == to_bits(unwritten_number)) fault = "result not written";
  else if (std::isnan(result) && to_bits(result) != qnan_bits) fault = "a NaN that is not _qnan";
  else if (std::isinf(result) && !(f.may_be_infinite && result > 0)) fault = "an infinite result";
  return a;
}

// The fuzzed calls of one group of worksheet functions, with the checks after
// each. The host's start-up (SetLanguage, GetFunctionCount) must have run.
class worksheet_runner {
 public:
  worksheet_runner(resolver resolve, const std::vector<std::string> &names) {
    timezone_ = resolve("EP_timezone");
    precision_ = static_cast<const std::int32_t *>(resolve("precision"));
    errors_ = static_cast<const std::int32_t *>(resolve("ercnt"));
    if (timezone_ == nullptr || precision_ == nullptr || errors_ == nullptr)
      error_ = "EP_timezone, precision or ercnt not exported";
    controls_ = current_fp_controls();
    for (const std::string &name : names) {
      entry e;
      e.function = find_worksheet_function(name);
      e.address = e.function != nullptr ? resolve(name.c_str()) : nullptr;
      if (e.address == nullptr) {
        error_ = name + ": not exported";
        continue;
      }
      std::string fault;
      e.reference = reference_call(e, fault);
      if (!fault.empty()) error_ = name + " reference call: " + fault;
      entries_.push_back(std::move(e));
    }
    if (entries_.empty() && error_.empty()) error_ = "no worksheet function";
  }

  // A fault of the set-up (a missing export, a reference call that breaks a
  // rule by itself); empty when the runner is ready.
  const std::string &error() const { return error_; }

  // One fuzzed call: the first byte picks the function of the group, the rest
  // gives its arguments. Returns a description of the first broken rule, or
  // an empty text.
  std::string run(const std::uint8_t *data, std::size_t size) {
    input_reader in(data, size);
    const std::size_t pick = in.byte() % entries_.size();
    const entry &e = entries_[pick];
    call_arguments args;
    for (char k : e.function->kinds) {
      if (k == 'N') args.add_number(in.number());
      else args.add_text(in.text());
    }
    std::string fault;
    const answer a = call_checked(*e.function, e.address, args, fault);
    const std::string call = std::string(e.function->name) + "(" + args.shown() + ") = " + describe(a);
    if (!fault.empty()) return call + ": " + fault;
    if (*precision_ != 0) return call + ": left the precision level at " + std::to_string(*precision_);
    if (!(current_fp_controls() == controls_)) return call + ": changed the floating-point control words";
    // The function's own reference call, then the next function's, which
    // shows state that one function leaves for another.
    const entry *next = &entries_[(pick + 1) % entries_.size()];
    for (const entry *r : {&e, next}) {
      const std::int32_t errors_before = *errors_;
      const answer again = reference_call(*r, fault);
      if (*errors_ != errors_before)
        return call + ": afterwards the reference call of " + std::string(r->function->name) + " reports a math error";
      if (!fault.empty() || !(again == r->reference))
        return call + ": afterwards the reference call of " + r->function->name + " gives " + describe(again) +
               " instead of " + describe(r->reference) + (fault.empty() ? "" : " (" + fault + ")");
    }
    return {};
  }

 private:
  struct entry {
    const worksheet_function *function = nullptr;
    void *address = nullptr;
    answer reference;
  };

  // The reference call of e in the zone "UT" (zone texts are global settings
  // that every later call sees, so the zone is set first), with the
  // floating-point exception flags raised as the host's own arithmetic may
  // leave them: the answer must not depend on them.
  answer reference_call(const entry &e, std::string &fault) {
    char zone[host_text_size];
    const char ut[] = "UT";
    reinterpret_cast<void (*)(char *, const char *)>(timezone_)(zone, ut);
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    call_arguments args;
    for (const ref_arg &r : e.function->reference) {
      if (r.text != nullptr) args.add_text(r.text);
      else args.add_number(r.number);
    }
    return call_checked(*e.function, e.address, args, fault);
  }

  void *timezone_ = nullptr;
  const std::int32_t *precision_ = nullptr;
  const std::int32_t *errors_ = nullptr;  // the library's math-error count
  fp_controls controls_;
  std::vector<entry> entries_;
  std::string error_;
};

}  // namespace skyvane::fuzz
