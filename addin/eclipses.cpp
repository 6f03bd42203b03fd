// The eclipse worksheet functions: the next eclipse from a lunation, and the
// text of an eclipse type.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "addin/fp_status.hpp"
#include "addin/local_time.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "events/eclipse.hpp"
#include "numeric/constants.hpp"

namespace {

enum class Kinds { solar, lunar, both };

constexpr keyword<Kinds> kind_keys[] = {
    {"S", Kinds::solar},
    {"L", Kinds::lunar},
    {"M", Kinds::lunar},
};

struct Request {
  double lunation;
  Kinds kinds;
  bool operator==(const Request &) const = default;
};

struct Found {
  eclipse_rec rec;
  int64_t position;  // the lunation the next try of the search would use
  bool found;
};

call_cache<Request, Found> cache;

// The lunations whose eclipses the series still describe, both bounds
// included. Measured by sweeping every lunation outward from 0, both kinds, up
// to the first eclipse whose gamma leaves +-1.6 or whose u leaves +-0.05
// Earth radii (the terms in the eccentricity factor E run away beyond):
// lunar -1,338,706 and 820,977, solar -1,345,849 and 925,615.
constexpr double first_lunation = -1338000;
constexpr double last_lunation = 820000;

// Solar and lunar eclipses each recur within six lunations; a search that
// finds none in this many tries (far outside the theory's range) gives up.
constexpr int max_tries = 24;

// The first eclipse of the selected kinds from lunation floor(L): one kind
// tries lunations p, p + 1, ...; both kinds try solar and lunar of each
// lunation in turn, starting with the lunar one of floor(L) when L has a
// fraction.
Found search(double lunation, Kinds kinds) {
  Found f{};
  f.position = static_cast<int64_t>(std::floor(lunation));
  const bool both = kinds == Kinds::both;
  if (both) f.rec.kind = lunation == std::floor(lunation) ? 1 : 0;  // flipped before the first try
  else f.rec.kind = kinds == Kinds::lunar ? 1 : 0;
  const int tries = both ? 2 * max_tries : max_tries;
  for (int i = 0; i < tries && f.position <= last_lunation; ++i) {
    if (both) f.rec.kind ^= 1;
    eclipse(static_cast<int>(f.position), &f.rec);
    f.position += both ? f.rec.kind : 1;
    if (f.rec.type != 0) {
      f.found = true;
      break;
    }
  }
  return f;
}

enum class Pick { type, time, magnitude, gamma, u, lunation, penumbral, partial, total };

constexpr keyword<Pick> picks[] = {
    {"TY", Pick::type},      {"TI", Pick::time},      {"ZE", Pick::time},      {"MA", Pick::magnitude},
    {"GR", Pick::magnitude}, {"GA", Pick::gamma},     {"G", Pick::gamma},      {"U", Pick::u},
    {"LU", Pick::lunation},  {"PE", Pick::penumbral}, {"HA", Pick::penumbral}, {"PA", Pick::partial},
    {"TO", Pick::total},
};

constexpr double days_per_cen = 36525;

double select(const Found &f, Kinds kinds, const char *subfunction) {
  const Pick *p = match_word(subfunction, picks);
  if (p == nullptr || !f.found) return _qnan;
  const eclipse_rec &e = f.rec;
  const bool lunar = e.kind == 1;
  switch (*p) {
    case Pick::type: return lunar ? -e.type : e.type;
    case Pick::time: {
      const double serial = local_serial(e.max_time, local_offset(e.max_time));
      return serial_in_range(serial) ? serial : _qnan;
    }
    case Pick::magnitude: return e.mag >= 0 ? e.mag : e.pen_mag;
    case Pick::gamma: return e.gamma;
    case Pick::u: return e.u;
    case Pick::lunation: return static_cast<double>(f.position) + (kinds == Kinds::both && !lunar ? 0.5 : 0.0);
    case Pick::penumbral: return lunar ? e.pen_semi * days_per_cen : 0;
    case Pick::partial: return e.type > 1 ? e.par_semi * days_per_cen : 0;
    case Pick::total: return e.type > 2 ? e.tot_semi * days_per_cen : 0;
  }
  return _qnan;
}

// Eclipse type texts: the types 1 to 5, the non-central mark (0) and the
// solar (6) and lunar (7) suffixes.
constexpr const char *english_types[8] = {" (nc)",   "Penumbral",     "Partial",        "Total",
                                          "Annular", "Annular-total", " solar eclipse", " lunar eclipse"};
constexpr const char *german_types[8] = {
    " (nz)",          "Halbschatten",         "Partielle",         "Totale",
    "Ringf\xF6rmige", "Ringf\xF6rmig-totale", " Sonnenfinsternis", " Mondfinsternis"};

// Appends text to the terminated text in a host buffer, within its 255 characters.
void append(char *buffer, const char *text) {
  const std::size_t used = std::strlen(buffer);
  std::strncat(buffer, text, host_text_size - 1 - used);
}

}  // namespace

extern "C" {

// A characteristic of the first solar ("S..."), lunar ("L...", "M...") or
// either ("all", any other text) eclipse from a lunation (0: new moon of 2000
// January 6; a fraction of the lunation starts a search of both kinds with
// the lunar eclipse of its whole part): type ("TY", negative for a lunar
// eclipse), local time of greatest eclipse ("TI"/"ZE", host serial day
// number), magnitude ("MA"/"GR"), gamma ("GA"/"G"), u ("U"), the lunation
// argument that continues the search ("LU"), semidurations in days of the
// penumbral ("PE"/"HA"), partial ("PA") and total ("TO") phases.
//   A lunation outside -1,338,000 to 820,000 (or not a number), and a search
//   that finds no eclipse within 24 lunations or before the last of them,
//   give NaN.
//   Accuracy: Meeus' eclipse series; vs his examples 54.a and 54.b: 1 minute.
// Source: J. Meeus, Astronomical Algorithms, 2nd ed., chapter 54.
SKYVANE_HOST void EP_eclipse(double *result, const double *lunation, const char *kind, const char *subfunction,
                             const char *zone) {
  begin_worksheet_call();
  const Kinds *k = match_letter(kind, kind_keys);
  const Kinds kinds = k != nullptr ? *k : Kinds::both;
  const call_zone z(zone);
  const double l = *lunation;
  if (!std::isgreaterequal(std::floor(l), first_lunation) || !std::islessequal(std::floor(l), last_lunation) ||
      z.refused()) {
    *result = _qnan;
    return;
  }
  const Request r{l, kinds};
  if (const Found *cached = cache.find(r)) {
    *result = number_or_failure(select(*cached, kinds, subfunction));
    return;
  }
  const Found fresh = search(l, kinds);
  cache.store(r, fresh);
  *result = number_or_failure(select(fresh, kinds, subfunction));
}

// The text of an eclipse type as EP_eclipse answers it: the type name from
// the whole part of |value| modulo 8, " solar eclipse" for value >= 0 or
// " lunar eclipse" below 0, then " (nc)" for a non-central type (above 7); in
// German while the language is 1031. Not-a-number and infinities give
// "Err:502".
SKYVANE_HOST void EP_ecltype(char *result, const double *value) {
  begin_worksheet_call();
  const double v = *value;
  if (!std::isfinite(v)) {
    host_copy(result, failure_text);
    return;
  }
  const double n = std::trunc(std::fabs(v));
  const auto index = static_cast<int>(std::fmod(n, 8));
  const char *const *texts = language == german_language ? german_types : english_types;
  host_copy(result, texts[index]);
  append(result, texts[v >= 0 ? 6 : 7]);
  if (n > 7) append(result, texts[0]);
}

}  // extern "C"
