/*
 * Checks that a newdate call fills the shared fk5 record consistently: vectors, matrices, sidereal
 * time and observer place are compared with each other, with a published example and with ERFA.
 * Observer data must be in fk5 first, since newdate derives local sidereal time and the observer's
 * vectors from it.
 */
#include "reduce/newdate.hpp"

#include <cmath>

#include "context_fixture.hpp"
#include "reduce/date_context.hpp"
#include "timecal/timescales.hpp"

#include <erfa.h>

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double polar_radius_au = 4.2492264698956844e-05;

double norm(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

class Newdate : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    saved_deltat_ = deltat;
    // Zero leaves Delta T to the model; a leftover nonzero setting would shift ut and the sidereal
    // times.
    deltat = 0;
  }
  void TearDown() override {
    deltat = saved_deltat_;
    ContextTest::TearDown();
  }
  // Takes degrees. Call it before newdate; the height in fk5.obs stays as it was.
  void observer(double lon_deg, double lat_deg) {
    fk5.obs.lon = lon_deg * deg;
    fk5.obs.lat = lat_deg * deg;
    newobs(&fk5.obs);
  }

 private:
  double saved_deltat_ = 0;
};

TEST_F(Newdate, AtJ2000TheFramesOfDateAndOfJ2000Coincide) {
  observer(0, 0);
  newdate(0.0, fun);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(fk5.prec_mat[i], i % 4 == 0 ? 1.0 : 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fk5.sun_equ2000[i], fk5.sun_equ[i]);
    EXPECT_EQ(fk5.earth_equ[i], fk5.earth_equ2000[i]);
    EXPECT_NEAR(fk5.sun_ecl2000[i], fk5.sun_ecl[i], 1e-16);
    EXPECT_NEAR(fk5.earth_ecl[i], fk5.earth_ecl2000[i], 1e-16);
  }
  EXPECT_EQ(fk5.eps0, 0.40909280422232897);
  // Delta T of the model at J2000: 66 s.
  EXPECT_NEAR(fk5.delta_t, 66.0 / 3155760000.0, 1e-15);
  EXPECT_EQ(fk5.ut, 0.0 - fk5.delta_t);
  EXPECT_EQ(fk5.lst, fk5.ast);  // longitude 0
  // The Earth's velocity / c in every frame: 30.29 km/s near perihelion.
  const double v = norm(fk5.earth_vecl);
  EXPECT_NEAR(v, 30.29 / 299792.458, 0.01 / 299792.458);
  for (const double *w : {fk5.earth_vequ, fk5.earth_vecl2000, fk5.earth_vequ2000}) EXPECT_NEAR(norm(w), v, 1e-18);
}

TEST_F(Newdate, DynamicalTimeSettingMakesUniversalTimeEqualTheDate) {
  // Nonzero, so the model is bypassed, yet too small to change -0.0721834 when subtracted: ut
  // equals the date exactly.
  deltat = 1e-300;
  newdate(-0.0721834, fun);
  EXPECT_EQ(fk5.ut, -0.0721834);
}

TEST_F(Newdate, ObserverAtThePole) {
  observer(-30, 90);
  newdate(0.15, fun);
  // The cosine of the rounded 90 degrees is about 6e-17, not 0; times 4.26e-05 AU that leaves some
  // 2.6e-21.
  EXPECT_NEAR(fk5.obs_equ[0], 0.0, 1e-20);
  EXPECT_NEAR(fk5.obs_equ[1], 0.0, 1e-20);
  EXPECT_EQ(fk5.obs_equ[2], polar_radius_au);
  EXPECT_NEAR(fk5.obs_ecl[0], 0.0, 1e-20);
  EXPECT_NEAR(fk5.obs_ecl[1], polar_radius_au * fk5.sin_eps, 1e-20);
  EXPECT_NEAR(fk5.obs_ecl[2], polar_radius_au * fk5.cos_eps, 1e-20);
  // Longitude counts positive to the west, lst = ast - lon, so -30 degrees puts lst 30 degrees
  // ahead of ast.
  EXPECT_NEAR(fk5.lst, fk5.ast - 30 * deg * -1, 1e-15);
}

TEST_F(Newdate, MatchesMeeusSunExample25b) {
  // Meeus, Astronomical Algorithms, ex. 25.b (1992 Oct 13, 0h TD, VSOP87 with
  // the FK5 correction): the Sun's geometric longitude 199 54' 26.18",
  // latitude +0.72".
  newdate((2448908.5 - 2451545.0) / 36525, fun);
  const double arcsec = deg / 3600;
  // 1296000" is a full turn: a longitude stored as -160.09 degrees would match 199.91 just as
  // well.
  EXPECT_NEAR(std::remainder(fk5.sun_sph[1] / arcsec - (199 * 3600 + 54 * 60 + 26.18), 1296000.0), 0.0, 0.005);
  EXPECT_NEAR(fk5.sun_sph[2] / arcsec, 0.72, 0.005);
}

TEST_F(Newdate, MatricesAndSiderealTimeAgreeWithErfa) {
  for (double t : {-1.3, -0.0721834, 0.2637}) {
    newdate(t, fun);
    double pn[3][3], nm[3][3];
    eraPmat76(2451545.0, t * 36525, pn);
    eraNutm80(2451545.0, t * 36525, nm);
    for (int i = 0; i < 9; ++i) {
      EXPECT_NEAR(fk5.prec_mat[i], pn[i / 3][i % 3], 1e-15);
      // The nutation series agree to 1.5e-5" (7e-11 rad).
      EXPECT_NEAR(fk5.nut_mat[i], nm[i / 3][i % 3], 1e-10);
    }
    // Sidereal time follows universal time, so ERFA gets fk5.ut, not t.
    EXPECT_NEAR(std::remainder(fk5.mst - eraGmst82(2451545.0, fk5.ut * 36525), 2 * M_PI), 0.0, 1e-8);
  }
}

}  // namespace
