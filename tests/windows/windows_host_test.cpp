// The Windows DLL driven as the host drives it: the export list, the shared
// host-level cases against the Linux build's record, and what the Windows
// build takes from the Windows runtime (the system zone and the clock).
//
// Usage: skyvane_windows_tests LINUX_RECORD (the record that the Linux
// build's HostCases test writes to SKYVANE_HOST_CASES_OUT). Exit status 0
// when every check passes.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/host_cases.hpp"
#include "windows/windows_check.hpp"

namespace skyvane::test {

namespace {

int failures = 0;
constexpr double minute = 1.0 / 1440;

std::string narrow(const wchar_t *w) {
  char buffer[256] = {};
  WideCharToMultiByte(CP_ACP, 0, w, -1, buffer, sizeof buffer - 1, nullptr, nullptr);
  return buffer;
}

bool check_near(double got, double expected, double tolerance, const std::string &what) {
  return windows_check(std::fabs(got - expected) <= tolerance,
                       what + ": got " + std::to_string(got) + ", expected " + std::to_string(expected));
}

// First, on the freshly loaded library, as on the Linux side.
void shared_cases_match_the_linux_build(test_host &host, const char *path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<host_result> expected = read_results(in);
  if (!windows_check(!expected.empty(), std::string("no Linux record in ") + path)) return;

  // The sequence raises math errors (the Linux build reports the first on
  // the standard error stream); the Windows build installs no hook and so
  // writes nothing there.
  char capture[MAX_PATH], directory[MAX_PATH];
  GetTempPathA(sizeof directory, directory);
  GetTempFileNameA(directory, "sky", 0, capture);
  std::fflush(stderr);
  const int saved = _dup(2);
  const int file = _open(capture, _O_WRONLY | _O_TRUNC | _O_BINARY);
  _dup2(file, 2);
  const std::vector<host_result> got = record_host_cases(host);
  std::fflush(stderr);
  _dup2(saved, 2);
  _close(saved);
  const long written = _lseek(file, 0, SEEK_END);
  _close(file);
  DeleteFileA(capture);
  windows_check(written == 0, "the add-in wrote " + std::to_string(written) + " bytes to the standard error stream");

  for (const std::string &m : compare_results(expected, got)) windows_test_failure(m);

  // How far the light-time cases actually differ, for the record.
  double angle = 0, coordinate = 0, distance = 0;
  for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i) {
    const double d = std::fabs(got[i].number - expected[i].number);
    if (got[i].agree == agreement::light_time_angle) angle = std::fmax(angle, d);
    if (got[i].agree == agreement::light_time_coordinate) coordinate = std::fmax(coordinate, d);
    if (got[i].agree == agreement::light_time_distance)
      distance = std::fmax(distance, d / std::fabs(expected[i].number));
  }
  std::printf("%zu results compared; largest light-time differences: %.3g deg, %.3g AU, relative distance %.3g\n",
              got.size(), angle, coordinate, distance);
}

void exports_the_host_names_only(test_host &host) {
  windows_check(host.functions().size() == 22, "the catalogue does not list 22 functions");
  for (const function_entry &f : host.functions())
    windows_check(f.address != nullptr, f.export_name + " is not exported");
  // The Linux build exports these too; the DLL keeps them internal.
  for (const char *name :
       {"language", "tzone", "tname", "deltat", "onerr", "_popup", "gettz", "getut", "fk5", "fun", "newobs", "newdate",
        "astrometric", "_qnan", "censec", "catalogue_text", "host_copy", "parse_timezone", "__matherr"})
    windows_check(host.symbol(name) == nullptr, std::string(name) + " is exported");
}

void system_zone_is_the_windows_zone(test_host &host) {
  TIME_ZONE_INFORMATION zone{};
  const DWORD which = GetTimeZoneInformation(&zone);
  if (!windows_check(which != TIME_ZONE_ID_INVALID, "GetTimeZoneInformation failed")) return;
  const bool daylight = which == TIME_ZONE_ID_DAYLIGHT;
  // Minutes west of Greenwich, now and in standard time.
  const long now_west = zone.Bias + (daylight ? zone.DaylightBias : zone.StandardBias);
  const long standard_west = zone.Bias + zone.StandardBias;
  std::printf("system zone: %s, %ld minutes west now, %ld in standard time\n",
              narrow(daylight ? zone.DaylightName : zone.StandardName).c_str(), now_west, standard_west);

  host.count();  // the start-up reads the zone afresh
  windows_check(host.text("EP_timezone", {"A"}) == narrow(daylight ? zone.DaylightName : zone.StandardName),
                "start-up zone name: " + host.text("EP_timezone", {"A"}));
  windows_check(host.text("EP_timezone", {"S"}) == narrow(zone.StandardName),
                "standard zone name: " + host.text("EP_timezone", {"S"}));

  // A new moon's instant in the start-up zone and in the standard zone,
  // against universal time: local time = UT - offset west.
  const double ut = host.number("EP_moonphase", {310.0, "NE", "U"});
  check_near(host.number("EP_moonphase", {310.0, "NE", "A"}) - ut, -now_west * minute, 1e-6 * minute,
             "offset of the start-up zone (days)");
  check_near(host.number("EP_moonphase", {310.0, "NE", "S"}) - ut, -standard_west * minute, 1e-6 * minute,
             "offset of the standard zone (days)");
}

void current_time_is_the_system_clock(test_host &host) {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  const unsigned long long ticks = (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  // 100 ns ticks since 1601-01-01; 1899-12-30 is 109205 days later.
  const double serial_now = static_cast<double>(ticks) / 864e9 - 109205.0;
  check_near(host.number("EP_date2", {"A"}), serial_now, 5.0 / 86400, "the current time (serial day)");
}

}  // namespace

void windows_test_failure(const std::string &message) {
  ++failures;
  std::printf("FAILED: %s\n", message.c_str());
}

bool windows_check(bool ok, const std::string &message) {
  if (!ok) windows_test_failure(message);
  return ok;
}

}  // namespace skyvane::test

int main(int argc, char **argv) {
  using namespace skyvane::test;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LINUX_RECORD\n", argv[0]);
    return 2;
  }
  // Wine hands the Unix TZ to the Windows environment, where the C runtime
  // would read it as a Windows TZ text; without it the runtime takes the
  // system's zone settings, as on a Windows machine (wine derives those from
  // the Unix zone).
  _putenv("TZ=");
  try {
    test_host host;
    shared_cases_match_the_linux_build(host, argv[1]);
    exports_the_host_names_only(host);
    system_zone_is_the_windows_zone(host);
    current_time_is_the_system_clock(host);
  } catch (const std::exception &e) {
    windows_test_failure(std::string("exception: ") + e.what());
  }
  std::printf("%s: %d failure(s)\n", failures ? "FAILED" : "PASSED", failures);
  return failures ? 1 : 0;
}
