#include "reduce/diurnal.hpp"

#include <cmath>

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
