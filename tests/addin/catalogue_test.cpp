// The catalogue as the host reads it: every display name, export name, type
// list and parameter text of the 22 functions, byte for byte in ISO 8859-1, in
// the language that SetLanguage selected.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

// The 86 entries {index, German, English}, written here in UTF-8 and turned
// into ISO 8859-1 before the comparison.
struct entry {
  // Repeats the entry's own position in texts, so that text() notices a row that was dropped,
  // inserted or swapped.
  int index;
  const char *german;
  const char *english;
};

// clang-format off
const entry texts[] = {
    {0, "Zahl", "value"},
    {1, "Zahl", "value"},
    {2, "Unterfunktion", "subfunction"},
    {3, "Name der gewünschten Unterfunktion", "name of the requested subfunction"},
    {4, "Nachkommastellen", "fractional part"},
    {5, "Legt die Zahl der angezeigten Nachkommastellen fest", "Sets the number of digits of the fractional part"},
    {6, "Einheitenzeichen", "unit chars"},
    {7, "Zeigt die Zeichen als Einheiten an. Eine leere Zeichenkette veranlasst Verwendung der internen Einheitenzeichen", "Displays the characters as units. An empty String forces use of builtin units"},
    {8, "Datum", "date"},
    {9, "Datum (erweiterter Bereich)", "date (extended range)"},
    {10, "Formatstring", "formatstring"},
    {11, "Zeigt das Datum nach den Regeln des Formatstrings an: [T][J][M|M$][T|T#][J][H][M][S|S#]", "Displays the date controlled by the format string: [D][Y][M|M$][D|D#][Y][H][M][S|S#]"},
    {12, "Jahr", "year"},
    {13, "Jahreszahl", "number of the year"},
    {14, "Objekt", "object"},
    {15, "Mögliche Werte: Sonne, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Mond", "Possible values: Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon"},
    {16, "Datum2", "date2"},
    {17, "Liefert die interne Zahl für ein beliebiges Datum. (Unterliegt nicht den StarOffice Beschränkungen)", "Converts any date to intern number. (Is not subject to  StarOffice limits)"},
    {18, "Ostern", "easter"},
    {19, "Berechnet den Ostertermin (Unterliegt nicht den StarOffice Beschränkungen)", "Compute the date of Easter (Is not subject to StarOffice limits)"},
    {20, "DMS", "DMS"},
    {21, "Wandelt einen dezimalen Winkel in eine sexagesimale Zeichenkette um (Grad, Minuten, Sekunden)", "Converts a decimal angle to an angle string (degrees, minutes, seconds)"},
    {22, "HMS", "HMS"},
    {23, "Wandelt einen dezimalen Winkel in eine sexagesimale Zeichenkette um (Stunden, Minuten, Sekunden)", "Converts a decimal angle to an angle string (hours, minutes, seconds)"},
    {24, "FORMATZEIT", "formatdate"},
    {25, "Formatiert Datum und Zeit (Unterliegt nicht den StarOffice Beschränkungen)", "Formats date and time. (Is not subject to StarOffice limits)"},
    {26, "Länge", "longitude"},
    {27, "Stellt die geografische Länge ein", "Sets the longitude"},
    {28, "Breite", "latitude"},
    {29, "Stellt die geografische Breite ein", "Sets the latitude"},
    {30, "Zeitzone", "timezone"},
    {31, "Stellt die Zeitzone ein", "Sets the timezone"},
    {32, "Mögliche Werte: Aktuell, System (ohne Sommerzeit), TD, UT, Keine, HHH$$$ (Zeit & Text = Zonenzeit- und Name)", "Possible values: actual, system (without dst), TD, UT, none HHH$$$ (time & text = zone time and name)"},
    {33, "Position", "position"},
    {34, "Berechnet die Koordinaten des Himmelskörpers", "Calculates the coordinates of the celestial body"},
    {35, "Mögliche Werte: r (w), l, b, x, y, z", "Possible values: r (g), l, b, x, y, z"},
    {36, "Koordinaten-Ursprung", "center of coordinates"},
    {37, "Mögliche Werte: heliozentrisch, geozentrisch, topozentrisch", "Possible values: heliocentric, geocentric, topocentric"},
    {38, "Bezugsebene", "reference plane"},
    {39, "Mögliche Werte: ekliptikal, äquatorial, horizontal", "Possible values: ecliptical, equatorial, horizontal"},
    {40, "Typus", "type"},
    {41, "Mögliche Werte: mittel, wahr, scheinbar", "Possible values: mean, true, apparent"},
    {42, "Äquinoktium", "equinox"},
    {43, "Mögliche Werte: Datum, J2000, B1950, ...", "Possible values: date, J2000, B1950, ..."},
    {44, "Sichtbar", "visible"},
    {45, "Berechnet die Aufgänge, Durchgänge, Untergänge und Dämmerungen", "Calculates the times of rising, transit, setting and twilight"},
    {46, "Mögliche Werte: Aufgang, Durchgang, Untergang, Kulmination, BB, BE, NB, NE, AB, AE", "Possible values: rise, transit, set, culmination cb, ce, nb, ne, ab, ae"},
    {47, "Physisch", "physical"},
    {48, "Berechnet die physischen Ephemeriden", "Calculates the ephemeris for physical observations"},
    {49, "Mögliche Werte: Defekt (q), Elongation, Helligkeit (m), Lichtzeit (LZ), Parallaxe, Phase (k), i, PRadius, Positionswinkel, Radius", "Possible values: defect (q), elongation, magnitude, lighttime  (lt), parallax, phase (k), i, pradius, positionangle, radius"},
    {50, "Rotation", "roatation"},
    {51, "Berechnet die kartografischen Koordinaten für den Himmelskärper", "Calculates the cartographic coordinates for the celestial body"},
    {52, "Mögliche Werte: pos, l, l1, l2, l3, b, beta, Colongitude, Lichtgrenze", "Possible values: pos, l, l1, l2, l3, b, beta, colongitude, terminator"},
    {53, "Besseltagzahl", "besseldaynum"},
    {54, "Berechnet die Besselschen Tageszahlen", "Calculates the Besselian day numbers"},
    {55, "Mögliche Werte: A, B, C, D, E, mn, taneps, Schiefe, X, Y", "Possible values: A, B, C, D, E, mn, taneps, obliquity, X, Y"},
    {56, "Lunation", "lunation"},
    {57, "Lunation ist die Zahl der Konjunktionen des Mondes mit der Sonne, d.h. die synodischen Monate (Neumonde) seit dem 1.1.2000", "Lunation is the number of conjunctions of the Moon and the Sun i.e. the synodic months (New Moons) since 1/1/2000"},
    {58, "Mondphase", "moonphase"},
    {59, "Berechnet die Zeitpunkte der Mondphasen", "Computes the time of the phases of the Moon"},
    {60, "Mögliche Werte: Neumond, Erstesviertel, Vollmond, Letztesviertel", "possible values: newmoon, firstquater, fullmoon, lastquater"},
    {61, "Apside", "apside"},
    {62, "Apside ist die Zahl der Konjunktionen des Mondes mit dem Perigäum, d.h. die anomalistischen Monate seit dem 1.1.2000", "Apside is the number of conjunctions of the Moon and the perigee, i.e. the anomalistic months since 1/1/2000"},
    {63, "Mondapside", "moonapside"},
    {64, "Berechnet die Apsiden des Mondes", "Computes the apsides of the Moon"},
    {65, "Mägliche Werte: Perigäum, PZeit, Apogäum, AZeit", "Possible values: perigee, ptime, apogee, atime"},
    {66, "Knoten", "node"},
    {67, "Knoten ist die Zahl der Konjunktionen des Mondes mit dem aufsteigenden Knoten, d.h. die drakonitischen Monate seit dem 1.1.2000", "Node is the number of conjunctions of the Moon and the ascending node, i.e. the draconitic months since 1/1/2000"},
    {68, "Mondknoten", "moonnode"},
    {69, "Berechnet die Zeitpunkte der Knotendurchgänge des Mondes", "Computes the times of the passages of the Moon through the nodes"},
    {70, "Mögliche Werte: Aufsteigend, Absteigend", "Possible values: ascending, descending"},
    {71, "Trope", "tropic"},
    {72, "Trope ist die Zahl der Konjunktionen des Mondes mit dem Frühlingspunkt, d.h. die tropischen Monate seit dem 1.1.2000", "Tropic is the number of conjunctions of the Moon and the equinox, i.e. the tropic months since 1/1/2000"},
    {73, "Mondmaxdekl", "moonmaxdecl"},
    {74, "Berechnet die maximalen Deklinationen des Mondes", "Computes the maximum declinations of the Moon"},
    {75, "Mögliche Werte: Nord, NZeit, Süd, SZeit", "Possible values: north, ntime, south, stime"},
    {76, "Eklipse", "eclipse"},
    {77, "Berechnet die Hauptcharakteristika einer Finsternis", "Calculates the principal characteristics of an eclipse"},
    {78, "Mögliche Werte: Sonne, Mond, Alle", "Possible values: solar, lunar, all"},
    {79, "Mögliche Werte: Typ, Zeit, Maximum, Gamma, U, Lunation, Totalitätshalbdauer, Partielle_Halbdauer, Halbschattenhalbdauer", "Possible values: type, time, maximum, gamma, u, lunation total_semiduration, partial_semiduration, penumbral_semidurationn"},
    {80, "Eine kurze Beschreibung der Finsternis", "A short description of the eclipse"},
    {81, "Eklipsentyp", "eclipsetype"},
    {82, "Der Rückgabewert von EKLIPSE(..., Typ)", "The return value from ECLIPSE(...,type)"},
    {83, "Jahreszeit", "season"},
    {84, "Berechnet den Beginn der Jahreszeiten", "Computes the beginning of the seasons"},
    {85, "Mögliche Werte: Frühling, Sommer, Herbst, Winter", "Possible values: spring, summer, autumn, winter"},
};
// clang-format on

// The function table: export name, display and description entries, type
// list (result first), and the name / description entries of each argument.
struct function_row {
  const char *export_name;
  // Display and description are indices into texts. In most rows the description directly follows
  // the display name, as with 16 and 17, but EP_ecltype has 81 and 80, so both are stored.
  int display;
  int description;
  // Holds one element more than arguments, because the result type comes first: EP_dms has four
  // types and three arguments.
  std::vector<std::int32_t> types;
  // Each pair gives the text indices of an argument's name and description. Functions share
  // entries, so changing text 8 affects every row with a date argument that names it.
  std::vector<std::pair<int, int>> arguments;
};

// Short names for the host's two type codes keep the rows of the table readable.
constexpr std::int32_t N = type_number;
constexpr std::int32_t T = type_text;

// The position of a row is the function number the host asks for, so the order is part of what is
// tested. Tests below also use numbers directly: 6 is EP_position and 20 is EP_ecltype.
const function_row table[] = {
    {"EP_date2", 16, 17, {N, T}, {{8, 9}}},
    {"EP_easter", 18, 19, {N, N}, {{12, 13}}},
    {"EP_dms", 20, 21, {T, N, N, T}, {{0, 1}, {4, 5}, {6, 7}}},
    {"EP_hms", 22, 23, {T, N, N, T}, {{0, 1}, {4, 5}, {6, 7}}},
    {"EP_datime", 24, 25, {T, N, T}, {{0, 1}, {10, 11}}},
    {"EP_timezone", 30, 31, {T, T}, {{2, 32}}},
    {"EP_position",
     33,
     34,
     {N, N, T, T, T, T, T, T, N, N},
     {{8, 9}, {14, 15}, {2, 35}, {36, 37}, {38, 39}, {40, 41}, {42, 43}, {26, 27}, {28, 29}}},
    {"EP_visible", 44, 45, {N, N, T, T, T, N, N}, {{8, 9}, {14, 15}, {2, 46}, {30, 32}, {26, 27}, {28, 29}}},
    {"EP_physical", 47, 48, {N, N, T, T}, {{8, 9}, {14, 15}, {2, 49}}},
    {"EP_rotation", 50, 51, {N, N, T, T, T, N, N}, {{8, 9}, {14, 15}, {36, 37}, {2, 52}, {26, 27}, {28, 29}}},
    {"EP_besseldn", 53, 54, {N, N, T}, {{8, 9}, {2, 55}}},
    {"EP_lunation", 56, 57, {N, N}, {{8, 9}}},
    {"EP_moonphase", 58, 59, {N, N, T, T}, {{56, 57}, {2, 60}, {30, 32}}},
    {"EP_apside", 61, 62, {N, N}, {{8, 9}}},
    {"EP_moonapside", 63, 64, {N, N, T, T}, {{61, 62}, {2, 65}, {30, 32}}},
    {"EP_node", 66, 67, {N, N}, {{8, 9}}},
    {"EP_moonnode", 68, 69, {N, N, T, T}, {{66, 67}, {2, 70}, {30, 32}}},
    {"EP_tropic", 71, 72, {N, N}, {{8, 9}}},
    {"EP_moonmaxdecl", 73, 74, {N, N, T, T}, {{71, 72}, {2, 75}, {30, 32}}},
    {"EP_eclipse", 76, 77, {N, N, T, T, T}, {{56, 57}, {2, 78}, {2, 79}, {30, 32}}},
    {"EP_ecltype", 81, 80, {T, N}, {{0, 82}}},
    {"EP_season", 83, 84, {N, N, T, T}, {{12, 13}, {2, 85}, {30, 32}}},
};

// UTF-8 to ISO 8859-1 (every character of the catalogue lies below U+0100).
std::string latin1(const char *utf8) {
  // Handles one-byte and two-byte UTF-8 sequences only, which is enough below U+0100; a longer
  // sequence in texts would come out as wrong bytes.
  std::string out;
  // The bytes are read as unsigned, since with a signed char those from 0x80 up would be negative
  // and pass the ASCII test below.
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(utf8); *p != 0; ++p) {
    if (*p < 0x80) {
      out += static_cast<char>(*p);
    } else {
      // Joins the low bits of the lead byte with the six bits of the following one. For ü, the
      // bytes C3 BC give (0x03 << 6) | 0x3C = 0xFC, its ISO 8859-1 code.
      out += static_cast<char>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
      // Skips the second byte of the pair; the loop's own step then passes on to the next
      // character.
      ++p;
    }
  }
  return out;
}

// Looks up one expected text in the host's encoding. The index must lie within texts, as it is
// used directly. The check is an EXPECT because the ASSERT macros return without a value and
// cannot be used in a function that returns a string.
std::string text(int index, bool german) {
  EXPECT_EQ(texts[index].index, index);
  return latin1(german ? texts[index].german : texts[index].english);
}

// Compares what the host read with the table in one language.
void expect_catalogue(const test_host &host, bool german) {
  const char *language = german ? "German" : "English";
  // Must stop here on a mismatch, because the loop indexes the host's list up to the size of the
  // table. An ASSERT leaves only this function, so the calling test carries on after it.
  ASSERT_EQ(host.functions().size(), std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const function_row &row = table[i];
    const function_entry &f = host.functions()[i];
    // Adds the function and language to each failure message from this pass of the loop, which
    // otherwise would show only the differing values.
    SCOPED_TRACE(std::string(row.export_name) + " in " + language);
    EXPECT_EQ(f.export_name, row.export_name);
    EXPECT_NE(f.address, nullptr) << "the export name does not resolve";
    EXPECT_EQ(f.display_name, text(row.display, german));
    // Fatal, since the checks below use f.count to index both the parameters and the row's
    // arguments.
    ASSERT_EQ(f.count, row.types.size());
    // Runs over all slots, not just the used ones: for EP_easter slots 0 and 1 must be numbers and
    // the rest must still read type_unset.
    for (std::size_t k = 0; k < host_max_params; ++k)
      EXPECT_EQ(f.types[k], k < row.types.size() ? row.types[k] : type_unset) << "type " << k;
    // The list holds the function's own description at 0, the arguments from 1 to count - 1, and
    // one extra answer at count. For EP_dms, with count 4, that makes five entries, the last being
    // a request past the end.
    ASSERT_EQ(f.params.size(), f.count + 1u);
    EXPECT_EQ(f.params[0].first, "");
    EXPECT_EQ(f.params[0].second, text(row.description, german));
    // The count includes the result, so argument k is found at arguments[k - 1]; for EP_dms, k = 1
    // reads the pair {0, 1}.
    for (std::size_t k = 1; k < f.count; ++k) {
      EXPECT_EQ(f.params[k].first, text(row.arguments[k - 1].first, german)) << "parameter " << k;
      EXPECT_EQ(f.params[k].second, text(row.arguments[k - 1].second, german)) << "parameter " << k;
    }
    // A request one past the last argument must give two empty strings, not the texts of a
    // neighbouring function.
    EXPECT_EQ(f.params[f.count], std::make_pair(std::string(), std::string())) << "parameter past the last";
  }
}

}  // namespace

// No language is set here, so the texts must come from the initial state. The fresh process
// matters: a language chosen by an earlier test would otherwise hide a wrong default.
TEST(Catalogue, GermanUntilTheHostSetsALanguage) {
  in_fresh_process([] {
    test_host host;
    const std::uint16_t n = host.count();
    // Checked before the catalogue is read, because n then decides how many functions are
    // requested.
    ASSERT_EQ(n, 22);
    host.read_catalogue(n);
    expect_catalogue(host, true);
  });
}

TEST(Catalogue, FollowsEveryLanguageTheHostSets) {
  // Each step applies to the state the one before left: an identifier whose
  // low ten bits exceed 0x1FF leaves the language as it was.
  struct step {
    std::uint16_t id;
    bool german;
  };
  // The order matters. Low ten bits equal to 7 select German whatever the higher bits are, so
  // 0x0C07 and 0x8007 both do. 0x0200 and 0xFFFF are expected in English only because English was
  // active before them, and 0x03FF in German because it follows 0x0C07.
  const step steps[] = {
      {0x0409, false}, {0x0200, false}, {0x0C07, true}, {0x03FF, true},  {0x0809, false},
      {0x0007, true},  {0x0416, false}, {0x1407, true}, {0x040C, false}, {0xFFFF, false},
      {0x0407, true},  {0x0404, false}, {0x8007, true}, {0x0414, false}, {0x0807, true},
  };
  in_fresh_process([&] {
    // One host serves all steps, so that the language left by one step is the starting point of
    // the next.
    test_host host;
    for (const step &s : steps) {
      SCOPED_TRACE("after SetLanguage(" + std::to_string(s.id) + ")");
      // The number of functions must not depend on the language, so it is checked again after each
      // change.
      ASSERT_EQ(host.start(s.id), 22);
      expect_catalogue(host, s.german);
    }
  });
}

// The language word the host reads back: the primary language of a Windows
// language identifier with sublanguage 1 (0x400), except four identifiers
// kept under another one ([MS-LCID]: zh-TW as zh, en-US as en, nb-NO as no,
// pt-BR as pt-PT). Every English variant thus reads 0x0009.
TEST(Catalogue, KeepsTheLanguageWordOfTheIdentifier) {
  struct step {
    std::uint16_t id, word;
  };
  // 0x0C07 has primary language 7, and 7 + 0x400 gives 0x0407. For 0x0809 the same rule leads to
  // 0x0409, which is kept as 0x0009. The last identifier, 0x0200, is ignored and must leave the
  // 0x0816 of the step before it, so it cannot be moved freely.
  const step steps[] = {
      {0x0C07, 0x0407}, {0x0007, 0x0407}, {0x040C, 0x040C}, {0x0409, 0x0009}, {0x0809, 0x0009},
      {0x0404, 0x0004}, {0x0414, 0x0014}, {0x0416, 0x0816}, {0x0816, 0x0816}, {0x0200, 0x0816},
  };
  in_fresh_process([&] {
    test_host host;
    for (const step &s : steps) {
      host.start(s.id);
      // Reads the stored word itself, which the texts cannot show: 0x040C and 0x0409 both select
      // English texts but store different words.
      EXPECT_EQ(host.global<std::uint16_t>("language"), s.word) << "after SetLanguage(" << s.id << ")";
    }
  });
}

TEST(Catalogue, NumbersOutsideTheTableGiveEmptyAnswers) {
  in_fresh_process([] {
    test_host host;
    host.start(host_english);
    // Valid numbers run from 0 to 21, so 22 is the first one outside and 0xFFFF the largest a
    // 16-bit number can hold.
    for (std::uint16_t number : {22, 23, 0xFFFF}) {
      SCOPED_TRACE(number);
      host_buffer export_name, display_name;
      // The filler makes a call that writes nothing visible: the first byte would still be a
      // question mark instead of the terminating zero.
      export_name.fill('?');
      display_name.fill('?');
      std::array<std::int32_t, host_max_params> types;
      types.fill(type_unset);
      // Starts at a nonzero value so that the zero expected below has to be written by the call.
      std::uint16_t count = 7;
      host.get_function_data(&number, export_name.data(), &count, types.data(), display_name.data());
      EXPECT_EQ(export_name[0], 0);
      EXPECT_EQ(display_name[0], 0);
      EXPECT_EQ(count, 0);
      // The array was filled with type_unset beforehand, so this shows that no type code was
      // stored for an unknown function.
      for (std::int32_t t : types) EXPECT_EQ(t, type_unset);
      EXPECT_EQ(host.parameter(number, 0), std::make_pair(std::string(), std::string()));
    }
    // EP_date2 has one argument, so parameters 0 and 1 exist and 2 is the first past the end.
    EXPECT_EQ(host.parameter(0, 2), std::make_pair(std::string(), std::string()));
    // The function number is valid here and only the parameter number is out of range, at its
    // largest possible value.
    EXPECT_EQ(host.parameter(6, 0xFFFF), std::make_pair(std::string(), std::string()));
    // The eclipse type: its description entry lies below its display entry.
    EXPECT_EQ(host.parameter(20, 0), std::make_pair(std::string(), text(80, false)));
  });
}

TEST(Catalogue, EveryTextArrivesZeroFilledToTheEndOfTheBuffer) {
  // The host copy fills the buffer behind the text with zero bytes, whatever
  // the host left in it.
  auto expect_zero_filled = [](const host_buffer &b, const char *what) {
    // The search is bounded by the buffer size. If no zero byte exists, n equals that size and the
    // next check fails without reading past the end.
    const std::size_t n = strnlen(b.data(), b.size());
    ASSERT_LT(n, b.size()) << what;
    // Stops at the first wrong byte, so that one unfilled buffer does not produce a failure for
    // every byte in it.
    for (std::size_t k = n; k < b.size(); ++k) ASSERT_EQ(b[k], 0) << what << " byte " << k;
  };
  in_fresh_process([&] {
    test_host host;
    host.start(host_german);
    for (std::uint16_t i = 0; i < 22; ++i) {
      SCOPED_TRACE(table[i].export_name);
      host_buffer export_name, display_name;
      // Filling with 0xFF means that a byte the call leaves untouched cannot pass for a zero.
      export_name.fill('\xFF');
      display_name.fill('\xFF');
      std::array<std::int32_t, host_max_params> types;
      std::uint16_t count = 0;
      host.get_function_data(&i, export_name.data(), &count, types.data(), display_name.data());
      expect_zero_filled(export_name, "export name");
      expect_zero_filled(display_name, "display name");
      // The count just received includes the result, so this visits exactly the arguments: for
      // EP_dms, 1 to 3. Parameter 0, the function's own description, is not part of this loop.
      for (std::uint16_t k = 1; k < count; ++k) {
        host_buffer name, description;
        name.fill('\xFF');
        description.fill('\xFF');
        // Both numbers are passed by address, which is why the loop counters are 16-bit variables
        // of the type the interface uses.
        host.get_parameter_description(&i, &k, name.data(), description.data());
        expect_zero_filled(name, "parameter name");
        expect_zero_filled(description, "parameter description");
      }
    }
  });
}
