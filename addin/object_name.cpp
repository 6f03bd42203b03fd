/*
 * Turns an object name into its number and records in shared_spec the frame and equinox in which
 * that object's theory gives its places. The request is shared state, so each parse_object call
 * replaces the source side left by the one before.
 */
#include "addin/object_name.hpp"

#include <cstdint>

#include "addin/keyword.hpp"

transform_spec shared_spec{};

namespace {

struct object_source {
  int object;                 // object_id
  std::int32_t frame;         // frame_code of the object's theory
  std::int32_t equinox_mode;  // equinox_mode of the object's theory
};

constexpr std::int32_t geocentric = 0x100;
constexpr std::int32_t barycentric = 0x300;
constexpr std::int32_t of_date = 0;
constexpr std::int32_t j2000 = 1;

// Only two letters count: "Earth-Moon" matches EA and gives the Earth, while the Earth-Moon
// barycentre needs a text starting with EM.
constexpr keyword<object_source> objects[] = {
    {"EA", {body::earth, geocentric, of_date}},      // earth
    {"ER", {body::earth, geocentric, of_date}},      // Erde
    {"BA", {body::barycentre, barycentric, j2000}},  // barycentre
    {"EM", {body::earth_moon, 0, j2000}},            // Earth-Moon barycentre
    {"SO", {body::sun, 0, of_date}},                 // Sonne
    {"SU", {body::sun, 0, of_date}},                 // sun
    {"ME", {body::mercury, 0, of_date}},
    {"VE", {body::venus, 0, of_date}},
    {"MA", {body::mars, 0, of_date}},
    {"JU", {body::jupiter, 0, of_date}},
    {"SA", {body::saturn, 0, of_date}},
    {"UR", {body::uranus, 0, of_date}},
    {"NE", {body::neptune, 0, of_date}},
    {"PL", {body::pluto, 0, j2000}},
    {"MO", {body::moon, geocentric, of_date}},  // moon, Mond
};

// Used for unknown names, so that no frame or equinox of an earlier object survives beside the -1.
constexpr object_source no_object = {-1, 0, of_date};

}  // namespace

// The target side of shared_spec is not touched here; "Mond" writes 12, 0x100 and 0.
int parse_object(const char *text) {
  const object_source *found = match_word(text, objects);
  const object_source &s = found != nullptr ? *found : no_object;
  shared_spec.object = s.object;
  shared_spec.source_frame = s.frame;
  shared_spec.source_equinox_mode = s.equinox_mode;
  return s.object;
}
