#include "series/vsop_fk5.hpp"

#include <cmath>

#include "numeric/vectors.hpp"
#include "series/sincos_ext.hpp"

namespace {

// FK5 correction constants, rad: the arcsecond values times pi/648000.
constexpr long double p1 = 0.024381748353014515;     // 5029.0966" per century
constexpr long double p2 = 5.386910254912387e-06;    // 1.11113" per century^2
constexpr long double p3 = 2.908882086657216e-11;    // 0.000006" per century^3
constexpr long double dl0 = -4.379321981462438e-07;  // -0.09033"
constexpr long double k = 1.8985303752249429e-07;    // 0.03916"

// VSOP87 ecliptic and equinox J2000 -> FK5 ecliptic and equinox J2000 (row-major).
constexpr double vsop_to_fk5_ecliptic[9] = {
    1.0, 4.4036e-07, -1.90919e-07, -4.4036e-07, 1.0, 1.88573e-07, 1.9092e-07, -1.88573e-07, 1.0,
};

// VSOP87 ecliptic and equinox J2000 -> FK5 equator and equinox J2000, as
// published with the theory.
constexpr double vsop_to_fk5_equator[9] = {
    1.0, 4.4036e-07, -1.90919e-07, -4.79966e-07, 0.917482137087, -0.397776982902, 0.0, 0.397776982902, 0.917482137087,
};

double *rotate_state(double v[6], const double m[9]) {
  _rotate3(v, m, v);
  _rotate3(v + 3, m, v + 3);
  return v;
}

}  // namespace

double *__vsop_fk5(double t, double v[3]) {
  const long double tl = t;
  const long double p = tl * (p1 + tl * (p2 - p3 * tl));
  const long double lp = v[1] - p;
  const auto sc = skyvane::series_detail::sincos_ext(lp);
  const long double dl = dl0 + k * (sc.cos + sc.sin) * std::tan(static_cast<long double>(v[2]));
  const long double db = k * (sc.cos - sc.sin);
  v[1] = static_cast<double>(v[1] + dl);
  v[2] = static_cast<double>(v[2] + db);
  return cart(v, v);
}

double *__vsop_fk5_ecl_j2000(double v[6]) { return rotate_state(v, vsop_to_fk5_ecliptic); }

double *__vsop_fk5_equ_j2000(double v[6]) { return rotate_state(v, vsop_to_fk5_equator); }
