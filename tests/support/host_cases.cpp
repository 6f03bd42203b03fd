/*
 * Builds a fixed list of calls to the EP_ functions, runs it on a test_host and compares two such
 * recordings. record_host_cases first records the function catalogue in German and English and
 * then the result of each case; write_results and read_results carry a recording through a
 * tab-separated text file, and compare_results returns one message per disagreement. The key, made
 * of the case's index and its call, joins the two recordings. Each case also carries the kind of
 * agreement it must reach, since some positions and zone names may differ between builds.
 */
#include "support/host_cases.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <map>
#include <ostream>

namespace skyvane::test {

namespace {

// Serial days are JD - 2415018.5: 2451545.0 gives 36526.5 and 2460000.5 gives 44982.
constexpr double j2000 = 36526.5;     // serial day of 2000-01-01 12h
constexpr double jd_2023 = 44982.0;   // JD 2460000.5, 2023-02-25 0h
constexpr double jd_1992 = 33916.0;   // JD 2448934.5, 1992-11-10 0h
constexpr double berlin_lon = -13.4;  // degrees, positive west
constexpr double berlin_lat = 52.5;
constexpr double sydney_lon = -151.2;
constexpr double sydney_lat = -33.9;

// std::to_chars writes the shortest decimal that reads back as the same double, independent of the
// locale. It adds no terminator, so the end comes from r.ptr.
std::string number_text(double x) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

// Leaves printable ASCII as it is and writes other bytes, and the backslash, as \xNN. A tab
// becomes \x09, so tabs and line ends inside a text cannot be mistaken for the separators of the
// record file.
std::string escaped(const std::string &s) {
  std::string out;
  // Unsigned, because a signed char from 0x80 up would be negative, pass the test c < 0x20 and
  // print as more than two digits.
  for (const unsigned char c : s) {
    if (c < 0x20 || c > 0x7E || c == '\\') {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The inverse of escaped. Since escaped also encodes the backslash, as \x5C, a literal \x in the
// original text survives the round trip.
std::string unescaped(const std::string &s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Needs both digits to be present; a shorter tail such as \x4 is copied literally.
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
      // Three here and one from the loop step over the four characters of the escape.
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Gives keys such as 15 EP_easter(2000). The index keeps repeated calls apart, but it also means
// that inserting a case changes the keys of all later ones and a stored record no longer matches.
std::string case_key(std::size_t index, const host_case &c) {
  std::string key = std::to_string(index) + " " + c.function + "(";
  for (std::size_t k = 0; k < c.args.size(); ++k) {
    if (k) key += ", ";
    key += c.args[k].is_text() ? "\"" + c.args[k].text() + "\"" : number_text(c.args[k].number());
  }
  return key + ")";
}

host_result text_result(std::string key, std::string text, agreement agree = agreement::exact) {
  host_result r;
  r.key = std::move(key);
  r.is_text = true;
  r.text = std::move(text);
  r.agree = agree;
  return r;
}

// A result as a message shows it: a text quoted, a number in decimal.
std::string shown(const host_result &r) {
  if (!r.is_text) return number_text(r.number);
  std::string s = "\"";
  s += escaped(r.text);
  s += '"';
  return s;
}

// The bit pattern as 16 hex digits, so 1.0 becomes 3FF0000000000000. memcpy reads the
// representation without breaking the aliasing rules.
std::string bits_text(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llX", static_cast<unsigned long long>(bits));
  return hex;
}

// Keeps the bits in text beside the number: exact agreement compares the text, and a record file
// restores the number from it.
host_result number_result(std::string key, double x, agreement agree) {
  host_result r;
  r.key = std::move(key);
  r.number = x;
  r.text = bits_text(x);
  r.agree = agree;
  return r;
}

// Starts the host in the given language, then records each function's names, types and parameters.
// The tag in the key separates the languages, which would otherwise produce the same keys.
void record_catalogue(test_host &host, std::uint16_t language, const char *tag, std::vector<host_result> &out) {
  const std::uint16_t n = host.start(language);
  const std::string base = std::string("catalogue ") + tag + " ";
  out.push_back(text_result(base + "count", std::to_string(n)));
  for (const function_entry &f : host.functions()) {
    const std::string fb = base + std::to_string(f.number) + " ";
    out.push_back(text_result(fb + "export", f.export_name));
    out.push_back(text_result(fb + "display", f.display_name));
    out.push_back(text_result(fb + "count", std::to_string(f.count)));
    // The whole type list: codes past the count must stay the host's pre-fill.
    std::string types;
    for (const std::int32_t t : f.types) types += std::to_string(t) + " ";
    out.push_back(text_result(fb + "types", types));
    for (std::size_t k = 0; k < f.params.size(); ++k) {
      out.push_back(text_result(fb + "parameter " + std::to_string(k) + " name", f.params[k].first));
      out.push_back(text_result(fb + "parameter " + std::to_string(k) + " description", f.params[k].second));
    }
  }
}

// EP_position of a planet or Pluto from a centre whose light time the two
// builds treat differently.
agreement position_agreement(const std::string &object, const std::string &subfunction, const std::string &centre) {
  // Defined by exclusion, so Pluto and any unknown name count as planets too.
  const bool planet =
      object != "Sun" && object != "Moon" && object != "Earth" && object != "EMB" && object != "Barycentre";
  const bool retarded = centre == "G" || centre == "T" || centre == "B";
  if (!planet || !retarded) return agreement::exact;
  // Selects the tolerance by the kind of value returned. Mars with L from centre G gets the angle
  // tolerance, with G the distance tolerance and with X the coordinate tolerance, while L from
  // centre H stays exact.
  if (subfunction == "L" || subfunction == "B") return agreement::light_time_angle;
  if (subfunction == "G") return agreement::light_time_distance;
  return agreement::light_time_coordinate;
}

std::vector<host_case> make_cases() {
  std::vector<host_case> v;
  // Agreement is exact unless a case asks for something else.
  auto add = [&v](const char *function, std::vector<cell> args, agreement agree = agreement::exact) {
    v.push_back({function, std::move(args), agree});
  };

  // Dates, times and angles.
  for (const char *text :
       {"2000 Jan 1 12:00", "1957 Oct 4.81", "JD2451545", "J2000 ", "B1950", "MJD 51544.5", "TDB 2000 1 1.5",
        "1582 10 4 23:59", "1582 10 15", "-4712 1 1.5", "2024 Mrz 3 7:30:15", "31.12.1999", "36526.5", "no date", ""})
    add("EP_date2", {text});
  // In 1818 and 2285 Easter falls on 22 March, its earliest date. 1582 and 1583 lie on either side
  // of the first full Gregorian year, and the last three values are far outside ordinary use.
  for (double year : {2000.0, 2024.0, 1818.0, 2285.0, 1583.0, 1582.0, 214748.0, 0.0, -5.0}) add("EP_easter", {year});
  for (const auto &[x, digits, units] :
       {std::tuple{12.5083, 2.0, ""}, std::tuple{-23.5, 1.0, "dms"}, std::tuple{359.9999999, 0.0, "dms"},
        std::tuple{1e20, 3.0, ""}, std::tuple{std::nan(""), 0.0, "dms"}})
    add("EP_dms", {x, digits, units});
  for (const auto &[x, digits, units] :
       {std::tuple{12.5083, 2.0, ""}, std::tuple{-0.25, 3.0, "HMS"}, std::tuple{23.99999999, 1.0, ""}})
    add("EP_hms", {x, digits, units});
  for (const char *format : {"DMYHMS", "YMD", "DYM$", "M$DY", "MD2", "HMS2", "D#", "S#3", "YMDHMS1Z", ""})
    add("EP_datime", {j2000 + 0.123456789, format});
  add("EP_datime", {-1e9, "YMD"});

  // Zone texts; the system zone's names are each build's own.
  for (const char *zone : {"U", "T", "-2 MESZ", "5.5 IST", "13 X", "0 name longer than eight", "N"})
    add("EP_timezone", {zone});
  // The result for these two is a zone name that may differ between builds, so its text is not
  // compared.
  add("EP_timezone", {"S"}, agreement::zone_name);
  add("EP_timezone", {"A"}, agreement::zone_name);

  // Positions: every object, several centres, planes, kinds and equinoxes.
  const char *objects[] = {"Sun",    "Moon",   "Mercury", "Venus", "Earth", "Mars",      "Jupiter",
                           "Saturn", "Uranus", "Neptune", "Pluto", "EMB",   "Barycentre"};
  for (const char *object : objects) {
    for (const char *sub : {"L", "B", "G", "R", "X"}) {
      add("EP_position", {jd_2023, object, sub, "G", "EQ", "A", "D", 0.0, 0.0}, position_agreement(object, sub, "G"));
    }
    add("EP_position", {jd_1992, object, "L", "H", "EK", "M", "J2000", 0.0, 0.0}, position_agreement(object, "L", "H"));
  }
  for (const char *object : {"Venus", "Mars", "Jupiter", "Pluto", "Moon", "Sun"}) {
    for (const char *sub : {"L", "B", "Z"})
      add("EP_position", {jd_1992 + 0.3, object, sub, "T", "HO", "A", "D", berlin_lon, berlin_lat},
          position_agreement(object, sub, "T"));
    add("EP_position", {j2000, object, "Y", "B", "EQ", "M", "B1950", 0.0, 0.0}, position_agreement(object, "Y", "B"));
    add("EP_position", {jd_2023, object, "L", "G", "EK", "T", "J2050", 0.0, 0.0}, position_agreement(object, "L", "G"));
  }
  // An unknown object. It is added without position_agreement, which would class it as a planet
  // and allow a light-time tolerance; whatever the host returns here must match exactly.
  add("EP_position", {jd_2023, "Vulcan", "L", "G", "EQ", "A", "D", 0.0, 0.0});

  // Rise, transit, set and twilight (truncated theories: one light-time step in both builds).
  for (const char *object : {"Sun", "Moon", "Venus", "Jupiter"})
    for (const char *sub : {"RI", "TR", "SE", "CU"})
      add("EP_visible", {jd_2023, object, sub, "A", berlin_lon, berlin_lat});
  for (const char *sub : {"CB", "CE", "NB", "NE"})
    add("EP_visible", {jd_2023, "Sun", sub, "U", sydney_lon, sydney_lat});
  // 25 June at 80 degrees north, when the Sun stays above the horizon all day and there is no rise
  // to find.
  add("EP_visible", {jd_2023 + 120, "Sun", "RI", "U", 0.0, 80.0});

  // Physical ephemerides, rotation and Besselian day numbers.
  for (const char *object : {"Sun", "Moon", "Mercury", "Mars", "Jupiter", "Saturn"})
    for (const char *sub : {"DE", "EL", "MA", "LT", "PH", "I", "PA", "PO", "PR", "RA"})
      add("EP_physical", {jd_2023, object, sub});
  for (const auto &[object, sub] :
       {std::pair{"Sun", "L"}, std::pair{"Sun", "B"}, std::pair{"Moon", "L"}, std::pair{"Moon", "B"},
        std::pair{"Moon", "CO"}, std::pair{"Mars", "L"}, std::pair{"Mars", "PO"}, std::pair{"Mars", "TE"},
        std::pair{"Jupiter", "L1"}, std::pair{"Jupiter", "L2"}, std::pair{"Saturn", "BE"}})
    for (const char *centre : {"G", "T"}) add("EP_rotation", {jd_2023, object, centre, sub, berlin_lon, berlin_lat});
  for (const char *sub : {"A", "B", "C", "D", "E", "M", "O", "T", "X", "Y"}) add("EP_besseldn", {jd_2023, sub});

  // Lunar phenomena, eclipses and seasons, in universal and in the system's zone.
  for (double serial : {j2000, jd_2023, -1e5}) {
    add("EP_lunation", {serial});
    add("EP_apside", {serial});
    add("EP_node", {serial});
    add("EP_tropic", {serial});
  }
  // Only zone names are exempt from comparison. Times in zone A are compared exactly, so both
  // recordings must be made under the same system time zone.
  for (const char *zone : {"U", "A"}) {
    for (const char *sub : {"NE", "FI", "FU", "LA"}) add("EP_moonphase", {285.0, sub, zone});
    for (const char *sub : {"PE", "PT", "AP", "AT"}) add("EP_moonapside", {310.0, sub, zone});
    for (const char *sub : {"AS", "DE"}) add("EP_moonnode", {-12.0, sub, zone});
    for (const char *sub : {"NO", "NT", "SO", "ST"}) add("EP_moonmaxdecl", {-150.0, sub, zone});
    for (const char *sub : {"SP", "SU", "AU", "WI"}) add("EP_season", {2027.0, sub, zone});
  }
  for (double lunation : {298.5, 299.0, 294.0, 293.5})
    for (const char *sub : {"TY", "TI", "MA", "G", "U", "PE", "PA", "TO"}) add("EP_eclipse", {lunation, sub, "", "A"});
  add("EP_eclipse", {299.0, "TI", "L", "U"});
  for (double type : {0.0, 1.0, 2.0, 3.0, 5.0, 9.0, 17.0, 33.0}) add("EP_ecltype", {type});
  return v;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference and
// every recording uses the same order and indices.
const std::vector<host_case> &host_cases() {
  static const std::vector<host_case> cases = make_cases();
  return cases;
}

// The catalogue runs come first because they start the host. The English one is last, so the cases
// run on a host started in English.
std::vector<host_result> record_host_cases(test_host &host) {
  std::vector<host_result> out;
  record_catalogue(host, host_german, "de", out);
  record_catalogue(host, host_english, "en", out);
  const std::vector<host_case> &cases = host_cases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const host_case &c = cases[i];
    const function_entry *f = host.find(c.function);
    const std::string key = case_key(i, c);
    // types[0] is the type of the return value and decides which call is made. A name that the
    // host does not find takes the number branch.
    if (f != nullptr && f->types[0] == type_text)
      out.push_back(text_result(key, host.text(c.function, c.args), c.agree));
    else out.push_back(number_result(key, host.number(c.function, c.args), c.agree));
  }
  return out;
}

// One line per result: the escaped key, T or N, and the value. A number is written as its bits
// followed by its decimal form, which is there for the reader of the file and is ignored by
// read_results.
void write_results(std::ostream &out, const std::vector<host_result> &results) {
  for (const host_result &r : results) {
    out << escaped(r.key) << '\t' << (r.is_text ? 'T' : 'N') << '\t';
    if (r.is_text) out << escaped(r.text);
    else out << r.text << '\t' << number_text(r.number);
    out << '\n';
  }
}

// Restores key, kind and value. The agreement is not in the file, so results read back keep the
// default of host_result.
std::vector<host_result> read_results(std::istream &in) {
  std::vector<host_result> results;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t a = line.find('\t');
    // Skips lines too short to hold a value field. An empty text still passes: its line ends with
    // the second tab at a + 2, and substr(a + 3) then gives an empty string.
    if (a == std::string::npos || a + 2 >= line.size()) continue;
    host_result r;
    r.key = unescaped(line.substr(0, a));
    r.is_text = line[a + 1] == 'T';
    std::string value = line.substr(a + 3);
    if (r.is_text) {
      r.text = unescaped(value);
    } else {
      r.text = value.substr(0, value.find('\t'));
      // The digits are the bit pattern, not a numeric value, so they are read as an integer and
      // copied into the double. Text that is not hexadecimal makes std::stoull throw.
      const std::uint64_t bits = std::stoull(r.text, nullptr, 16);
      std::memcpy(&r.number, &bits, sizeof bits);
    }
    results.push_back(std::move(r));
  }
  return results;
}

// An empty return value means agreement. The kind of agreement is taken from got, so got should be
// the fresh recording and expected the one read from a file.
std::vector<std::string> compare_results(const std::vector<host_result> &expected,
                                         const std::vector<host_result> &got) {
  std::vector<std::string> messages;
  std::map<std::string, const host_result *> linux_results;
  // Stores pointers into expected rather than copies; if a key occurs twice, the last result
  // counts.
  for (const host_result &r : expected) linux_results[r.key] = &r;
  // The loop below walks only got, so a result missing from it shows up through this message and
  // is not named.
  if (expected.size() != got.size())
    messages.push_back("the records differ in length: " + std::to_string(expected.size()) + " expected, " +
                       std::to_string(got.size()) + " recorded");
  for (const host_result &r : got) {
    const auto it = linux_results.find(r.key);
    if (it == linux_results.end()) {
      messages.push_back(r.key + ": not in the expected record");
      continue;
    }
    const host_result &e = *it->second;
    if (r.agree == agreement::zone_name) continue;
    const std::string what = r.key + ": expected " + shown(e) + ", got " + shown(r);
    if (e.is_text != r.is_text) {
      messages.push_back(what + " (kind)");
      continue;
    }
    if (r.is_text) {
      if (e.text != r.text) messages.push_back(what);
      continue;
    }
    // Two NaNs agree whatever their bits, which has to be settled before the exact comparison. A
    // single NaN fails: its bits differ, and a NaN difference satisfies no tolerance.
    if (std::isnan(e.number) && std::isnan(r.number)) continue;
    const double diff = std::fabs(e.number - r.number);
    bool ok = false;
    switch (r.agree) {
      // Compares bits, so 0.0 and -0.0 disagree although their difference is zero.
      case agreement::exact: ok = e.text == r.text; break;
      case agreement::light_time_angle: ok = diff <= light_time_angle_tolerance; break;
      case agreement::light_time_coordinate: ok = diff <= light_time_coordinate_tolerance; break;
      // Relative to the expected distance, unlike the two absolute tolerances above; an expected 0
      // accepts only 0.
      case agreement::light_time_distance: ok = diff <= light_time_distance_tolerance * std::fabs(e.number); break;
      case agreement::zone_name: ok = true; break;
    }
    if (!ok) messages.push_back(what + " (difference " + number_text(e.number - r.number) + ")");
  }
  return messages;
}

}  // namespace skyvane::test
