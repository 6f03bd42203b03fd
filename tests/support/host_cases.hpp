// Host-level cases shared by the Linux and the Windows builds.
//
// Both builds run the same sequence through the test host: the catalogue in
// German and in English, then every case of the table in order (so caches
// and zone settings evolve alike), and record one result per line. The
// Windows test program compares its record with the Linux build's: texts and
// catalogue answers byte for byte, numbers by the agreement of their case.
//
// Run both with the same TZ (a zone with daylight saving is best) and a
// numeric locale whose decimal separator is the point.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "support/test_host.hpp"

namespace skyvane::test {

// How closely a result of the Windows build must follow the Linux build's.
enum class agreement {
  exact,  // the same bits (NaN: any NaN) or the same bytes
  // Planets and Pluto seen from the Earth or the barycentre at full
  // precision: the Linux build repeats the light-time correction until it
  // settles to one light millisecond, the Windows build makes one step.
  // Angles in degrees: the second step moves the body by its velocity times
  // the change of light time (below 0.012" for Mercury, the worst case).
  light_time_angle,
  // Rectangular coordinates in AU: the same shift, at most about 5 km.
  light_time_coordinate,
  // The geocentric distance: the Windows build returns the distance before
  // the correction, the Linux build the settled one; they differ by the
  // change of distance over the light time (up to about 0.003 AU for
  // Neptune, a relative 1e-4).
  light_time_distance,
  // The system zone's name: each build has its runtime's own name for the
  // zone; the Windows program checks it against the Windows zone settings.
  zone_name,
};

// Largest difference each light-time agreement allows.
inline constexpr double light_time_angle_tolerance = 1e-5;       // degrees (0.036")
inline constexpr double light_time_coordinate_tolerance = 1e-7;  // AU (15 km)
inline constexpr double light_time_distance_tolerance = 2e-4;    // relative

struct host_case {
  const char *function;
  std::vector<cell> args;
  agreement agree = agreement::exact;
};

// The table, in the order both builds run it.
const std::vector<host_case> &host_cases();

struct host_result {
  std::string key;  // what was asked, unique within a record
  bool is_text = false;
  std::string text;  // the text answer, or the number's bits in hexadecimal
  double number = 0;
  agreement agree = agreement::exact;
};

// Runs the catalogue in both languages and every case in order on a freshly
// loaded library.
std::vector<host_result> record_host_cases(test_host &host);

// One line per result: key, tab, "T" or "N", tab, the text (bytes above 0x7E
// and control bytes as \xHH) or the number's 16 hexadecimal digits, tab, the
// number in decimal (for readers only).
void write_results(std::ostream &out, const std::vector<host_result> &results);
std::vector<host_result> read_results(std::istream &in);

// The differences of got from expected (the Linux build's), one message each;
// results of agreement zone_name are not compared.
std::vector<std::string> compare_results(const std::vector<host_result> &expected, const std::vector<host_result> &got);

}  // namespace skyvane::test
