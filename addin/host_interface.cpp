/*
 * Describes the worksheet functions to the host from one constant table and keeps the language
 * word. GetFunctionCount runs the start-up and gives the number of rows; GetFunctionData and
 * GetParameterDescription then index that same table, so the count, types and texts they report
 * agree. The table holds catalogue indices rather than texts, and catalogue_text resolves them at
 * each request. Non-empty texts leave through host_copy, which needs a full 256-byte buffer
 * whatever the length of the text.
 */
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

// The result counts as a parameter, so a function has at most nine arguments; EP_position already
// uses all ten places.
constexpr std::size_t max_parameters = 10;

// Windows language identifiers (Microsoft, [MS-LCID] Windows Language Code
// Identifier Reference): the primary language in the low ten bits, the
// sublanguage in the six above; sublanguage 1 is 0x400.
constexpr std::uint16_t primary_language_mask = 0x3FF;
constexpr std::uint16_t last_primary_language = 0x1FF;
constexpr std::uint16_t sublanguage_1 = 0x400;

// The identifiers of sublanguage 1 that the add-in keeps under another one:
// Chinese (Taiwan), English (United States) and Norwegian (Bokmal) as the
// bare primary languages Chinese, English and Norwegian (sublanguage 0), and
// Portuguese (Brazil) as Portuguese (Portugal). The host learns the value
// from the exported language word; only 1031, German (Germany), selects
// texts.
struct language_alias {
  std::uint16_t from, to;
};
constexpr language_alias language_aliases[] = {
    {0x0404, 0x0004},  // zh-TW -> zh
    {0x0409, 0x0009},  // en-US -> en
    {0x0414, 0x0014},  // nb-NO -> no
    {0x0416, 0x0816},  // pt-BR -> pt-PT
};

// Catalogue entries of one argument's name and description.
struct argument_texts {
  catalogue_index name;
  catalogue_index description;
};

// The arrays have a fixed size, and entries past count stay zero. arguments is one shorter than
// types because the result has no texts: the argument whose type is types[k] has its texts in
// arguments[k - 1].
struct function_row {
  const char *export_name;
  catalogue_index display;      // the display name
  catalogue_index description;  // the description
  std::uint16_t count;          // parameters, the result included
  std::int32_t types[max_parameters];
  argument_texts arguments[max_parameters - 1];
};

// One row: the type list (result first) gives the count; there is one
// argument text pair per argument.
template <std::size_t N>
constexpr function_row row(const char *export_name, catalogue_index display, catalogue_index description,
                           const std::int32_t (&types)[N], const argument_texts (&arguments)[N - 1]) {
  // N is deduced from the type list alone. A surplus text pair does not compile, but an omitted
  // one is silently value-initialised to catalogue index 0, so the pairs must be matched by hand.
  // The lower bound keeps arguments from having length zero, the upper one keeps the copies below
  // inside the row.
  static_assert(N >= 2 && N <= max_parameters);
  function_row r{export_name, display, description, static_cast<std::uint16_t>(N), {}, {}};
  for (std::size_t k = 0; k < N; ++k) r.types[k] = types[k];
  for (std::size_t k = 0; k + 1 < N; ++k) r.arguments[k] = arguments[k];
  return r;
}

using enum catalogue_index;

// A row's position is the function number the host passes in, from EP_date2 at 0 to EP_season at
// 21, so inserting or moving a row renumbers those after it.
constexpr function_row functions[] = {
    row("EP_date2", date2, date2_about, {number, text}, {{date, date_about}}),
    row("EP_easter", easter, easter_about, {number, number}, {{year, year_about}}),
    row("EP_dms", dms, dms_about, {text, number, number, text},
        {{value, value_about}, {digits, digits_about}, {units, units_about}}),
    row("EP_hms", hms, hms_about, {text, number, number, text},
        {{value, value_about}, {digits, digits_about}, {units, units_about}}),
    row("EP_datime", datime, datime_about, {text, number, text}, {{value, value_about}, {format, format_about}}),
    row("EP_timezone", zone, zone_about, {text, text}, {{subfunction, zone_values}}),
    row("EP_position", position, position_about, {number, number, text, text, text, text, text, text, number, number},
        {{date, date_about},
         {object, object_values},
         {subfunction, position_values},
         {centre, centre_values},
         {plane, plane_values},
         {type, type_values},
         {equinox, equinox_values},
         {longitude, longitude_about},
         {latitude, latitude_about}}),
    row("EP_visible", visible, visible_about, {number, number, text, text, text, number, number},
        {{date, date_about},
         {object, object_values},
         {subfunction, visible_values},
         {zone, zone_values},
         {longitude, longitude_about},
         {latitude, latitude_about}}),
    row("EP_physical", physical, physical_about, {number, number, text, text},
        {{date, date_about}, {object, object_values}, {subfunction, physical_values}}),
    row("EP_rotation", rotation, rotation_about, {number, number, text, text, text, number, number},
        {{date, date_about},
         {object, object_values},
         {centre, centre_values},
         {subfunction, rotation_values},
         {longitude, longitude_about},
         {latitude, latitude_about}}),
    row("EP_besseldn", besseldn, besseldn_about, {number, number, text},
        {{date, date_about}, {subfunction, besseldn_values}}),
    row("EP_lunation", lunation, lunation_about, {number, number}, {{date, date_about}}),
    row("EP_moonphase", moonphase, moonphase_about, {number, number, text, text},
        {{lunation, lunation_about}, {subfunction, moonphase_values}, {zone, zone_values}}),
    row("EP_apside", apside, apside_about, {number, number}, {{date, date_about}}),
    row("EP_moonapside", moonapside, moonapside_about, {number, number, text, text},
        {{apside, apside_about}, {subfunction, moonapside_values}, {zone, zone_values}}),
    row("EP_node", node, node_about, {number, number}, {{date, date_about}}),
    row("EP_moonnode", moonnode, moonnode_about, {number, number, text, text},
        {{node, node_about}, {subfunction, moonnode_values}, {zone, zone_values}}),
    row("EP_tropic", tropic, tropic_about, {number, number}, {{date, date_about}}),
    row("EP_moonmaxdecl", moonmaxdecl, moonmaxdecl_about, {number, number, text, text},
        {{tropic, tropic_about}, {subfunction, moonmaxdecl_values}, {zone, zone_values}}),
    row("EP_eclipse", eclipse, eclipse_about, {number, number, text, text, text},
        {{lunation, lunation_about},
         {subfunction, eclipse_kind_values},
         {subfunction, eclipse_values},
         {zone, zone_values}}),
    row("EP_ecltype", ecltype, ecltype_about, {text, number}, {{value, ecltype_value_about}}),
    row("EP_season", season, season_about, {number, number, text, text},
        {{year, year_about}, {subfunction, season_values}, {zone, zone_values}}),
};

constexpr std::uint16_t function_count = sizeof functions / sizeof functions[0];
// Adding or removing a row stops the build here until the number is changed too; the interface
// header also states 22 and the range 0..21.
static_assert(function_count == 22);

}  // namespace

void host_copy(char *buffer, const char *text) {
  std::size_t n = 0;
  // Stops at 255 characters at the latest, so the memset below has at least one byte to clear. A
  // text of 300 characters ends with n = 255 and one zero byte; "EP_hms" ends with n = 6 and 250
  // zero bytes.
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
  // The number is unsigned, so this one comparison covers all invalid values. It must come before
  // the table is indexed.
  if (*number >= function_count) {
    export_name[0] = 0;
    display_name[0] = 0;
    *count = 0;
    return;
  }
  const function_row &f = functions[*number];
  host_copy(display_name, catalogue_text(f.display));
  host_copy(export_name, f.export_name);
  // Writes count entries, so the host's list needs room for ten integers in the largest case,
  // EP_position.
  for (std::size_t k = 0; k < f.count; ++k) types[k] = f.types[k];
  *count = f.count;
}

SKYVANE_HOST void GetParameterDescription(std::uint16_t *number, std::uint16_t *parameter, char *name,
                                          char *description) {
  // Emptied first, so that an early return or an unknown parameter leaves two valid empty texts,
  // and parameter 0 keeps its empty name.
  name[0] = 0;
  description[0] = 0;
  if (*number >= function_count) return;
  const function_row &f = functions[*number];
  if (*parameter == 0) {
    host_copy(description, catalogue_text(f.description));
  } else if (*parameter < f.count) {
    // Parameter 1 is the first argument and sits at index 0. For EP_date2, with a count of 2, only
    // parameter 1 gets here.
    const argument_texts &a = f.arguments[*parameter - 1];
    host_copy(name, catalogue_text(a.name));
    host_copy(description, catalogue_text(a.description));
  }
}

SKYVANE_HOST void SetLanguage(std::uint16_t *id) {
  // Dropping the sublanguage folds regional variants together: German (Austria), 0x0C07, gives 7,
  // and adding 0x400 gives 0x0407, which is 1031.
  const std::uint16_t primary = *id & primary_language_mask;
  // Leaves the language word as it was, so the earlier choice stays in force.
  if (primary > last_primary_language) return;
  std::uint16_t value = primary + sublanguage_1;
  // Compared after the folding, so an alias applies to all variants of its language: 0x0809
  // becomes 0x0409 and then 0x0009, and 0x0816 becomes 0x0416 and then 0x0816 again.
  for (const language_alias &a : language_aliases)
    if (value == a.from) {
      value = a.to;
      break;
    }
  language = value;
}

}  // extern "C"
