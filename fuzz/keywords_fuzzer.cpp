// The object-name and zone-text parsers of the worksheet functions with
// arbitrary text. The first byte picks the parser, the rest is the text.
// parse_object must answer an object_id or -1 and write it to the shared
// request; parse_timezone must leave a finite offset of at most 15 hours (the
// system's own zones reach 14), a Delta T setting of 0 or the "TD" override, a
// zone name terminated within 256 bytes, and answer whether the offset
// changed. After each call the reference texts still parse as before.
#include <cmath>
#include <cstring>
#include <string>

#include "addin/object_name.hpp"
#include "addin/timezone.hpp"
#include "target.hpp"
#include "text_harness.hpp"
#include "timecal/system_time.hpp"
#include "timecal/timescales.hpp"

namespace {

using skyvane::fuzz::shown_number;
using skyvane::fuzz::shown_text;

constexpr double centuries_per_hour = 1.1407711613050422e-06;

std::string check_reference() {
  if (parse_object("Plutino") != 11 || shared_spec.object != 11 || shared_spec.source_equinox_mode != 1)
    return "parse_object(\"Plutino\") no longer gives Pluto";
  parse_timezone("-1MEZ");
  if (tzone != -centuries_per_hour || std::strcmp(tname, "MEZ") != 0 || deltat != 0)
    return "parse_timezone(\"-1MEZ\") no longer gives one hour east named MEZ";
  return {};
}

std::string run(const std::uint8_t *data, std::size_t size) {
  if (size == 0) return {};
  std::string s(reinterpret_cast<const char *>(data + 1), size - 1);
  if (const std::size_t end = s.find('\0'); end != std::string::npos) s.resize(end);
  const auto text = skyvane::fuzz::exact_copy(s);
  std::string call;
  if (data[0] & 1) {
    call = "parse_object(" + shown_text(s) + ")";
    const int id = parse_object(text.get());
    if (id < -1 || id > 12 || shared_spec.object != id) return call + ": answered " + std::to_string(id);
  } else {
    call = "parse_timezone(" + shown_text(s) + ")";
    const double before = tzone;
    const int changed = parse_timezone(text.get());
    if (!(std::fabs(tzone) <= 15 * centuries_per_hour)) return call + ": offset " + shown_number(tzone);
    if (deltat != 0 && deltat != 1e-300) return call + ": Delta T setting " + shown_number(deltat);
    if (changed != (tzone != before ? 1 : 0)) return call + ": answered " + std::to_string(changed);
    if (tname == nullptr || std::memchr(tname, 0, 256) == nullptr) return call + ": zone name not a text";
  }
  if (std::string fault = check_reference(); !fault.empty()) return call + ": afterwards " + fault;
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  skyvane::fuzz::start_host();
  return skyvane::fuzz::check(check_reference());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return skyvane::fuzz::check(run(data, size));
}
