// A test host that loads the built add-in with dlopen and drives it the way
// LibreOffice Calc 7.4 drives a legacy add-in:
//
//   1. SetLanguage (0x0409 English, 0x0407 German),
//   2. GetFunctionCount once,
//   3. GetFunctionData for 0..Count-1 with a 16-entry int32 type list
//      pre-filled with 5 (the host's "no parameter") and both name buffers
//      pre-filled with garbage,
//   4. GetParameterDescription for parameters 0..Count of every function
//      (parameter Count itself must come back empty),
//   5. worksheet calls through plain function pointers: a pointer to the
//      result (a double, or a 256-byte text buffer that the host does not
//      clear) first, one pointer per argument cell after it.
//
// Text arguments travel in 256-byte buffers, as in the host; a text of 256
// bytes or more is refused (the host reports a string overflow instead of
// calling). Past the terminator the host zero-pads; this one pads with a
// garbage byte (set_text_padding), so a worksheet function that reads past the
// end of its argument shows up.
//
// All add-in state is process-static. Scenarios that depend on start-up,
// language or caches run in a fresh process: in_fresh_process forks, runs the
// scenario in the child (which must load the library itself) and fails the
// current test if the child reports a failure or dies. A test that loads the
// library outside in_fresh_process keeps it loaded until its test_host is
// destroyed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skyvane::test {

inline constexpr std::uint16_t host_english = 0x0409;
inline constexpr std::uint16_t host_german = 0x0407;

// Parameter type codes of the catalogue.
inline constexpr std::int32_t type_number = 0;
inline constexpr std::int32_t type_text = 1;
inline constexpr std::int32_t type_unset = 5;  // the host's pre-fill value

inline constexpr std::size_t host_buffer_size = 256;
inline constexpr std::size_t host_max_params = 16;

// What the host pre-fills a double result cell with: a finite value that no
// worksheet function answers, so a function that does not write its result is
// caught by any check of the result.
inline constexpr double unwritten_result = -7.7777777777777777e-277;

using host_buffer = std::array<char, host_buffer_size>;

// The four catalogue functions, as the host declares them.
using get_function_count_fn = void (*)(std::uint16_t *count);
using get_function_data_fn = void (*)(std::uint16_t *number, char *export_name, std::uint16_t *count,
                                      std::int32_t *types, char *display_name);
using get_parameter_description_fn = void (*)(std::uint16_t *number, std::uint16_t *parameter, char *name,
                                              char *description);
using set_language_fn = void (*)(std::uint16_t *language);

// One argument cell: a number or a text (bytes as they stand, ISO 8859-1).
class cell {
 public:
  cell(double value) : is_text_(false), number_(value) {}
  cell(int value) : is_text_(false), number_(value) {}
  cell(const char *text) : is_text_(true), text_(text) {}
  cell(std::string text) : is_text_(true), text_(std::move(text)) {}
  cell(std::string_view text) : is_text_(true), text_(text) {}

  bool is_text() const { return is_text_; }
  double number() const { return number_; }
  const std::string &text() const { return text_; }

 private:
  bool is_text_;
  double number_ = 0;
  std::string text_;
};

// What the host learnt about one worksheet function at start-up.
struct function_entry {
  std::uint16_t number = 0;
  std::string export_name;
  std::string display_name;
  std::uint16_t count = 0;  // parameters, the result included
  std::array<std::int32_t, host_max_params> types{};
  // params[k] = {name, description} for k = 0..count (0 is the function
  // itself; entry count is what the add-in answered past the last argument).
  std::vector<std::pair<std::string, std::string>> params;
  void *address = nullptr;  // dlsym of export_name
};

class test_host {
 public:
  // Loads the library (SKYVANE_LIBRARY_PATH by default) and resolves the four
  // catalogue functions. Throws std::runtime_error when that fails.
  test_host();
  explicit test_host(const std::string &library_path);
  ~test_host();
  test_host(const test_host &) = delete;
  test_host &operator=(const test_host &) = delete;

  // The host's start-up, steps 1 to 4 above. Returns the function count.
  std::uint16_t start(std::uint16_t language = host_english);
  // Steps 3 and 4 alone, for function_count functions (for scenarios that
  // leave out SetLanguage or call GetFunctionCount themselves).
  void read_catalogue(std::uint16_t function_count);

  // The catalogue read by the last start().
  const std::vector<function_entry> &functions() const { return functions_; }
  const function_entry *find(std::string_view export_name) const;

  // Worksheet calls by export name. The address comes from dlsym, so a call
  // also works before start(); after start() the argument kinds and the result
  // kind are checked against the catalogue's type list (std::logic_error on a
  // mismatch, which is a fault of the test or of the catalogue).
  double number(std::string_view export_name, const std::vector<cell> &args);
  std::string text(std::string_view export_name, const std::vector<cell> &args);
  // The whole 256-byte result buffer (pre-filled with result_fill before the call).
  host_buffer text_buffer(std::string_view export_name, const std::vector<cell> &args);

  // Padding of text arguments past their terminator (default 0xA5).
  void set_text_padding(char padding) { text_padding_ = padding; }
  // Pre-fill of text results (default 0x5A: the host does not clear them).
  void set_result_fill(char fill) { result_fill_ = fill; }

  // The raw catalogue entry points and any other symbol, for edge cases.
  get_function_count_fn get_function_count = nullptr;
  get_function_data_fn get_function_data = nullptr;
  get_parameter_description_fn get_parameter_description = nullptr;
  set_language_fn set_language = nullptr;
  void *symbol(const char *name) const;
  // An exported global of the library (the Linux build exports them all),
  // for instance global<double>("tzone"); std::logic_error when missing.
  template <class T>
  T &global(const char *name) const {
    void *p = symbol(name);
    if (p == nullptr) throw std::logic_error(std::string(name) + ": not exported");
    return *static_cast<T *>(p);
  }

  // Convenience wrappers over the raw entry points.
  void language(std::uint16_t id);
  std::uint16_t count();
  std::pair<std::string, std::string> parameter(std::uint16_t function, std::uint16_t parameter);

  const std::string &library_path() const { return path_; }

 private:
  void call(std::string_view export_name, std::int32_t result_type, void *result, const std::vector<cell> &args);

  std::string path_;
  void *handle_ = nullptr;
  std::vector<function_entry> functions_;
  char text_padding_ = static_cast<char>(0xA5);
  char result_fill_ = static_cast<char>(0x5A);
};

// True when the add-in is already loaded in this process (its state then is
// not fresh).
bool library_loaded(const std::string &library_path);

// Runs scenario in a forked child and fails the calling test when the child
// records a test failure, throws, or does not exit normally. The child's
// failures are printed as they happen. The scenario must create its own
// test_host; the parent must not have loaded the library (checked).
void in_fresh_process(const std::function<void()> &scenario);

// The German locale that the locale tests run the add-in under.
inline constexpr char german_locale[] = "de_DE.ISO-8859-1";

// Builds german_locale with localedef from the system's locale sources into
// a temporary directory and runs scenario in a fresh process (as
// in_fresh_process) with LOCPATH naming that directory; the scenario selects
// the locale itself. False, without running it, when the locale cannot be
// built: the caller skips, saying so.
bool in_fresh_process_with_german_locale(const std::function<void()> &scenario);

// The path of the built add-in.
const char *library_path();

}  // namespace skyvane::test
