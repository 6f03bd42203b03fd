#include "timecal/tscan.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numeric/angles.hpp"
#include "numeric/constants.hpp"
#include "timecal/calendar.hpp"
#include "timecal/month_names.hpp"
#include "timecal/number_text.hpp"
#include "timecal/system_time.hpp"
#include "timecal/timescales.hpp"

namespace {

// Besselian epochs: B = 1900 + (JD - 2415020.31352) / 365.242198781 (Lieske
// 1979, A&A 73, 282), so J2000.0 (JD 2451545.0) is B2000.00127751, and one
// Besselian year is 0.009999786414261984 Julian centuries (365.24219878092
// days / 36525, within 1e-10 day of Lieske's 365.242198781).
constexpr double besselian_epoch_j2000 = 2000.00127751;
constexpr double cy_per_besselian_year = 0.009999786414261984;

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_alpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool same_letter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

const char *skip_space(const char *s) {
  while (is_c_space(*s)) ++s;
  return s;
}

// Reads text from the scan position, one step per number.
class Reader {
 public:
  explicit Reader(const char *s) : pos_(s) {}

  const char *pos() const { return pos_; }
  void advance(int n) { pos_ += n; }
  void skip_space() { pos_ = ::skip_space(pos_); }

  // The number at the position (read_number: white space, sign, '.' or ','
  // as the decimal separator, exponent); 0 when none stands there, consuming
  // nothing. A number that is not finite makes the whole scan fail.
  long double number() {
    const char *end = nullptr;
    const double v = read_number(pos_, &end);
    if (end == pos_) return 0.0L;
    pos_ = end;
    if (!std::isfinite(v)) failed_ = true;
    return v;
  }

  bool failed() const { return failed_; }

  // True when the text at the position starts with prefix, ignoring case.
  // Reads no further than the first mismatch, so never past the terminator.
  bool starts_with(const char *prefix) const {
    for (int i = 0; prefix[i] != '\0'; ++i)
      if (!same_letter(pos_[i], prefix[i])) return false;
    return true;
  }

 private:
  const char *pos_;
  bool failed_ = false;
};

// Month 1..12 of the three-letter German or English abbreviation at the
// reader's position (consuming it), or nothing.
std::optional<int32_t> month_name(Reader &r) {
  for (int m = 0; m < 12; ++m) {
    if (r.starts_with(mname[m]) || r.starts_with(m2name[m])) {
      r.advance(3);
      return m + 1;
    }
  }
  return std::nullopt;
}

// How a calendar date scan ended.
struct CalendarScan {
  std::optional<long double> t;  // the time, when the text is a date
  const char *unknown_word;      // a month word that is no abbreviation, or null
};

// A calendar date "year month day [hours[:minutes[:seconds]]]", dynamical
// time. The year and month are truncated toward zero; a year beyond the
// calendar's limit, a month outside 1..12 or a number that is not finite make
// it no date.
CalendarScan calendar_date(Reader &r) {
  const long double year = std::trunc(r.number());
  if (r.failed() || !(std::fabs(year) <= skyvane::max_year)) return {std::nullopt, nullptr};
  date_rec d{static_cast<int32_t>(year), 0, 0.0};
  r.skip_space();
  if (is_alpha(*r.pos())) {
    const std::optional<int32_t> m = month_name(r);
    if (!m) return {std::nullopt, r.pos()};
    d.month = *m;
  } else {
    const long double month = std::trunc(r.number());
    if (r.failed() || month < 1 || month > 12) return {std::nullopt, nullptr};
    d.month = static_cast<int32_t>(month);
  }
  // Each number is checked before it enters the arithmetic, so no infinity
  // raises an exception flag.
  const long double day = r.number();
  long double hours = r.number();
  if (r.failed()) return {std::nullopt, nullptr};
  if (*r.pos() == ':') {
    r.advance(1);
    const long double minutes = r.number();
    if (r.failed()) return {std::nullopt, nullptr};
    hours += minutes * skyvane::hours_per_minute;
    if (*r.pos() == ':') {
      r.advance(1);
      const long double seconds = r.number();
      if (r.failed()) return {std::nullopt, nullptr};
      hours += seconds * skyvane::hours_per_second;
    }
  } else {
    hours = deg2(static_cast<double>(hours));
  }
  const long double day_total = day + hours * skyvane::days_per_hour;
  if (std::fabs(day_total) > std::numeric_limits<double>::max()) return {std::nullopt, nullptr};
  d.day = static_cast<double>(day_total);
  return {(jd(&d) - jd2000) * cenday, nullptr};
}

// One of the prefixed forms (A, B, JD, J, MJD, TDB, T with their numbers).
// Nothing for a text that starts with none of them.
std::optional<long double> prefixed_time(Reader &r) {
  if (r.starts_with("A")) {
    r.advance(1);
    return getut();
  }
  if (r.starts_with("B")) {
    r.advance(1);
    return (r.number() - besselian_epoch_j2000) * cy_per_besselian_year;
  }
  if (r.starts_with("JD")) {
    r.advance(2);
    return (r.number() - jd2000) * cenday;
  }
  if (r.starts_with("J")) {
    r.advance(1);
    return (r.number() - 2000.0L) * 0.01;
  }
  if (r.starts_with("MJD")) {
    r.advance(3);
    return (r.number() - 51544.5) * cenday;
  }
  if (r.starts_with("TDB")) {
    r.advance(3);
    const long double centuries = r.number();
    if (r.failed()) return std::nullopt;
    return tdb(static_cast<double>(centuries));
  }
  if (r.starts_with("T")) {
    r.advance(1);
    return r.number();
  }
  return std::nullopt;
}

}  // namespace

extern "C" {

const char *_tscan(double *t, const char *s) {
  s = skip_space(s);
  Reader r(s);
  std::optional<long double> result;
  if (is_digit(*s) || *s == '-') {
    const CalendarScan scan = calendar_date(r);
    // A month word that is no abbreviation leaves the rest at that word.
    if (scan.unknown_word != nullptr) return scan.unknown_word;
    result = scan.t;
  } else {
    result = prefixed_time(r);
  }
  if (!result || r.failed() || !std::isfinite(*result)) return s;
  *t = static_cast<double>(*result);
  return skip_space(r.pos());
}
}
