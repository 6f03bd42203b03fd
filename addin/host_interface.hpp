// The host interface: the four catalogue functions through which the host
// learns the worksheet functions, their names, parameter types and
// descriptions, and gives its language; the language word; and the one rule by
// which every text reaches a host buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// The catalogue language: 1031 (German, the value at load) or any other value
// (English). Written by SetLanguage only.
SKYVANE_API extern std::uint16_t language;

// Writes the function count, 22, and runs the add-in's start-up (every call).
SKYVANE_HOST void GetFunctionCount(std::uint16_t *count);

// For a function number 0..21: the export name, the display name in the
// current language, the parameter count (the result included) and the type
// codes (0 number, 1 text; the result's first) as 32-bit integers. For any
// other number: empty names, a count of 0 and the type list left untouched.
SKYVANE_HOST void GetFunctionData(std::uint16_t *number, char *export_name, std::uint16_t *count, std::int32_t *types,
                                  char *display_name);

// Parameter 0 of a function: an empty name and the function's description;
// parameter k from 1 to count - 1: the k-th argument's name and description;
// anything else: two empty texts.
SKYVANE_HOST void GetParameterDescription(std::uint16_t *number, std::uint16_t *parameter, char *name,
                                          char *description);

// Keeps the low ten bits of the host's language identifier plus 0x400 (so
// every German variant becomes 1031); an identifier whose low ten bits exceed
// 0x1FF is ignored.
SKYVANE_HOST void SetLanguage(std::uint16_t *id);

}  // extern "C"

// The language word that selects the German texts.
inline constexpr std::uint16_t german_language = 1031;

// Size of every host text buffer.
inline constexpr std::size_t host_text_size = 256;

// The host copy: copies text into the 256-byte host buffer, fills the rest
// with zero bytes and sets the last byte to zero, so at most 255 characters
// arrive.
void host_copy(char *buffer, const char *text);
