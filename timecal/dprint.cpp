#include "timecal/dprint.hpp"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "numeric/angles.hpp"
#include "numeric/constants.hpp"
#include "numeric/float_to_int.hpp"
#include "timecal/calendar.hpp"
#include "timecal/month_names.hpp"
#include "timecal/unit_chars.hpp"

namespace {

constexpr int kPoolSize = 16;
constexpr int kBufferSize = 64;

char pool[kPoolSize][kBufferSize];
int pool_index = 0;

// The built-in unit texts: hours only marked (the minutes' and the seconds'
// marks are zero, so the text ends after the minutes), and all three marked.
constexpr char kHourUnit[4] = {'\xA4', '\0', '\0', '\0'};
constexpr char kAllUnits[4] = {'\xA4', '\xA5', '\xA6', '\0'};

enum Flag : int {
  kUseUnits = 0x8,
  kJulianDay = 0x10,
  kDay = 0x20,
  kYear = 0x40,
  kMonth = 0x80,
  kMonthName = 0x100,
  kDayDecimals = 0x200,
  kDayAfter = 0x400,
  kYearAfter = 0x800,
  kHms = 0x1000,
  kHours = 0x2000,
  kMinutes = 0x4000,
  kSeconds = 0x8000,
};

// Appends fields to one pool buffer. A field that would not fit whole (with
// the terminating zero) is left out, and so is every field after it: the
// text ends at the last field that fits.
class FieldWriter {
 public:
  explicit FieldWriter(char *buffer) : buffer_(buffer) { buffer_[0] = '\0'; }

  [[gnu::format(printf, 2, 3)]] void field(const char *format, ...) {
    if (full_) return;
    char text[kBufferSize];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0 || n >= kBufferSize - used_) {
      full_ = true;
      return;
    }
    // n counts a zero unit character too: the text then ends there.
    std::memcpy(buffer_ + used_, text, static_cast<std::size_t>(n) + 1);
    used_ += n;
  }

 private:
  char *buffer_;
  int used_ = 0;
  bool full_ = false;
};

// Rounds the time to the last field shown when the seconds are not shown;
// the date stays, so the hours may read 24. The hours are rounded from the
// minutes and seconds together, so 12:29:45 stays 12.
void round_to_last_field(int flags, long &hours, long &minutes, long seconds) {
  if (flags > 0x7FFF || (flags & kHms)) return;
  if (flags <= 0x3FFF) {
    if (minutes * 60 + seconds >= 1800) hours += 1;
  } else if (seconds >= 30 && ++minutes == 60) {
    minutes = 0;
    hours += 1;
  }
}

}  // namespace

extern "C" {

const char *dprint_unit = nullptr;

char *dprint(double t, int flags) {
  pool_index = (pool_index + 1) % kPoolSize;
  char *buffer = pool[pool_index];
  const int n = flags & 7;

  const double x = (flags & kJulianDay) ? t : static_cast<double>(t * 36525.0L + jd2000);
  date_rec date;
  caldate(x, &date);
  const long double day = date.day;
  const long double whole_day = std::trunc(day);
  // Converted before dmss, whose status test then reports a day that caldate
  // could not give.
  const int32_t whole = skyvane::trunc_to_int(whole_day);
  int part[4];
  dmss(static_cast<double>((day - whole_day) * 24.0L), n, part);
  long hours = part[0], minutes = part[1];
  const long seconds = part[2], fraction = part[3];

  if (dprint_unit == nullptr || !(flags & kUseUnits))
    dprint_unit = (flags & (kHours | kMinutes | kSeconds)) == (kHours | kMinutes) ? kHourUnit : kAllUnits;
  const auto unit = skyvane::unit_chars(dprint_unit);

  round_to_last_field(flags, hours, minutes, seconds);

  const int32_t month = date.month;
  FieldWriter out(buffer);
  if (flags & kDay) out.field("%2d", whole);
  if (flags & kYear) out.field("%4ld", static_cast<long>(date.year));
  if (flags & kMonth) out.field("%3d", month);
  if (flags & kMonthName) out.field("%4s", month >= 1 && month <= 12 ? mname[month - 1] : "");
  if (flags & kDayDecimals) {
    // The digits of "%.*f" with a decimal point whatever the process's locale.
    char digits[32];
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits - 1, static_cast<double>(day), std::chars_format::fixed, n);
    *r.ptr = '\0';
    out.field("%*s", n + 4, digits);
  }
  if (flags & kDayAfter) out.field("%3d", whole);
  if (flags & kYearAfter) out.field("%5ld", static_cast<long>(date.year));
  if (flags & kHms) {
    out.field("%3ld.%02ld%02ld", hours, minutes, seconds);
    if (n > 0) out.field("%0*ld", n, fraction);
  }
  if (flags & kHours) out.field("%3ld%c", hours, unit[0]);
  if (flags & kMinutes) out.field("%02ld%c", minutes, unit[1]);
  if (flags & kSeconds) {
    out.field("%02ld%c", seconds, unit[2]);
    if (n > 0) out.field("%0*ld", n, fraction);
  }
  return buffer;
}
}
