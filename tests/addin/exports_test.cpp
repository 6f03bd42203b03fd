// The shared library's export list: the host's 26 names, the library's
// globals, and none of the add-in's internal helpers.
#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

namespace {

// name -> nm type letter of every defined dynamic symbol.
std::map<std::string, char> exported_symbols() {
  std::map<std::string, char> symbols;
  const std::string command = std::string("nm -D --defined-only '") + skyvane::test::library_path() + "'";
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return symbols;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    char type = 0;
    char name[400];
    if (std::sscanf(line, "%*s %c %399s", &type, name) == 2) symbols[name] = type;
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return symbols;
}

}  // namespace

TEST(Exports, HostNamesLibraryGlobalsAndNoInternals) {
  const std::map<std::string, char> symbols = exported_symbols();
  ASSERT_FALSE(symbols.empty()) << "nm gave nothing";

  const char *host_functions[] = {"GetFunctionCount", "GetFunctionData", "GetParameterDescription",
                                  "SetLanguage",      "EP_date2",        "EP_easter",
                                  "EP_dms",           "EP_hms",          "EP_datime",
                                  "EP_timezone",      "EP_position",     "EP_visible",
                                  "EP_physical",      "EP_rotation",     "EP_besseldn",
                                  "EP_lunation",      "EP_moonphase",    "EP_apside",
                                  "EP_moonapside",    "EP_node",         "EP_moonnode",
                                  "EP_tropic",        "EP_moonmaxdecl",  "EP_eclipse",
                                  "EP_ecltype",       "EP_season"};
  for (const char *name : host_functions) {
    const auto it = symbols.find(name);
    ASSERT_NE(it, symbols.end()) << name << " is not exported";
    EXPECT_EQ(it->second, 'T') << name << " is not a function";
  }

  // Globals of the library and the add-in that the add-in's machinery reads
  // or writes; the Linux build exports every one.
  const char *globals[] = {"language", "tzone", "tname",  "deltat", "onerr", "_popup",  "gettz",
                           "fk5",      "fun",   "newobs", "_qnan",  "_infp", "_radian", "censec"};
  for (const char *name : globals) EXPECT_TRUE(symbols.count(name)) << name << " is not exported";

  // The add-in's internal helpers stay internal, under any spelling.
  const char *internals[] = {
      "catalogue_text", "host_copy",         "parse_object",       "parse_timezone", "set_observer", "clip_event_time",
      "run_startup",    "keep_startup_zone", "install_error_hook", "shared_spec",    "init_tname",   "init_tzone",
      "system_tzone",   "call_cache",        "match_word",         "match_letter",   "key_word",     "key_letter"};
  for (const auto &[name, type] : symbols)
    for (const char *internal : internals)
      EXPECT_EQ(name.find(internal), std::string::npos) << name << " exports an internal helper";

  // C++ names other than the standard library's are internal helpers too.
  for (const auto &[name, type] : symbols) {
    if (name.rfind("_Z", 0) != 0) continue;
    const bool standard = name.rfind("_ZNSt", 0) == 0 || name.rfind("_ZNKSt", 0) == 0 || name.rfind("_ZSt", 0) == 0 ||
                          name.rfind("_ZTVNSt", 0) == 0 || name.rfind("_ZTINSt", 0) == 0 ||
                          name.rfind("_ZTSNSt", 0) == 0;
    EXPECT_TRUE(standard) << name << " is an exported C++ name";
  }
}
