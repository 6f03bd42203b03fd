#include "events/physical.hpp"

namespace {

// Kilometres per astronomical unit of the lunar theories and the body table.
constexpr double km_per_au = 149597870.66;

}  // namespace

// Equatorial radius (km, turned to AU) and flattening by object_id.
const double shape[13][2] = {
    {6378.137 / km_per_au, 0.00335281},  // Earth
    {0, 0},                              // solar-system barycentre
    {0, 0},                              // Earth-Moon barycentre
    {696000 / km_per_au, 0},             // Sun
    {2439.7 / km_per_au, 0},             // Mercury
    {6051.9 / km_per_au, 0},             // Venus
    {3397 / km_per_au, 0.00518645},      // Mars
    {71492 / km_per_au, 0.06480881},     // Jupiter
    {60268 / km_per_au, 0.1076209},      // Saturn
    {25559 / km_per_au, 0.03},           // Uranus
    {24764 / km_per_au, 0.0259},         // Neptune
    {1151 / km_per_au, 0},               // Pluto
    {1738.2 / km_per_au, 0},             // Moon
};
