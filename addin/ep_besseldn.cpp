// EP_besseldn: Besselian day numbers, nutation and obliquity at a date read as
// dynamical time, on the full theories.
#include "addin/fp_status.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "numeric/constants.hpp"
#include "reduce/bdaynum.hpp"
#include "reduce/date_context.hpp"
#include "reduce/newdate.hpp"

namespace {

// Keeps every quantity of one date, so that asking for another subfunction at the same date needs
// no new computation.
struct besselian_rec {
  double day_numbers[7];   // A, B, C, D, E (radians), m/n, tan eps0
  double deps, dpsi, eps;  // radians
};

// The subfunction is left out on purpose of matching: it only selects from the record and does not
// affect the computation.
struct besselian_key {
  double t;
  bool operator==(const besselian_key &) const = default;
};

call_cache<besselian_key, besselian_rec> cache;

enum class quantity { a, b, c, d, e, m_n, obliquity, tan_eps0, dpsi, deps };
constexpr keyword<quantity> quantities[] = {
    {"A", quantity::a},        {"B", quantity::b},    {"C", quantity::c},         {"D", quantity::d},
    {"E", quantity::e},        {"M", quantity::m_n},  {"O", quantity::obliquity}, {"S", quantity::obliquity},
    {"T", quantity::tan_eps0}, {"X", quantity::dpsi}, {"Y", quantity::deps},
};

// newdate must run first: it brings the shared record fun to date t, and bdaynum is given no date
// of its own. The nutation values are copied out because fun is overwritten for other dates.
besselian_rec compute(double t) {
  newdate(t, fun);
  besselian_rec b;
  b.deps = fun->deps;
  b.dpsi = fun->dpsi;
  b.eps = fun->eps;
  bdaynum(b.day_numbers);
  return b;
}

// The record stays in radians and angles are converted only on the way out; m/n and tan eps0 are
// pure numbers and go out unscaled.
double select(const besselian_rec &b, const char *subfunction) {
  const quantity *q = match_letter(subfunction, quantities);
  if (q == nullptr) return _qnan;
  switch (*q) {
    case quantity::a: return b.day_numbers[0] * _degree;
    case quantity::b: return b.day_numbers[1] * _degree;
    case quantity::c: return b.day_numbers[2] * _degree;
    case quantity::d: return b.day_numbers[3] * _degree;
    case quantity::e: return b.day_numbers[4] * _degree;
    case quantity::m_n: return b.day_numbers[5];
    case quantity::tan_eps0: return b.day_numbers[6];
    case quantity::obliquity: return b.eps * _degree;
    case quantity::dpsi: return b.dpsi * _degree;
    case quantity::deps: return b.deps * _degree;
  }
  return _qnan;
}

}  // namespace

// The lookup comes before the subfunction is examined, so an unknown subfunction gives _qnan but
// still leaves the date's record in the cache.
extern "C" SKYVANE_HOST void EP_besseldn(double *result, const double *date, const char *subfunction) {
  begin_worksheet_call();
  const double t = t_of_serial(*date);
  const besselian_key key{t};
  *result = number_or_failure(select(cache.lookup(key, [&] { return compute(t); }), subfunction));
}
