#include "reduce/bdaynum.hpp"

#include <cmath>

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
