// The test host of tests/support/test_host.hpp on Windows: the add-in is
// loaded with LoadLibrary and its entry points found with GetProcAddress, as
// the host does there. The catalogue sequence and the calls are those of the
// shared test_host_calls.cpp; fresh processes are not offered here. A text without a
// terminator is reported through windows_test_failure (windows_check.hpp).
#include "support/test_host.hpp"

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "support/host_text.hpp"
#include "windows/windows_check.hpp"

namespace skyvane::test {

std::string bounded_text(const char *buffer, const char *what) {
  const void *end = std::memchr(buffer, 0, host_buffer_size);
  if (end == nullptr) {
    windows_test_failure(std::string(what) + ": no terminator within " + std::to_string(host_buffer_size) + " bytes");
    return std::string(buffer, host_buffer_size);
  }
  return std::string(buffer, static_cast<const char *>(end));
}

namespace {

void *resolve(void *handle, const char *name) {
  return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

}  // namespace

const char *library_path() { return SKYVANE_LIBRARY_PATH; }

bool library_loaded(const std::string &path) { return GetModuleHandleA(path.c_str()) != nullptr; }

test_host::test_host() : test_host(SKYVANE_LIBRARY_PATH) {}

test_host::test_host(const std::string &path) : path_(path) {
  handle_ = LoadLibraryA(path_.c_str());
  if (handle_ == nullptr)
    throw std::runtime_error("LoadLibrary " + path_ + ": error " + std::to_string(GetLastError()));
  get_function_count = reinterpret_cast<get_function_count_fn>(resolve(handle_, "GetFunctionCount"));
  get_function_data = reinterpret_cast<get_function_data_fn>(resolve(handle_, "GetFunctionData"));
  get_parameter_description =
      reinterpret_cast<get_parameter_description_fn>(resolve(handle_, "GetParameterDescription"));
  set_language = reinterpret_cast<set_language_fn>(resolve(handle_, "SetLanguage"));
  if (!get_function_count || !get_function_data || !get_parameter_description || !set_language) {
    FreeLibrary(static_cast<HMODULE>(handle_));
    throw std::runtime_error(path_ + ": a catalogue function is missing");
  }
}

test_host::~test_host() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

void *test_host::symbol(const char *name) const { return resolve(handle_, name); }

}  // namespace skyvane::test
