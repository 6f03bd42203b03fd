/*
 * Holds a fixed table of German and English text pairs and hands out one text of a pair on
 * request. The caller names an entry by its index, the language setting picks the member, and the
 * answer points into constant data, so nothing is copied or built at run time. Position in the
 * table is the only link between an index and its texts. The assertion after the table compares
 * the number of entries with catalogue_size: a forgotten entry stops the build, but two entries in
 * swapped order still compile. A new text needs its index, its entry at the same position and a
 * larger catalogue_size.
 */
#include "addin/catalogue.hpp"

#include "addin/host_interface.hpp"

namespace {

// One text in both languages, to be filled as a pair: a member left out of an initializer would
// become a null pointer, and the assertion on the table size would not notice. The entries are
// initialized by position, German first, so exchanging the two members here would exchange the
// languages of the whole table without an error. Both members point to string literals, which lets
// the table be constexpr and ready before any constructor of a static object runs.
struct catalogue_entry {
  // One byte per character, so a consumer that expects UTF-8 has to convert the text. A hex escape
  // takes in all the hex digits that follow it, which decides where a literal must be split:
  // "S\xFC" "d" in entry 75 would otherwise read as the single escape \xFCd, too large for a char,
  // while "gew\xFCnschten" in entry 3 needs no split because n is no hex digit.
  const char *german;
  // Plain ASCII in all entries, so it needs no escapes. In the lists of possible values the two
  // members hold words for the user to type, not mere translations: entry 55 offers Schiefe in
  // German and obliquity in English, and EP_besseldn has both S and O in its own keyword table,
  // whatever the language. Editing a word here changes only the displayed text; the accepted words
  // change in the table of the function concerned.
  const char *english;
};

// German texts in ISO 8859-1: the umlauts and sharp s are written as escapes
// (a string break follows an escape that precedes a hex digit).
// clang-format off
// One entry per catalogue_index, in its order.
constexpr catalogue_entry entries[] = {
    // 0 value
    {"Zahl",
     "value"},
    // 1 value_about
    {"Zahl",
     "value"},
    // 2 subfunction
    {"Unterfunktion",
     "subfunction"},
    // 3 subfunction_about
    {"Name der gew\xFCnschten Unterfunktion",
     "name of the requested subfunction"},
    // 4 digits
    {"Nachkommastellen",
     "fractional part"},
    // 5 digits_about
    {"Legt die Zahl der angezeigten Nachkommastellen fest",
     "Sets the number of digits of the fractional part"},
    // 6 units
    {"Einheitenzeichen",
     "unit chars"},
    // 7 units_about
    {"Zeigt die Zeichen als Einheiten an. Eine leere Zeichenkette veranlasst Verwendung der internen Einheitenzeichen",
     "Displays the characters as units. An empty String forces use of builtin units"},
    // 8 date
    {"Datum",
     "date"},
    // 9 date_about
    {"Datum (erweiterter Bereich)",
     "date (extended range)"},
    // 10 format
    {"Formatstring",
     "formatstring"},
    // 11 format_about
    {"Zeigt das Datum nach den Regeln des Formatstrings an: [T][J][M|M$][T|T#][J][H][M][S|S#]",
     "Displays the date controlled by the format string: [D][Y][M|M$][D|D#][Y][H][M][S|S#]"},
    // 12 year
    {"Jahr",
     "year"},
    // 13 year_about
    {"Jahreszahl",
     "number of the year"},
    // 14 object
    {"Objekt",
     "object"},
    // 15 object_values
    {"M\xF6gliche Werte: Sonne, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Mond",
     "Possible values: Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon"},
    // 16 date2
    {"Datum2",
     "date2"},
    // 17 date2_about
    {"Liefert die interne Zahl f\xFCr ein beliebiges Datum. (Unterliegt nicht den StarOffice Beschr\xE4nkungen)",
     "Converts any date to intern number. (Is not subject to  StarOffice limits)"},
    // 18 easter
    {"Ostern",
     "easter"},
    // 19 easter_about
    {"Berechnet den Ostertermin (Unterliegt nicht den StarOffice Beschr\xE4nkungen)",
     "Compute the date of Easter (Is not subject to StarOffice limits)"},
    // 20 dms
    {"DMS",
     "DMS"},
    // 21 dms_about
    {"Wandelt einen dezimalen Winkel in eine sexagesimale Zeichenkette um (Grad, Minuten, Sekunden)",
     "Converts a decimal angle to an angle string (degrees, minutes, seconds)"},
    // 22 hms
    {"HMS",
     "HMS"},
    // 23 hms_about
    {"Wandelt einen dezimalen Winkel in eine sexagesimale Zeichenkette um (Stunden, Minuten, Sekunden)",
     "Converts a decimal angle to an angle string (hours, minutes, seconds)"},
    // 24 datime
    {"FORMATZEIT",
     "formatdate"},
    // 25 datime_about
    {"Formatiert Datum und Zeit (Unterliegt nicht den StarOffice Beschr\xE4nkungen)",
     "Formats date and time. (Is not subject to StarOffice limits)"},
    // 26 longitude
    {"L\xE4nge",
     "longitude"},
    // 27 longitude_about
    {"Stellt die geografische L\xE4nge ein",
     "Sets the longitude"},
    // 28 latitude
    {"Breite",
     "latitude"},
    // 29 latitude_about
    {"Stellt die geografische Breite ein",
     "Sets the latitude"},
    // 30 zone
    {"Zeitzone",
     "timezone"},
    // 31 zone_about
    {"Stellt die Zeitzone ein",
     "Sets the timezone"},
    // 32 zone_values
    {"M\xF6gliche Werte: Aktuell, System (ohne Sommerzeit), TD, UT, Keine, HHH$$$ (Zeit & Text = Zonenzeit- und Name)",
     "Possible values: actual, system (without dst), TD, UT, none HHH$$$ (time & text = zone time and name)"},
    // 33 position
    {"Position",
     "position"},
    // 34 position_about
    {"Berechnet die Koordinaten des Himmelsk\xF6rpers",
     "Calculates the coordinates of the celestial body"},
    // 35 position_values
    {"M\xF6gliche Werte: r (w), l, b, x, y, z",
     "Possible values: r (g), l, b, x, y, z"},
    // 36 centre
    {"Koordinaten-Ursprung",
     "center of coordinates"},
    // 37 centre_values
    {"M\xF6gliche Werte: heliozentrisch, geozentrisch, topozentrisch",
     "Possible values: heliocentric, geocentric, topocentric"},
    // 38 plane
    {"Bezugsebene",
     "reference plane"},
    // 39 plane_values
    {"M\xF6gliche Werte: ekliptikal, \xE4quatorial, horizontal",
     "Possible values: ecliptical, equatorial, horizontal"},
    // 40 type
    {"Typus",
     "type"},
    // 41 type_values
    {"M\xF6gliche Werte: mittel, wahr, scheinbar",
     "Possible values: mean, true, apparent"},
    // 42 equinox
    {"\xC4quinoktium",
     "equinox"},
    // 43 equinox_values
    {"M\xF6gliche Werte: Datum, J2000, B1950, ...",
     "Possible values: date, J2000, B1950, ..."},
    // 44 visible
    {"Sichtbar",
     "visible"},
    // 45 visible_about
    {"Berechnet die Aufg\xE4nge, Durchg\xE4nge, Unterg\xE4nge und D\xE4mmerungen",
     "Calculates the times of rising, transit, setting and twilight"},
    // 46 visible_values
    {"M\xF6gliche Werte: Aufgang, Durchgang, Untergang, Kulmination, BB, BE, NB, NE, AB, AE",
     "Possible values: rise, transit, set, culmination cb, ce, nb, ne, ab, ae"},
    // 47 physical
    {"Physisch",
     "physical"},
    // 48 physical_about
    {"Berechnet die physischen Ephemeriden",
     "Calculates the ephemeris for physical observations"},
    // 49 physical_values
    {"M\xF6gliche Werte: Defekt (q), Elongation, Helligkeit (m), Lichtzeit (LZ), Parallaxe, Phase (k), i, PRadius, Positionswinkel, Radius",
     "Possible values: defect (q), elongation, magnitude, lighttime  (lt), parallax, phase (k), i, pradius, positionangle, radius"},
    // 50 rotation
    {"Rotation",
     "roatation"},
    // 51 rotation_about
    {"Berechnet die kartografischen Koordinaten f\xFCr den Himmelsk\xE4rper",
     "Calculates the cartographic coordinates for the celestial body"},
    // 52 rotation_values
    {"M\xF6gliche Werte: pos, l, l1, l2, l3, b, beta, Colongitude, Lichtgrenze",
     "Possible values: pos, l, l1, l2, l3, b, beta, colongitude, terminator"},
    // 53 besseldn
    {"Besseltagzahl",
     "besseldaynum"},
    // 54 besseldn_about
    {"Berechnet die Besselschen Tageszahlen",
     "Calculates the Besselian day numbers"},
    // 55 besseldn_values
    {"M\xF6gliche Werte: A, B, C, D, E, mn, taneps, Schiefe, X, Y",
     "Possible values: A, B, C, D, E, mn, taneps, obliquity, X, Y"},
    // 56 lunation
    {"Lunation",
     "lunation"},
    // 57 lunation_about
    {"Lunation ist die Zahl der Konjunktionen des Mondes mit der Sonne, d.h. die synodischen Monate (Neumonde) seit dem 1.1.2000",
     "Lunation is the number of conjunctions of the Moon and the Sun i.e. the synodic months (New Moons) since 1/1/2000"},
    // 58 moonphase
    {"Mondphase",
     "moonphase"},
    // 59 moonphase_about
    {"Berechnet die Zeitpunkte der Mondphasen",
     "Computes the time of the phases of the Moon"},
    // 60 moonphase_values
    {"M\xF6gliche Werte: Neumond, Erstesviertel, Vollmond, Letztesviertel",
     "possible values: newmoon, firstquater, fullmoon, lastquater"},
    // 61 apside
    {"Apside",
     "apside"},
    // 62 apside_about
    {"Apside ist die Zahl der Konjunktionen des Mondes mit dem Perig\xE4um, d.h. die anomalistischen Monate seit dem 1.1.2000",
     "Apside is the number of conjunctions of the Moon and the perigee, i.e. the anomalistic months since 1/1/2000"},
    // 63 moonapside
    {"Mondapside",
     "moonapside"},
    // 64 moonapside_about
    {"Berechnet die Apsiden des Mondes",
     "Computes the apsides of the Moon"},
    // 65 moonapside_values
    {"M\xE4gliche Werte: Perig\xE4um, PZeit, Apog\xE4um, AZeit",
     "Possible values: perigee, ptime, apogee, atime"},
    // 66 node
    {"Knoten",
     "node"},
    // 67 node_about
    {"Knoten ist die Zahl der Konjunktionen des Mondes mit dem aufsteigenden Knoten, d.h. die drakonitischen Monate seit dem 1.1.2000",
     "Node is the number of conjunctions of the Moon and the ascending node, i.e. the draconitic months since 1/1/2000"},
    // 68 moonnode
    {"Mondknoten",
     "moonnode"},
    // 69 moonnode_about
    {"Berechnet die Zeitpunkte der Knotendurchg\xE4nge des Mondes",
     "Computes the times of the passages of the Moon through the nodes"},
    // 70 moonnode_values
    {"M\xF6gliche Werte: Aufsteigend, Absteigend",
     "Possible values: ascending, descending"},
    // 71 tropic
    {"Trope",
     "tropic"},
    // 72 tropic_about
    {"Trope ist die Zahl der Konjunktionen des Mondes mit dem Fr\xFChlingspunkt, d.h. die tropischen Monate seit dem 1.1.2000",
     "Tropic is the number of conjunctions of the Moon and the equinox, i.e. the tropic months since 1/1/2000"},
    // 73 moonmaxdecl
    {"Mondmaxdekl",
     "moonmaxdecl"},
    // 74 moonmaxdecl_about
    {"Berechnet die maximalen Deklinationen des Mondes",
     "Computes the maximum declinations of the Moon"},
    // 75 moonmaxdecl_values
    {"M\xF6gliche Werte: Nord, NZeit, S\xFC" "d, SZeit",
     "Possible values: north, ntime, south, stime"},
    // 76 eclipse
    {"Eklipse",
     "eclipse"},
    // 77 eclipse_about
    {"Berechnet die Hauptcharakteristika einer Finsternis",
     "Calculates the principal characteristics of an eclipse"},
    // 78 eclipse_kind_values
    {"M\xF6gliche Werte: Sonne, Mond, Alle",
     "Possible values: solar, lunar, all"},
    // 79 eclipse_values
    {"M\xF6gliche Werte: Typ, Zeit, Maximum, Gamma, U, Lunation, Totalit\xE4tshalbdauer, Partielle_Halbdauer, Halbschattenhalbdauer",
     "Possible values: type, time, maximum, gamma, u, lunation total_semiduration, partial_semiduration, penumbral_semidurationn"},
    // 80 ecltype_about
    {"Eine kurze Beschreibung der Finsternis",
     "A short description of the eclipse"},
    // 81 ecltype
    {"Eklipsentyp",
     "eclipsetype"},
    // 82 ecltype_value_about
    {"Der R\xFC" "ckgabewert von EKLIPSE(..., Typ)",
     "The return value from ECLIPSE(...,type)"},
    // 83 season
    {"Jahreszeit",
     "season"},
    // 84 season_about
    {"Berechnet den Beginn der Jahreszeiten",
     "Computes the beginning of the seasons"},
    // 85 season_values
    {"M\xF6gliche Werte: Fr\xFChling, Sommer, Herbst, Winter",
     "Possible values: spring, summer, autumn, winter"},
};
// clang-format on

static_assert(sizeof entries / sizeof entries[0] == catalogue_size);

}  // namespace

// Reads language anew on each call, so a change of language shows from the next call on, while a
// pointer fetched earlier still points to the text in the former language. Callers that keep texts
// across a change must fetch them again. The result is a string literal: it must be neither
// modified nor freed.
const char *catalogue_text(catalogue_index index) {
  // The numeric value of index is the subscript itself, with no offset or search: 18 selects the
  // pair "Ostern" and "easter", 19 the description that belongs to it. The index values must
  // therefore count up from 0 without gaps in the order of the entries. An insertion in the middle
  // moves every later entry by one and has to be made at the same place on both sides, or names
  // and descriptions get mixed up.
  const catalogue_entry &e = entries[static_cast<unsigned>(index)];
  // Only equality with german_language gives German; any other value falls back to English, so
  // each setting yields a text. EP_ecltype makes the same test for its own eclipse names, which
  // keeps its answers in the language of the descriptions shown here.
  return language == german_language ? e.german : e.english;
}
