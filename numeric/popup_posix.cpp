/*
 * Writes the message for a recorded math error straight to file descriptor 2, first a fixed-width
 * header with funno, then a text picked by errno.
 */
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "numeric/matherr.hpp"

namespace {

void write_stderr(const char *text, size_t n) {
  // The message is best effort: a failed write has nowhere to be reported.
  [[maybe_unused]] const ssize_t written = write(2, text, n);
}

}  // namespace

extern "C" void _popup(void) {
  // 14 characters and the terminator; the five blanks at indexes 7 to 11 take the digits.
  char header[15];
  std::memcpy(header, "\r\nZELIB     : ", sizeof header);
  // Read before the first write, which may itself change errno.
  const int err = errno;
  int value = funno;
  // Filled from the right with leading zeros: 1316 becomes 01316.
  for (int pos = 11; pos >= 7; --pos) {
    header[pos] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  write_stderr(header, 14);

  static constexpr char kInvalid[] = "Ein Argument ist ungueltig.\r\n\r\n";
  static constexpr char kRange[] = "Das Ergebnis ueberschreitet den darstellbaren Bereich.\r\n\r\n";
  static constexpr char kOther[] = "Ein Argument ueberschreitet den zulaessigen Bereich.\r\n\r\n";
  if (err == EDOM) write_stderr(kInvalid, sizeof kInvalid - 1);
  else if (err == ERANGE) write_stderr(kRange, sizeof kRange - 1);
  else write_stderr(kOther, sizeof kOther - 1);
}
