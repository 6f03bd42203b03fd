/*
 * Loads the add-in's shared library through the dynamic loader, and runs scenarios in forked
 * children so that each starts with fresh library state. The constructor takes the loader handle
 * and resolves the four catalogue pointers through it; the destructor gives the handle back. A
 * child reports to its parent by exit status alone, which the parent turns into a failure of the
 * running test. The German variant wraps the same fork in a locale compiled into a temporary
 * directory.
 */
#include "support/test_host.hpp"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/host_text.hpp"

namespace skyvane::test {

std::string bounded_text(const char *buffer, const char *what) {
  const void *end = std::memchr(buffer, 0, host_buffer_size);
  if (end == nullptr) {
    ADD_FAILURE() << what << ": no terminator within " << host_buffer_size << " bytes";
    // The recorded failure does not end the test, so the caller still gets a string; with no
    // terminator to stop at, its length must be given.
    return std::string(buffer, host_buffer_size);
  }
  return std::string(buffer, static_cast<const char *>(end));
}

namespace {

void *resolve(void *handle, const char *name) {
  // Clears an error left by an earlier loader call, so that a later dlerror() can only speak of
  // this lookup.
  dlerror();
  return dlsym(handle, name);
}

}  // namespace

const char *library_path() { return SKYVANE_LIBRARY_PATH; }

bool library_loaded(const std::string &path) {
  // RTLD_NOLOAD maps nothing: it yields a handle only if the library is already resident. That
  // handle counts as a reference, hence the dlclose below.
  void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h == nullptr) return false;
  dlclose(h);
  return true;
}

test_host::test_host() : test_host(SKYVANE_LIBRARY_PATH) {}

test_host::test_host(const std::string &path) : path_(path) {
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    // dlerror() clears its message when read, so it is called once and the pointer kept.
    const char *err = dlerror();
    throw std::runtime_error("dlopen " + path_ + ": " + (err ? err : "?"));
  }
  get_function_count = reinterpret_cast<get_function_count_fn>(resolve(handle_, "GetFunctionCount"));
  get_function_data = reinterpret_cast<get_function_data_fn>(resolve(handle_, "GetFunctionData"));
  get_parameter_description =
      reinterpret_cast<get_parameter_description_fn>(resolve(handle_, "GetParameterDescription"));
  set_language = reinterpret_cast<set_language_fn>(resolve(handle_, "SetLanguage"));
  if (!get_function_count || !get_function_data || !get_parameter_description || !set_language) {
    // The destructor does not run when this constructor throws, so the handle is released here.
    dlclose(handle_);
    throw std::runtime_error(path_ + ": a catalogue function is missing");
  }
}

test_host::~test_host() {
  if (handle_ != nullptr) dlclose(handle_);
}

void *test_host::symbol(const char *name) const { return resolve(handle_, name); }

void in_fresh_process(const std::function<void()> &scenario) {
  // A forked child inherits the parent's mapped libraries with their static data, so a fork from
  // here would carry used state.
  if (library_loaded(SKYVANE_LIBRARY_PATH)) {
    ADD_FAILURE() << "in_fresh_process: the add-in is already loaded in the parent, its state would not be fresh";
    return;
  }
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "in_fresh_process: fork failed";
    return;
  }
  if (pid == 0) {
    try {
      scenario();
    } catch (const std::exception &e) {
      ADD_FAILURE() << "in_fresh_process: scenario threw: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "in_fresh_process: scenario threw";
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // _exit skips the exit handlers and static destructors inherited from the parent, and also the
    // stdio flush, which is why that is done by hand just before.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait without the child having ended; only EINTR is retried.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (WIFSIGNALED(status)) ADD_FAILURE() << "in_fresh_process: the scenario died of signal " << WTERMSIG(status);
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "in_fresh_process: the scenario failed (see the failures above)";
}

bool in_fresh_process_with_german_locale(const std::function<void()> &scenario) {
  // The process id keeps test programs running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skyvane-locale-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i de_DE -f ISO-8859-1 '" + (dir / german_locale).string() + "' >/dev/null 2>&1";
  const bool built = std::system(command.c_str()) == 0;
  if (built) {
    in_fresh_process([&] {
      // Set in the child only, so the parent's environment stays as it was.
      setenv("LOCPATH", dir.c_str(), 1);
      scenario();
    });
  }
  // in_fresh_process has waited for the child by now, so nothing still reads the locale.
  std::filesystem::remove_all(dir);
  return built;
}

}  // namespace skyvane::test
