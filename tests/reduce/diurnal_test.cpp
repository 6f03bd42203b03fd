#include "reduce/diurnal.hpp"

#include <erfa.h>

#include <cmath>
#include <cstdio>

#include "context_fixture.hpp"

namespace {

constexpr double arcsec = 4.84813681109536e-06;
constexpr double earth_radius_au = 4.2635212465663845e-05;

class Diurnal : public ContextTest {};

TEST_F(Diurnal, EquatorialObserverShiftsABodyOnTheMeridianEast) {
  // Observer on the equator at local sidereal time 0, body on the meridian at
  // declination 0: the rotational speed moves it east by the constant of
  // diurnal aberration, 0.3200" (Explanatory Supplement 1992, sec. 3.27).
  fk5.obs_equ[0] = earth_radius_au, fk5.obs_equ[1] = 0, fk5.obs_equ[2] = 0;
  const double src[3] = {2.5, 0.0, 0.0};
  double dst[3];
  diurnal_equ(src, dst, 0);
  EXPECT_NEAR(std::atan2(dst[1], dst[0]) / arcsec, 0.3200, 0.0005);
  EXPECT_EQ(dst[2], 0.0);
  diurnal_equ(dst, dst, 1);
  EXPECT_NEAR(dst[1], 0.0, 1e-17);
}

TEST_F(Diurnal, KeepsZAndVanishesAtTheGeocentre) {
  fk5.obs_equ[0] = 3e-5, fk5.obs_equ[1] = -2e-5, fk5.obs_equ[2] = 2.9e-5;
  const double src[3] = {0.3, -1.1, 0.7};
  double dst[3];
  diurnal_equ(src, dst, 0);
  EXPECT_EQ(dst[2], src[2]);
  EXPECT_NE(dst[0], src[0]);
  fk5.obs_equ[0] = fk5.obs_equ[1] = fk5.obs_equ[2] = 0;
  fk5.cos_eps = 0.9174820620691818, fk5.sin_eps = 0.3977771559319137;
  for (auto f : {diurnal_equ, diurnal_ecl}) {
    f(src, dst, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], src[i]);
  }
}

TEST_F(Diurnal, EclipticFormIsTheEquatorialOneTurnedByTheObliquity) {
  const double ce = 0.9174820620691818, se = 0.3977771559319137;
  fk5.cos_eps = ce, fk5.sin_eps = se;
  fk5.obs_equ[0] = 3e-5, fk5.obs_equ[1] = -2e-5, fk5.obs_equ[2] = 2.9e-5;
  const double equ[3] = {0.3, -1.1, 0.7};
  const double ecl[3] = {equ[0], equ[1] * ce + equ[2] * se, equ[2] * ce - equ[1] * se};
  double a[3], b[3];
  diurnal_equ(equ, a, 0);
  diurnal_ecl(ecl, b, 0);
  const double a_ecl[3] = {a[0], a[1] * ce + a[2] * se, a[2] * ce - a[1] * se};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(b[i], a_ecl[i], 4e-16);
}

}  // namespace

// Against ERFA: the direction that eraAb gives for the observer's velocity of
// eraPvtob (Earth's rotation only), observers at latitudes 0, 52 and -80 deg
// and directions over the sky: within 7e-13 rad (the library adds the velocity
// to first order, ERFA includes the second-order terms).
TEST_F(Diurnal, AgreesWithErfaAberrationForTheObserversVelocity) {
  constexpr double au_m = 149597870700.0, c_m_s = 299792458.0;
  double worst = 0;
  for (const double lat_deg : {0.0, 52.0, -80.0}) {
    double pv[2][3];
    eraPvtob(0.0, lat_deg * 0.017453292519943295, 0.0, 0.0, 0.0, 0.0, 0.7, pv);
    for (int i = 0; i < 3; ++i) fk5.obs_equ[i] = pv[0][i] / au_m;
    double v[3], v2 = 0;
    for (int i = 0; i < 3; ++i) v[i] = pv[1][i] / c_m_s, v2 += v[i] * v[i];
    for (double ra = 0.1; ra < 6.2; ra += 0.7) {
      for (double dec = -1.4; dec < 1.5; dec += 0.35) {
        double p[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
        double got[3], expected[3], a[3], b[3], r = 0;
        diurnal_equ(p, got, 0);
        eraAb(p, v, 1.0, std::sqrt(1 - v2), expected);
        eraPn(got, &r, a);
        eraPn(expected, &r, b);
        worst = std::fmax(worst, eraSepp(a, b));
      }
    }
  }
  std::printf("diurnal_equ vs eraAb: %.3g rad\n", worst);
  EXPECT_LT(worst, 1e-12);
}
