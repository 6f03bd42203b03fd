// Object names of the worksheet functions and the shared reduction request.
#pragma once

#include "reduce/date_context.hpp"

// The one request of the reduction chain and the light-time correction:
// parse_object writes its source side, the worksheet functions that call the
// reduction chain its target side. Zero at load.
extern transform_spec shared_spec;

// The object_ids of the theories (series/position.hpp), by name.
namespace body {
inline constexpr int earth = 0, barycentre = 1, earth_moon = 2, sun = 3, mercury = 4, venus = 5, mars = 6, jupiter = 7,
                     saturn = 8, uranus = 9, neptune = 10, pluto = 11, moon = 12;
}  // namespace body

// The object_id named by text (two-letter keys: EArth/ERde 0, BArycentre 1,
// EM barycentre 2, SOnne/SUn 3, MErcury 4, VEnus 5, MArs 6, JUpiter 7,
// SAturn 8, URanus 9, NEptune 10, PLuto 11, MOon 12), or -1. Always writes
// object (the result, -1 included), source_frame (0x100 for the Earth and the
// Moon, 0x300 for the barycentre, else 0) and source_equinox_mode (1 for the
// barycentre, the Earth-Moon barycentre and Pluto, else 0) of shared_spec.
int parse_object(const char *text);
