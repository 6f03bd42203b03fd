#include <cmath>

#include "events/physical.hpp"
#include "numeric/constants.hpp"

namespace {

// clang-format off
enum : int { earth, barycentre, em_barycentre, sun, mercury, venus, mars, jupiter, saturn, uranus, neptune,
             pluto, moon, minor_planet, comet };
// clang-format on

}  // namespace

void magnitude(physical_rec *p) {
  const long double i = p->phase_angle, s = p->slope;
  const long double r = p->r, delta = p->delta;
  // The distance term, formed only for the laws that have it: the Sun's
  // record, for one, carries no distances.
  const auto distance_term = [&] { return 5 * std::log10(r * delta); };
  long double mag;
  // Planets: the Astronomical Almanac's laws as Meeus gives them (2nd ed.,
  // ch. 41), the coefficients per degree turned to per radian.
  switch (p->object) {
    case earth: mag = -3.86L; break;
    case sun: mag = -27.6L; break;
    case mercury: mag = -0.42L + i * (2.1772L + i * (-0.8962L + i * 0.3762L)) + distance_term(); break;
    case venus: mag = -4.4L + i * (0.0516L + i * (0.7846L + i * -0.1223L)) + distance_term(); break;
    case mars: mag = -1.52L + 0.9167L * i + distance_term(); break;
    case jupiter: mag = -9.4L + 0.2865L * i + distance_term(); break;
    // The phase angle stands in for the difference of the Saturnicentric
    // longitudes of the Sun and the Earth; s is |sin B| of the rings.
    case saturn: mag = -8.88L + 2.521L * i - 2.6L * s + 1.25L * s * s + distance_term(); break;
    case uranus: mag = -7.19L + distance_term(); break;
    case neptune: mag = -6.87L + distance_term(); break;
    case pluto: mag = -1.0L + distance_term(); break;
    case moon: return;
    case minor_planet: {
      // IAU H, G system (Bowell et al. 1989), H = abs_mag, G = slope.
      const long double half = std::tan(i / 2);
      const long double phi1 = std::exp(-3.33L * std::pow(half, 0.63L));
      const long double phi2 = std::exp(-1.87L * std::pow(half, 1.22L));
      mag = p->abs_mag - 2.5L * std::log10((1 - s) * phi1 + s * phi2) + distance_term();
      break;
    }
    case comet: mag = p->abs_mag + (s - 5) * std::log10(r) + distance_term(); break;
    default: mag = static_cast<long double>(_snan) + distance_term(); break;
  }
  p->mag = static_cast<double>(mag);
}
