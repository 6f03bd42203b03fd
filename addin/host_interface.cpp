#include "addin/host_interface.hpp"

#include <cstring>

#include "addin/catalogue.hpp"
#include "addin/startup.hpp"

extern "C" {
SKYVANE_API std::uint16_t language = german_language;
}

namespace {

// Parameter type codes.
constexpr std::int32_t number = 0;
constexpr std::int32_t text = 1;

constexpr std::size_t max_parameters = 10;

// Catalogue indices of one argument's name and description.
struct argument_texts {
  unsigned char name;
  unsigned char description;
};

struct function_row {
  const char *export_name;
  unsigned char display;      // catalogue index of the display name
  unsigned char description;  // catalogue index of the description
  std::uint16_t count;        // parameters, the result included
  std::int32_t types[max_parameters];
  argument_texts arguments[max_parameters - 1];
};

// One row: the type list (result first) gives the count; there is one
// argument text pair per argument.
template <std::size_t N>
constexpr function_row row(const char *export_name, unsigned char display, unsigned char description,
                           const std::int32_t (&types)[N], const argument_texts (&arguments)[N - 1]) {
  static_assert(N >= 2 && N <= max_parameters);
  function_row r{export_name, display, description, static_cast<std::uint16_t>(N), {}, {}};
  for (std::size_t k = 0; k < N; ++k) r.types[k] = types[k];
  for (std::size_t k = 0; k + 1 < N; ++k) r.arguments[k] = arguments[k];
  return r;
}

constexpr function_row functions[] = {
    row("EP_date2", 16, 17, {number, text}, {{8, 9}}),
    row("EP_easter", 18, 19, {number, number}, {{12, 13}}),
    row("EP_dms", 20, 21, {text, number, number, text}, {{0, 1}, {4, 5}, {6, 7}}),
    row("EP_hms", 22, 23, {text, number, number, text}, {{0, 1}, {4, 5}, {6, 7}}),
    row("EP_datime", 24, 25, {text, number, text}, {{0, 1}, {10, 11}}),
    row("EP_timezone", 30, 31, {text, text}, {{2, 32}}),
    row("EP_position", 33, 34, {number, number, text, text, text, text, text, text, number, number},
        {{8, 9}, {14, 15}, {2, 35}, {36, 37}, {38, 39}, {40, 41}, {42, 43}, {26, 27}, {28, 29}}),
    row("EP_visible", 44, 45, {number, number, text, text, text, number, number},
        {{8, 9}, {14, 15}, {2, 46}, {30, 32}, {26, 27}, {28, 29}}),
    row("EP_physical", 47, 48, {number, number, text, text}, {{8, 9}, {14, 15}, {2, 49}}),
    row("EP_rotation", 50, 51, {number, number, text, text, text, number, number},
        {{8, 9}, {14, 15}, {36, 37}, {2, 52}, {26, 27}, {28, 29}}),
    row("EP_besseldn", 53, 54, {number, number, text}, {{8, 9}, {2, 55}}),
    row("EP_lunation", 56, 57, {number, number}, {{8, 9}}),
    row("EP_moonphase", 58, 59, {number, number, text, text}, {{56, 57}, {2, 60}, {30, 32}}),
    row("EP_apside", 61, 62, {number, number}, {{8, 9}}),
    row("EP_moonapside", 63, 64, {number, number, text, text}, {{61, 62}, {2, 65}, {30, 32}}),
    row("EP_node", 66, 67, {number, number}, {{8, 9}}),
    row("EP_moonnode", 68, 69, {number, number, text, text}, {{66, 67}, {2, 70}, {30, 32}}),
    row("EP_tropic", 71, 72, {number, number}, {{8, 9}}),
    row("EP_moonmaxdecl", 73, 74, {number, number, text, text}, {{71, 72}, {2, 75}, {30, 32}}),
    row("EP_eclipse", 76, 77, {number, number, text, text, text}, {{56, 57}, {2, 78}, {2, 79}, {30, 32}}),
    row("EP_ecltype", 81, 80, {text, number}, {{0, 82}}),
    row("EP_season", 83, 84, {number, number, text, text}, {{12, 13}, {2, 85}, {30, 32}}),
};

constexpr std::uint16_t function_count = sizeof functions / sizeof functions[0];
static_assert(function_count == 22);

}  // namespace

void host_copy(char *buffer, const char *text) {
  std::size_t n = 0;
  while (n < host_text_size - 1 && text[n] != 0) {
    buffer[n] = text[n];
    ++n;
  }
  std::memset(buffer + n, 0, host_text_size - n);
}

extern "C" {

SKYVANE_HOST void GetFunctionCount(std::uint16_t *count) { run_startup(count, function_count); }

SKYVANE_HOST void GetFunctionData(std::uint16_t *number, char *export_name, std::uint16_t *count, std::int32_t *types,
                                  char *display_name) {
  if (*number >= function_count) {
    export_name[0] = 0;
    display_name[0] = 0;
    *count = 0;
    return;
  }
  const function_row &f = functions[*number];
  host_copy(display_name, catalogue_text(f.display));
  host_copy(export_name, f.export_name);
  for (std::size_t k = 0; k < f.count; ++k) types[k] = f.types[k];
  *count = f.count;
}

SKYVANE_HOST void GetParameterDescription(std::uint16_t *number, std::uint16_t *parameter, char *name,
                                          char *description) {
  name[0] = 0;
  description[0] = 0;
  if (*number >= function_count) return;
  const function_row &f = functions[*number];
  if (*parameter == 0) {
    host_copy(description, catalogue_text(f.description));
  } else if (*parameter < f.count) {
    const argument_texts &a = f.arguments[*parameter - 1];
    host_copy(name, catalogue_text(a.name));
    host_copy(description, catalogue_text(a.description));
  }
}

SKYVANE_HOST void SetLanguage(std::uint16_t *id) {
  const std::uint16_t primary = *id & 0x3FF;
  if (primary > 0x1FF) return;
  std::uint16_t value = primary + 0x400;
  switch (value) {
    case 0x404: value = 0x0004; break;
    case 0x409: value = 0x0009; break;
    case 0x414: value = 0x0014; break;
    case 0x416: value = 0x0816; break;
    default: break;
  }
  language = value;
}

}  // extern "C"
