/*
 * Gives the pole, prime meridians, squared axis ratio and longitude sense of the Sun, Pluto and
 * the planets other than the Earth at an instant. Each body is a constant set of polynomials in t,
 * which evaluate turns into a rotation_model; the rot_ functions here only bind a body to it.
 * orientation picks a model by object number and also reaches rot_moon, which sums librations
 * instead. The polynomial models touch no shared state, whereas rot_moon overwrites the
 * multiple-angle tables.
 */
#include "events/rotation_model.hpp"

namespace {

// c0 + c1 t + c2 t^2 (radians; radians per century, per century squared).
struct poly2 {
  long double c0, c1, c2;
  // Horner's scheme, t in centuries: Mercury's pole_lat at t = 1 is 1.4484002 - 0.00003219 +
  // 0.00000011 = 1.44836812.
  long double at(long double t) const { return c0 + t * (c1 + t * c2); }
};

// One body's elements referred to the ecliptic and equinox of date.
struct body_elements {
  poly2 pole_lon;
  poly2 pole_lat;
  poly2 w;
  // An offset from w, not a meridian of its own. rotation adds it after applying sense, which
  // gives the System II meridian only where sense is -1, as for Jupiter; the same holds for w3.
  poly2 w2;
  poly2 w3;
  // A literal, so a new flattening in shape must be carried over by hand: Mars has (1 -
  // 0.00518645)^2 = 0.989654.
  double axis2;  // (1 - f)^2 of the flattening in the body table
  // Except for the Sun, opposite in sign to the rate of w, so that sense * (longitude - w) grows
  // as the body turns.
  std::int32_t sense;
};

// A zero offset makes cm2 or cm3 equal to cm1.
constexpr poly2 none{0, 0, 0};

// IAU 1982 cartographic elements (Davies et al., Celest. Mech. 29, 309, 1983),
// pole from right ascension and declination of J2000 and prime meridian from
// the node of the body's equator on the ecliptic of date; the Sun: Carrington.
// clang-format off
constexpr body_elements sun{{6.0346574L, 0.0243618874L, 0},
                            {1.44426L, 0, 0},
                            {0.401054L, 9042.290911911L, 0},
                            none, none, 1, +1};
constexpr body_elements mercury{{5.5578321L, 0.02068226L, 2.83e-06L},
                                {1.4484002L, -3.219e-05L, 1.1e-07L},
                                {5.0822333L, 3913.18502676L, 2.57e-06L},
                                none, none, 1, -1};
constexpr body_elements venus{{0.55891753L, 0.01618666L, -1.357e-05L},
                              {1.5486354L, 0.00013761L, -7e-08L},
                              {0.70586923L, -944.369979133L, 1.895e-05L},
                              none, none, 1, +1};
constexpr body_elements mars{{6.15937993988L, 0.0204668469L, 4.742451e-06L},
                             {1.10447647401L, -6.9020936e-05L, -5.88045e-07L},
                             {2.37383439818L, 223687.153017091L, 1.063422e-06L},
                             none, none, 0.9896539992636026, -1};
constexpr body_elements jupiter{{4.32486952926L, 0.024000400505L, -1.7472573e-05L},
                                {1.53200706905L, -0.000192369834L, -1.24825e-07L},
                                {1.52765401672L, 559645.017243206L, 2.2868529e-05L},
                                {-0.415388361975L, -4863.98391588975L, 0},
                                {3.80219977547L, -4694.4138344184L, 0},
                                0.8745825618536163, -1};
constexpr body_elements saturn{{1.38805966403L, 0.024131309314L, 7.064629e-06L},
                               {1.08124501569L, 0.00021880304L, -3.9033e-08L},
                               {3.26772856896L, 538225.63790101L, -1.910874e-06L},
                               none,
                               {-3.28651955869L, -21359.5176684971L, -3.4e-11L},
                               0.79634045811681, -1};
constexpr body_elements uranus{{4.49868251446L, 0.024385621341L, 5.250146e-06L},
                               {0.136250733921L, -0.000226117034L, 3.9673e-08L},
                               {4.65362089905L, -353746.77679367L, 9.83386e-07L},
                               none, none, 0.9409, +1};
constexpr body_elements neptune{{5.4324518L, 0.02409003L, 4.51e-06L},
                                {1.0561384L, -0.0001572L, 7.8e-07L},
                                {1.5181501L, 298819.457815L, 1.02e-06L},
                                none, none, 0.94887081, -1};
constexpr body_elements pluto{{5.5035529L, 0.02431321L, 5.21e-06L},
                              {0.37191817L, -0.00014509L, 8.4e-07L},
                              {4.1221584L, -35931.0076011L, 5.1e-07L},
                              none, none, 1, +1};
// clang-format on

rotation_model *evaluate(const body_elements &b, double t, rotation_model *out) {
  // Where long double is wider than double, the large products keep their extra digits until the
  // final rounding.
  const long double tl = t;
  out->pole_lon = static_cast<double>(b.pole_lon.at(tl));
  out->pole_lat = static_cast<double>(b.pole_lat.at(tl));
  // Not reduced to one turn: Jupiter's w at t = 1 is about 559646.54 rad.
  out->w = static_cast<double>(b.w.at(tl));
  out->w2 = static_cast<double>(b.w2.at(tl));
  out->w3 = static_cast<double>(b.w3.at(tl));
  out->axis2 = b.axis2;
  out->sense = b.sense;
  return out;
}

}  // namespace

rotation_model *rot_sun(double t, rotation_model *out) { return evaluate(sun, t, out); }
rotation_model *rot_mercury(double t, rotation_model *out) { return evaluate(mercury, t, out); }
rotation_model *rot_venus(double t, rotation_model *out) { return evaluate(venus, t, out); }
rotation_model *rot_mars(double t, rotation_model *out) { return evaluate(mars, t, out); }
rotation_model *rot_jupiter(double t, rotation_model *out) { return evaluate(jupiter, t, out); }
rotation_model *rot_saturn(double t, rotation_model *out) { return evaluate(saturn, t, out); }
rotation_model *rot_uranus(double t, rotation_model *out) { return evaluate(uranus, t, out); }
rotation_model *rot_neptune(double t, rotation_model *out) { return evaluate(neptune, t, out); }
rotation_model *rot_pluto(double t, rotation_model *out) { return evaluate(pluto, t, out); }

void orientation(int object, double t, rotation_model *out) {
  using model_fn = rotation_model *(*)(double, rotation_model *);
  // Objects 3 (the Sun) to 12 (the Moon).
  constexpr model_fn models[] = {rot_sun,    rot_mercury, rot_venus,   rot_mars,  rot_jupiter,
                                 rot_saturn, rot_uranus,  rot_neptune, rot_pluto, rot_moon};
  // Ties the table's order to the object numbers: object 7 takes models[4], rot_jupiter. A new
  // entry must keep that order.
  constexpr int first = 3;
  constexpr int count = sizeof models / sizeof models[0];
  // No failure is reported, so a caller passing 0, 1, 2 or 13 keeps whatever *out held before.
  if (object >= first && object < first + count) models[object - first](t, out);
}
