// What every fuzz target shares: the host's start-up, the lookup of the
// exports in this executable, and the report of a broken rule (an abort, so
// libFuzzer keeps the input as a crash).
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace skyvane::fuzz {

inline void *resolve_here(const char *name) { return dlsym(RTLD_DEFAULT, name); }

// The host's start-up: English, then GetFunctionCount, which initialises the
// add-in.
inline void start_host() {
  auto set_language = reinterpret_cast<void (*)(std::uint16_t *)>(resolve_here("SetLanguage"));
  auto get_function_count = reinterpret_cast<void (*)(std::uint16_t *)>(resolve_here("GetFunctionCount"));
  if (set_language == nullptr || get_function_count == nullptr) {
    std::fprintf(stderr, "the catalogue functions are not exported\n");
    std::abort();
  }
  std::uint16_t english = 0x0409;
  set_language(&english);
  std::uint16_t count = 0;
  get_function_count(&count);
}

// Starts the host and makes a runner; aborts when it cannot run.
template <class Runner, class... Args>
Runner *start(Args &&...args) {
  start_host();
  auto *runner = new Runner(resolve_here, std::forward<Args>(args)...);
  if (!runner->error().empty()) {
    std::fprintf(stderr, "fuzz target set-up: %s\n", runner->error().c_str());
    std::abort();
  }
  return runner;
}

inline int check(const std::string &fault) {
  if (!fault.empty()) {
    std::fprintf(stderr, "\nbroken rule: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace skyvane::fuzz
