#include "reduce/obliquity.hpp"

#include "numeric/horner.hpp"

namespace {

// Laskar's coefficients (arcseconds per power of U = t / 100) as radians per
// power of t, t^0 first. The constant is 84381.448" (IAU 1976); it is held as
// the literal below so that it equals the J2000 obliquity used elsewhere.
constexpr double laskar_rad[] = {
    0.40909280422232897,     -0.00022693789043160605, -7.5146120571978072e-10, 9.692637519582399e-09,
    -2.4909726935407956e-12, -1.2104343176261784e-13, -1.8931974247327377e-16, 3.4518734094998966e-19,
    1.3511757292522769e-20,  2.8070712136242133e-23,  1.1877935187183633e-25,
};

}  // namespace

long double obliquity(double t) { return skyvane::horner(laskar_rad, t); }
