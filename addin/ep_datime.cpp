#include "addin/failure.hpp"
#include "addin/fp_status.hpp"
#include "addin/host_interface.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "timecal/dprint.hpp"

namespace {

// A colon after the hours and the minutes, a blank after the seconds; a
// comma after the seconds when their decimals follow.
constexpr char time_units[] = ":: ";
constexpr char decimal_units[] = "::,";

// A format read: dprint's flag word, and whether the seconds have decimals.
struct date_format {
  int flags;
  bool second_decimals;
};

// Reads the format "[D][Y][M|M$][D|D#][Y][H][M][S|S#]" (T and J for D and Y).
// Letters count in either case; each step is optional and takes its letter
// only in this order; the first character that no remaining step accepts
// ends the format.
class format_scan {
 public:
  explicit format_scan(const char *format) : c_(format) {}

  date_format read() {
    int flags = 0x8;
    if (letter('D', 'T')) flags |= 0x20;
    if (letter('Y', 'J')) flags |= 0x40;
    if (letter('M')) {
      if (*c_ == '$') {
        ++c_;
        flags |= 0x100;
      } else {
        flags |= 0x80;
      }
    }
    if (letter('D', 'T')) {
      if (const int n = decimal(); n >= 0) return {flags | 0x200 | n, false};
      flags |= 0x400;
    }
    if (letter('Y', 'J')) flags |= 0x800;
    if (letter('H')) flags |= 0x2000;
    if (letter('M')) flags |= 0x4000;
    if (letter('S')) {
      flags |= 0x8000;
      if (const int n = decimal(); n >= 0) return {flags | n, true};
    }
    return {flags, false};
  }

 private:
  // Takes the current character when, with bit 5 cleared, it is one of the
  // letters; the terminator is none, so the scan never passes it.
  bool letter(char a, char b = 0) {
    const char c = static_cast<char>(*c_ & 0xDF);
    if (c == 0 || (c != a && c != b)) return false;
    ++c_;
    return true;
  }
  // Takes a digit 0..7 and gives its value, else -1.
  int decimal() {
    if (*c_ < '0' || *c_ > '7') return -1;
    return *c_++ - '0';
  }

  const char *c_;
};

}  // namespace

extern "C" {

SKYVANE_HOST void EP_datime(char *result, const double *serial, const char *format) {
  begin_worksheet_call();
  dprint_unit = time_units;
  if (!serial_in_range(*serial)) {
    host_copy(result, failure_text);
    return;
  }
  const date_format f = format_scan(format).read();
  if (f.second_decimals) dprint_unit = decimal_units;
  const double t = static_cast<double>(t_of_serial(static_cast<long double>(*serial)));
  host_copy(result, dprint(t, f.flags));
}
}
