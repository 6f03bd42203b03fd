// LibreOffice Calc adapter for the skyvane add-in.
//
// LibreOffice still loads add-ins of the classic C interface, with two
// differences from the host the add-in was written for:
//  - it looks function names up upper-cased, so a display name with a lower-case
//    letter can be listed but never called: the adapter hands out the display
//    names upper-cased;
//  - it passes texts in the character set of the process locale, which on a
//    modern desktop is UTF-8, while the add-in speaks ISO 8859-1: the adapter
//    converts catalogue texts, text arguments and text results.
// Everything else is forwarded unchanged to the real add-in, which is loaded
// from the folder "skyvane" beside this library (the host loads every regular
// file of its add-in folder, but no subfolder).
#include <dlfcn.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using u16 = std::uint16_t;
constexpr std::size_t host_buffer = 256;

void *real_library() {
  static void *handle = [] {
    Dl_info info{};
    dladdr(reinterpret_cast<void *>(&real_library), &info);
    std::string path = info.dli_fname ? info.dli_fname : "";
    path = path.substr(0, path.find_last_of('/') + 1) + "skyvane/libskyvane.so";
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }();
  return handle;
}

template <typename F>
F *real(const char *name) {
  void *lib = real_library();
  return lib ? reinterpret_cast<F *>(dlsym(lib, name)) : nullptr;
}

// The host converts texts with the character set of the process locale, taken
// from the environment as the C library would take it.
bool host_speaks_utf8() {
  static const bool utf8 = [] {
    const char *value = nullptr;
    for (const char *var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char *v = std::getenv(var);
      if (v && *v) {
        value = v;
        break;
      }
    }
    if (!value) return false;
    std::string lower;
    for (const char *p = value; *p; ++p) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
  }();
  return utf8;
}

// ISO 8859-1 text into a host buffer of 256 bytes, cut to 255 bytes on a
// character boundary, the rest zero-filled.
void latin1_to_host(const char *in, char *out) {
  std::array<char, host_buffer> tmp{};
  std::size_t n = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(in); *p && n < host_buffer - 1; ++p) {
    if (*p < 0x80 || !host_speaks_utf8()) {
      tmp[n++] = static_cast<char>(*p);
    } else {
      if (n + 2 > host_buffer - 1) break;
      tmp[n++] = static_cast<char>(0xC0 | (*p >> 6));
      tmp[n++] = static_cast<char>(0x80 | (*p & 0x3F));
    }
  }
  std::memcpy(out, tmp.data(), host_buffer);
}

// A host text (at most 255 bytes and its terminator) into ISO 8859-1;
// characters outside ISO 8859-1 become '?'.
void host_to_latin1(const char *in, std::array<char, host_buffer> &out) {
  out.fill(0);
  std::size_t n = 0;
  const auto *p = reinterpret_cast<const unsigned char *>(in);
  for (std::size_t i = 0; i < host_buffer - 1 && p[i] && n < host_buffer - 1;) {
    unsigned c = p[i];
    if (c < 0x80 || !host_speaks_utf8()) {
      out[n++] = static_cast<char>(c);
      ++i;
      continue;
    }
    std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    unsigned code = len == 1 ? '?' : c & (0x3F >> (len - 1));
    std::size_t k = 1;
    for (; k < len && i + k < host_buffer - 1 && (p[i + k] & 0xC0) == 0x80; ++k) code = (code << 6) | (p[i + k] & 0x3F);
    out[n++] = (k == len && code < 0x100) ? static_cast<char>(code) : '?';
    i += k;
  }
}

template <typename Arg>
struct converted {
  Arg *ptr;
  explicit converted(Arg *p) : ptr(p) {}
  Arg *get() { return ptr; }
};

template <>
struct converted<char> {
  std::array<char, host_buffer> text;
  explicit converted(char *p) { host_to_latin1(p, text); }
  char *get() { return text.data(); }
};

// Calls the real worksheet function NAME with the texts converted both ways.
template <typename Result, typename... Args>
void forward(const char *name, Result *result, Args *...args) {
  using fn = void(Result *, Args * ...);
  static_assert(sizeof...(Args) <= 9);
  auto *f = real<fn>(name);
  if (!f) return;
  if constexpr (std::is_same_v<Result, char>) {
    std::array<char, host_buffer> text{};
    [&](auto... conv) { f(text.data(), conv.get()...); }(converted<Args>(args)...);
    latin1_to_host(text.data(), result);
  } else {
    [&](auto... conv) { f(result, conv.get()...); }(converted<Args>(args)...);
  }
}

}  // namespace

extern "C" {

void GetFunctionCount(u16 *count) {
  if (auto *f = real<void(u16 *)>("GetFunctionCount")) f(count);
  else *count = 0;
}

void GetFunctionData(u16 *no, char *export_name, u16 *count, std::int32_t *types, char *display_name) {
  auto *f = real<void(u16 *, char *, u16 *, std::int32_t *, char *)>("GetFunctionData");
  if (!f) {
    export_name[0] = display_name[0] = 0;
    *count = 0;
    return;
  }
  f(no, export_name, count, types, display_name);
  for (char *p = display_name; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  latin1_to_host(std::string(display_name).c_str(), display_name);
}

void GetParameterDescription(u16 *no, u16 *param, char *name, char *description) {
  auto *f = real<void(u16 *, u16 *, char *, char *)>("GetParameterDescription");
  name[0] = description[0] = 0;
  if (!f) return;
  f(no, param, name, description);
  latin1_to_host(std::string(name).c_str(), name);
  latin1_to_host(std::string(description).c_str(), description);
}

void SetLanguage(u16 *language) {
  if (auto *f = real<void(u16 *)>("SetLanguage")) f(language);
}

using D = double;
using T = char;

void EP_date2(D *r, T *a) { forward("EP_date2", r, a); }
void EP_easter(D *r, D *a) { forward("EP_easter", r, a); }
void EP_dms(T *r, D *a, D *b, T *c) { forward("EP_dms", r, a, b, c); }
void EP_hms(T *r, D *a, D *b, T *c) { forward("EP_hms", r, a, b, c); }
void EP_datime(T *r, D *a, T *b) { forward("EP_datime", r, a, b); }
void EP_timezone(T *r, T *a) { forward("EP_timezone", r, a); }
void EP_position(D *r, D *a, T *b, T *c, T *d, T *e, T *f, T *g, D *h, D *i) {
  forward("EP_position", r, a, b, c, d, e, f, g, h, i);
}
void EP_visible(D *r, D *a, T *b, T *c, T *d, D *e, D *f) { forward("EP_visible", r, a, b, c, d, e, f); }
void EP_physical(D *r, D *a, T *b, T *c) { forward("EP_physical", r, a, b, c); }
void EP_rotation(D *r, D *a, T *b, T *c, T *d, D *e, D *f) { forward("EP_rotation", r, a, b, c, d, e, f); }
void EP_besseldn(D *r, D *a, T *b) { forward("EP_besseldn", r, a, b); }
void EP_lunation(D *r, D *a) { forward("EP_lunation", r, a); }
void EP_moonphase(D *r, D *a, T *b, T *c) { forward("EP_moonphase", r, a, b, c); }
void EP_apside(D *r, D *a) { forward("EP_apside", r, a); }
void EP_moonapside(D *r, D *a, T *b, T *c) { forward("EP_moonapside", r, a, b, c); }
void EP_node(D *r, D *a) { forward("EP_node", r, a); }
void EP_moonnode(D *r, D *a, T *b, T *c) { forward("EP_moonnode", r, a, b, c); }
void EP_tropic(D *r, D *a) { forward("EP_tropic", r, a); }
void EP_moonmaxdecl(D *r, D *a, T *b, T *c) { forward("EP_moonmaxdecl", r, a, b, c); }
void EP_eclipse(D *r, D *a, T *b, T *c, T *d) { forward("EP_eclipse", r, a, b, c, d); }
void EP_ecltype(T *r, D *a) { forward("EP_ecltype", r, a); }
void EP_season(D *r, D *a, T *b, T *c) { forward("EP_season", r, a, b, c); }

}  // extern "C"
