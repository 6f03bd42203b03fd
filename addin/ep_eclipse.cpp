// The eclipse worksheet functions: the next eclipse from a lunation, and the
// text of an eclipse type.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "addin/fp_status.hpp"
#include "addin/local_time.hpp"
#include "addin/machinery.hpp"
#include "addin/serial_day.hpp"
#include "addin/worksheet_functions.hpp"
#include "events/eclipse.hpp"
#include "numeric/constants.hpp"

namespace {

enum class eclipse_kinds { solar, lunar, both };

constexpr keyword<eclipse_kinds> kind_keywords[] = {
    {"S", eclipse_kinds::solar},
    {"L", eclipse_kinds::lunar},
    {"M", eclipse_kinds::lunar},
};

struct eclipse_key {
  double lunation;
  eclipse_kinds kinds;
  bool operator==(const eclipse_key &) const = default;
};

struct eclipse_search_rec {
  eclipse_rec rec;
  int64_t position;  // the lunation the next try of the search would use
  bool found;
};

call_cache<eclipse_key, eclipse_search_rec> cache;

// The lunations whose eclipses the series still describe. Measured by sweeping every lunation outward from 0, both
// kinds, up to the first eclipse whose gamma leaves +-1.6 or whose u leaves +-0.05 Earth radii (the terms in the
// eccentricity factor E run away beyond): lunar -1,338,706 and 820,977, solar -1,345,849 and 925,615.
constexpr closed_range lunations{-1338000, 820000};

// Solar and lunar eclipses each recur within six lunations; a search that
// finds none in this many tries (far outside the theory's range) gives up.
constexpr int max_tries = 24;

// The first eclipse of the selected kinds from lunation floor(L): one kind
// tries lunations p, p + 1, ...; both kinds try solar and lunar of each
// lunation in turn, starting with the lunar one of floor(L) when L has a
// fraction.
eclipse_search_rec search(double lunation, eclipse_kinds kinds) {
  eclipse_search_rec f{};
  f.position = static_cast<int64_t>(std::floor(lunation));
  const bool both = kinds == eclipse_kinds::both;
  if (both) f.rec.kind = lunation == std::floor(lunation) ? 1 : 0;  // flipped before the first try
  else f.rec.kind = kinds == eclipse_kinds::lunar ? 1 : 0;
  const int tries = both ? 2 * max_tries : max_tries;
  for (int i = 0; i < tries && f.position <= lunations.last; ++i) {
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

enum class quantity { type, time, magnitude, gamma, u, lunation, penumbral, partial, total };

constexpr keyword<quantity> quantities[] = {
    {"TY", quantity::type},      {"TI", quantity::time},      {"ZE", quantity::time},      {"MA", quantity::magnitude},
    {"GR", quantity::magnitude}, {"GA", quantity::gamma},     {"G", quantity::gamma},      {"U", quantity::u},
    {"LU", quantity::lunation},  {"PE", quantity::penumbral}, {"HA", quantity::penumbral}, {"PA", quantity::partial},
    {"TO", quantity::total},
};

double select(const eclipse_search_rec &f, eclipse_kinds kinds, const char *subfunction) {
  const quantity *p = match_word(subfunction, quantities);
  if (p == nullptr || !f.found) return _qnan;
  const eclipse_rec &e = f.rec;
  const bool lunar = e.kind == 1;
  switch (*p) {
    case quantity::type: return lunar ? -e.type : e.type;
    case quantity::time: return serial_or_failure(local_serial(e.max_time, local_offset(e.max_time)));
    case quantity::magnitude: return e.mag >= 0 ? e.mag : e.pen_mag;
    case quantity::gamma: return e.gamma;
    case quantity::u: return e.u;
    case quantity::lunation:
      return static_cast<double>(f.position) + (kinds == eclipse_kinds::both && !lunar ? 0.5 : 0.0);
    case quantity::penumbral: return lunar ? e.pen_semi * daycen : 0;
    case quantity::partial: return e.type > 1 ? e.par_semi * daycen : 0;
    case quantity::total: return e.type > 2 ? e.tot_semi * daycen : 0;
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

SKYVANE_HOST void EP_eclipse(double *result, const double *lunation, const char *kind, const char *subfunction,
                             const char *zone) {
  begin_worksheet_call();
  const eclipse_kinds *k = match_letter(kind, kind_keywords);
  const eclipse_kinds kinds = k != nullptr ? *k : eclipse_kinds::both;
  const call_zone z(zone);
  const double l = *lunation;
  if (!lunations.holds(std::floor(l)) || z.refused()) {
    *result = _qnan;
    return;
  }
  const eclipse_key key{l, kinds};
  *result = number_or_failure(select(cache.lookup(key, [&] { return search(l, kinds); }), kinds, subfunction));
}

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
