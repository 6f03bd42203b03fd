#include "events/physical.hpp"

#include "numeric/constants.hpp"

using skyvane::au_km;

// Equatorial radius (km, turned to AU) and flattening by object_id.
const double shape[13][2] = {
    {6378.137 / au_km, 0.00335281},  // Earth
    {0, 0},                          // solar-system barycentre
    {0, 0},                          // Earth-Moon barycentre
    {696000 / au_km, 0},             // Sun
    {2439.7 / au_km, 0},             // Mercury
    {6051.9 / au_km, 0},             // Venus
    {3397 / au_km, 0.00518645},      // Mars
    {71492 / au_km, 0.06480881},     // Jupiter
    {60268 / au_km, 0.1076209},      // Saturn
    {25559 / au_km, 0.03},           // Uranus
    {24764 / au_km, 0.0259},         // Neptune
    {1151 / au_km, 0},               // Pluto
    {1738.2 / au_km, 0},             // Moon
};
