// Complete lunar theory ELP-2000/82B: main problem and all perturbations.
#include "series/moon.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "series/generated/elp2000.hpp"
#include "series/position.hpp"
#include "series/vsop_fk5.hpp"

namespace {

constexpr long double arcsec = 3.14159265358979323846264338327950288L / 648000.0L;
constexpr long double twopi = 6.28318530717958647692528676655900577L;

// Mean arguments of ELP 2000-85, mean equinox of date, arcseconds t^0..t^4.
constexpr long double w1_arcsec[5] = {785939.95571L, 1732564372.83264L, -4.7763L, 0.006681L, -0.00005522L};
constexpr long double d_arcsec[5] = {1072260.73512L, 1602961601.46024L, -5.8681L, 0.006595L, -0.00003184L};
constexpr long double lp_arcsec[5] = {-8895.20694L, 129596581.0475L, -0.5529L, 0.000147L, 0.00000015L};
constexpr long double l_arcsec[5] = {485868.28096L, 1717915923.47284L, 32.3893L, 0.051651L, -0.0002447L};
constexpr long double f_arcsec[5] = {335779.55755L, 1739527263.09824L, -12.2505L, -0.001021L, 0.00000417L};

// metres to AU (1 AU = 149597870.66 km).
constexpr double au_per_m = 6.684587124055793e-12;

long double horner(const long double (&c)[5], long double t) {
    long double r = c[4];
    for (int i = 3; i >= 0; --i) r = r * t + c[i];
    return r * arcsec;
}

// The argument reduced to one turn: the multiples of the main problem then
// combine in double without losing the fraction of thousands of radians.
double turn(long double x) { return static_cast<double>(std::fmod(x, twopi)); }

// cos x for |x| below 2^19 pi/2: one Cody-Waite step to r in [-pi/4, pi/4]
// (k pi/2 exact in the first part) and the minimax kernels of fdlibm; within
// a few units of 1e-16 of the library cosine, and several times faster, which
// the 35,227 perturbation terms need. NaN gives NaN.
inline double cos_kernel(double x) {
    constexpr double magic = 6755399441055744.0;  // 1.5 * 2^52: rounds to an integer
    constexpr double two_over_pi = 6.36619772367581382433e-01;
    constexpr double pio2_1 = 1.57079632673412561417e+00;   // first 33 bits of pi/2
    constexpr double pio2_1t = 6.07710050650619224932e-11;  // pi/2 - pio2_1
    constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03,
                     s3 = -1.98412698298579493134e-04, s4 = 2.75573137070700676789e-06,
                     s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
    constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03,
                     c3 = 2.48015872894767294178e-05, c4 = -2.75573143513906633035e-07,
                     c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;
    const double fn = x * two_over_pi + magic;
    const double k = fn - magic;
    const auto quadrant = std::bit_cast<std::uint64_t>(fn) & 3u;
    const double r = (x - k * pio2_1) - k * pio2_1t;
    const double z = r * r;
    const double sin_r = r + r * z * (s1 + z * (s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)))));
    const double cos_r = 1.0 - 0.5 * z + z * z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
    // Quadrant selection on the bit patterns, without branches: odd quadrants
    // take the sine, quadrants 1 and 2 change the sign.
    const std::uint64_t odd = 0u - (quadrant & 1u);
    const std::uint64_t sign = ((quadrant + 1u) & 2u) << 62;
    const std::uint64_t v = (std::bit_cast<std::uint64_t>(sin_r) & odd) | (std::bit_cast<std::uint64_t>(cos_r) & ~odd);
    return std::bit_cast<double>(v ^ sign);
}

// The kernel's range holds every argument for |t| <= 10 (the largest frequency
// is 57,362 rad per century); further out the library cosine takes over.
constexpr double kernel_t_limit = 10.0;

// Sum of amp cos(phase + freq t) over a perturbation series: the cosines of a
// block in double (so that the loop vectorises), the sum in extended
// precision in table order.
long double pert_sum(const moon_pert_series &s, double t) {
    constexpr int block = 256;
    double v[block];
    long double sum = 0.0L;
    const bool kernel = std::fabs(t) <= kernel_t_limit;
    for (int i0 = 0; i0 < s.count; i0 += block) {
        const int n = s.count - i0 < block ? s.count - i0 : block;
        const moon_pert_term *p = s.terms + i0;
        if (kernel) {
            for (int i = 0; i < n; ++i)
                v[i] = p[i].amp * cos_kernel(static_cast<double>(p[i].phase) + static_cast<double>(p[i].freq) * t);
        } else {
            for (int i = 0; i < n; ++i)
                v[i] = p[i].amp * std::cos(static_cast<double>(p[i].phase) + static_cast<double>(p[i].freq) * t);
        }
        for (int i = 0; i < n; ++i) sum += v[i];
    }
    return sum;
}

}  // namespace

// Geocentric Moon from the complete ELP-2000/82B series: the main problem (1034
// longitude-and-distance and 918 latitude records, amplitudes adjusted to the
// constants fitted to DE200/LE200) and the 35,227 perturbation terms of series
// 4..36 (Earth and Moon figure, planets, tides, relativity, solar eccentricity).
// t: Julian centuries TDB from J2000.0. out = {distance AU, longitude rad (not
// reduced), latitude rad}, mean ecliptic and equinox of date.
// Accuracy: the authors' check values (Table H, 1828-2047, rotated to the
// inertial ecliptic of J2000) within 2.5 m, the float perturbation
// frequencies costing most at the oldest date.
// Source: Chapront-Touze & Chapront, ELP 2000-82B (A&A 124, 50; A&A 190, 342).
double *__moon(double t, double out[3]) {
    const long double tl = t;
    const double d = turn(horner(d_arcsec, tl));
    const double lp = turn(horner(lp_arcsec, tl));
    const double l = turn(horner(l_arcsec, tl));
    const double f = turn(horner(f_arcsec, tl));

    out[0] = elp2000::distance0_m;
    out[1] = static_cast<double>(horner(w1_arcsec, tl));
    out[2] = 0.0;
    for (const moon_main_term &m : elp2000::main_lon_dist) {
        const double th = m.d * d + m.lp * lp + m.l * l + m.f * f;
        out[0] += m.dist * std::cos(th);
        out[1] += m.lon * std::sin(th);
    }
    for (const moon_lat_term &m : elp2000::main_lat) {
        const double th = m.d * d + m.lp * lp + m.l * l + m.f * f;
        out[2] += m.lat * std::sin(th);
    }
    double tp = 1.0;
    for (const auto &power : elp2000::pert) {
        for (int c = 0; c < 3; ++c) out[c] += static_cast<double>(pert_sum(power[c], t) * tp);
        tp *= t;
    }
    out[0] *= au_per_m;
    return out;
}

// __moon corrected to FK5 and converted to rectangular coordinates (AU), mean
// ecliptic and equinox of date.
double *_moon(double t, double out[3]) { return __vsop_fk5(t, __moon(t, out)); }

// The Moon of the current precision level (complete theory at level 0, the
// abridged one above), rectangular AU, ecliptic and equinox of date.
double *moonpos(double t, double out[3]) { return position(-1, t, out); }
