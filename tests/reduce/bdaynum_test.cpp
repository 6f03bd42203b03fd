#include "reduce/bdaynum.hpp"

#include <erfa.h>

#include <cmath>
#include <cstdio>

#include "context_fixture.hpp"
#include "reduce/newdate.hpp"
#include "reduce/transform.hpp"
#include "timecal/timescales.hpp"

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double arcsec = deg / 3600;

class Bdaynum : public ContextTest {};

TEST_F(Bdaynum, ReduceAStarAsTheReductionChainDoes) {
  // A star's mean place of the middle of the year, reduced with the day
  // numbers (Explanatory Supplement 1992, eqs. 3.341-1 and 3.341-2) and by the
  // reduction chain to the apparent place: they agree to the second-order
  // terms the day numbers leave out (a few mas).
  const double t = (2448908.5 - 2451545.0) / 36525;  // 1992 Oct 13, 0h TD
  newdate(t, fun);
  double bd[7];
  bdaynum(bd);
  const double A = bd[0], B = bd[1], C = bd[2], D = bd[3], E = bd[4], m_n = bd[5], tan_eps = bd[6];
  const double tau = static_cast<double>(yearfrac(t));
  for (const auto &[ra_deg, dec_deg] : {std::pair{60.0, 30.0}, {300.0, -45.0}, {10.0, 70.0}}) {
    const double ra = ra_deg * deg, dec = dec_deg * deg;
    const double star[3] = {1e6 * std::cos(dec) * std::cos(ra), 1e6 * std::cos(dec) * std::sin(ra),
                            1e6 * std::sin(dec)};
    transform_spec s{};
    s.object = 4, s.source_frame = 0x110, s.target_frame = 0x112;
    s.source_equinox_mode = 3, s.source_equinox = t - tau / 100;
    double app[3];
    transform(&s, star, app);
    const double ra_chain = std::atan2(app[1], app[0]), dec_chain = std::atan2(app[2], std::hypot(app[0], app[1]));
    const double sa = std::sin(ra), ca = std::cos(ra), td = std::tan(dec), sd = std::sin(dec), cd = std::cos(dec);
    const double ra_bd = ra + A * (m_n + sa * td) + B * ca * td + C * ca / cd + D * sa / cd + E;
    const double dec_bd = dec + A * ca - B * sa + C * (tan_eps * cd - sa * sd) + D * ca * sd;
    EXPECT_NEAR(std::remainder(ra_chain - ra_bd, 2 * M_PI) * cd / arcsec, 0.0, 0.01) << ra_deg << " " << dec_deg;
    EXPECT_NEAR((dec_chain - dec_bd) / arcsec, 0.0, 0.01) << ra_deg << " " << dec_deg;
  }
}

// The same reduction against ERFA alone: precession from the mean equinox of
// the middle of the year to the date (eraPmat76), annual aberration with
// eraEpv00's velocity (eraAb) and nutation (eraNutm80), no light deflection,
// for stars over the sky up to declination 80 deg, 1900-2100: the day
// numbers agree within 27 mas (their second-order terms grow as tan dec).
TEST_F(Bdaynum, ReduceStarsAsErfaDoes) {
  double worst = 0;
  for (const double jd : {2415020.5, 2448908.5, 2458849.5, 2488069.5}) {
    const double t = (jd - 2451545.0) / 36525;
    newdate(t, fun);
    double bd[7];
    bdaynum(bd);
    const double A = bd[0], B = bd[1], C = bd[2], D = bd[3], E = bd[4], m_n = bd[5], tan_eps = bd[6];
    const double t0 = t - static_cast<double>(yearfrac(t)) / 100;
    double p0[3][3], p[3][3], n[3][3], pvh[2][3], pvb[2][3];
    eraPmat76(2451545.0, t0 * 36525, p0);
    eraPmat76(2451545.0, t * 36525, p);
    eraNutm80(2451545.0, t * 36525, n);
    eraEpv00(2451545.0, t * 36525, pvh, pvb);
    double v[3], v2 = 0;
    eraRxp(p, pvb[1], v);
    for (double &x : v) x /= 173.1446326846693, v2 += x * x;
    for (double ra = 0.2; ra < 6.2; ra += 0.5) {
      for (double dec = -1.4; dec < 1.45; dec += 0.2) {
        double star[3], j2000[3], of_date[3], aberrated[3], app[3];
        eraS2c(ra, dec, star);
        eraTrxp(p0, star, j2000);
        eraRxp(p, j2000, of_date);
        eraAb(of_date, v, 1.0, std::sqrt(1 - v2), aberrated);
        eraRxp(n, aberrated, app);
        double ra_erfa, dec_erfa;
        eraC2s(app, &ra_erfa, &dec_erfa);
        const double sa = std::sin(ra), ca = std::cos(ra), td = std::tan(dec), sd = std::sin(dec), cd = std::cos(dec);
        const double ra_bd = ra + A * (m_n + sa * td) + B * ca * td + C * ca / cd + D * sa / cd + E;
        const double dec_bd = dec + A * ca - B * sa + C * (tan_eps * cd - sa * sd) + D * ca * sd;
        worst = std::fmax(worst, std::hypot(std::remainder(ra_erfa - ra_bd, 2 * M_PI) * cd, dec_erfa - dec_bd));
      }
    }
  }
  std::printf("bdaynum vs ERFA: %.3g mas\n", worst / arcsec * 1000);
  EXPECT_LT(worst, 30e-3 * arcsec);
}

TEST_F(Bdaynum, MiddleOfTheYearLeavesOnlyNutationInA) {
  // yearfrac is 0 at the middle of the calendar year 1992: t = -0.075.
  const double t = -0.075;
  newdate(t, fun);
  double bd[7];
  bdaynum(bd);
  EXPECT_NEAR(bd[0], fk5.dpsi * fk5.sin_eps0, 1e-18);
  EXPECT_EQ(bd[1], -fk5.deps);
  EXPECT_EQ(bd[2], fk5.earth_vequ[1]);
  EXPECT_EQ(bd[3], -fk5.earth_vequ[0]);
  EXPECT_NEAR(bd[6], std::tan(fk5.eps0), 1e-16);
}

}  // namespace
