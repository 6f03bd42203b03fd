#include "reduce/transform.hpp"

#include <cmath>
#include <string>

#include "context_fixture.hpp"
#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "reduce/aberration.hpp"
#include "reduce/deflection.hpp"
#include "reduce/newdate.hpp"
#include "timecal/timescales.hpp"

namespace {

constexpr double deg = 0.017453292519943295;

class Transform : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    fk5.obs.lon = 77.066 * deg;
    fk5.obs.lat = 38.92 * deg;
    newobs(&fk5.obs);
    newdate(t_, fun);
  }
  transform_spec spec(int object, int source, int target, int source_mode = 0, int target_mode = 0,
                      double target_equinox = 0) const {
    transform_spec s{};
    s.object = object, s.source_frame = source, s.target_frame = target;
    s.source_equinox_mode = source_mode, s.target_equinox_mode = target_mode;
    s.target_equinox = target_equinox;
    return s;
  }
  const double t_ = -0.0721834;
};

void expect_vec(const double a[3], const double b[3], double tol, const char *what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << what << " component " << i;
}

TEST_F(Transform, CentreShifts) {
  const double v[3] = {1.1, -0.3, 0.05};
  const double *s = fk5.sun_ecl;
  double out[3], back[3];
  // Same frame: unchanged.
  transform_spec same = spec(4, 0x110, 0x110);
  expect_vec(transform(&same, v, out), v, 0, "same frame");
  // Geocentric to heliocentric and back.
  transform_spec g2h = spec(4, 0x100, 0x000), h2g = spec(4, 0x000, 0x100);
  transform(&g2h, v, out);
  const double expected[3] = {v[0] - s[0], v[1] - s[1], v[2] - s[2]};
  expect_vec(out, expected, 1e-16, "geocentric to heliocentric");
  expect_vec(transform(&h2g, out, back), v, 1e-15, "and back");
  // The Earth at the geocentre: heliocentric -sun, barycentric earth_ecl.
  const double zero[3] = {0, 0, 0};
  transform_spec earth_h = spec(0, 0x100, 0x000), earth_b = spec(0, 0x100, 0x300);
  const double minus_sun[3] = {-s[0], -s[1], -s[2]};
  expect_vec(transform(&earth_h, zero, out), minus_sun, 0, "Earth heliocentric");
  expect_vec(transform(&earth_b, zero, out), fk5.earth_ecl, 0, "Earth barycentric");
  // The barycentre on the J2000 path: -earth_ecl2000, no precession.
  transform_spec bary = spec(1, 0x300, 0x100, 1, 1);
  const double minus_earth[3] = {-fk5.earth_ecl2000[0], -fk5.earth_ecl2000[1], -fk5.earth_ecl2000[2]};
  expect_vec(transform(&bary, zero, out), minus_earth, 0, "barycentre geocentric J2000");
}

TEST_F(Transform, KindsInTheirOrder) {
  // Geocentric equatorial: true = nutation; apparent = deflection and
  // aberration in the mean frame of the date (where the context holds the
  // Earth's velocity and the Sun), then nutation; the Moon gets no annual
  // aberration; removing the kind again returns the mean place.
  const double v[3] = {0.002, -0.0015, 0.0007};
  double mean_equ[3], out[3], expected[3];
  transform_spec to_equ = spec(12, 0x100, 0x110);
  transform(&to_equ, v, mean_equ);
  transform_spec to_true = spec(12, 0x100, 0x111);
  _rotate3(mean_equ, fk5.nut_mat, expected);
  expect_vec(transform(&to_true, v, out), expected, 1e-18, "true");
  transform_spec moon_app = spec(12, 0x100, 0x112);
  deflect_equ(mean_equ, expected, 0);
  _rotate3(expected, fk5.nut_mat, expected);
  expect_vec(transform(&moon_app, v, out), expected, 1e-18, "Moon apparent");
  transform_spec planet_app = spec(5, 0x100, 0x112);
  deflect_equ(mean_equ, expected, 0);
  annual_equ(expected, expected, 0);
  _rotate3(expected, fk5.nut_mat, expected);
  expect_vec(transform(&planet_app, v, out), expected, 1e-18, "planet apparent");
  for (int target : {0x110, 0x111}) {
    transform_spec back_spec = spec(5, 0x112, target);
    double back[3], want[3];
    transform(&back_spec, out, back);
    if (target == 0x111) _rotate3(mean_equ, fk5.nut_mat, want);
    else dupvec(mean_equ, want);
    // The inverse corrections are exact to first order: 1e-8 of 20".
    expect_vec(back, want, 1e-12 * 0.0026, target == 0x110 ? "apparent back to mean" : "apparent back to true");
  }
  // Ecliptic true: the longitude turned by dpsi.
  transform_spec ecl_true = spec(5, 0x100, 0x101);
  transform(&ecl_true, v, out);
  EXPECT_NEAR(std::atan2(out[1], out[0]) - std::atan2(v[1], v[0]), fk5.dpsi, 1e-15);
  EXPECT_EQ(out[2], v[2]);
}

TEST_F(Transform, ObserverIsSubtractedInTheFrameOfTheVector) {
  // A topocentric mean place plus the observer's mean vector of date is the
  // geocentric mean place; the true place is the same turned by nutation.
  const double v[3] = {0.002, -0.0015, 0.0007};
  double topo_mean[3], geo_mean[3], topo_true[3], obs_mean[3], expected[3];
  transform_spec tm = spec(12, 0x100, 0x210), gm = spec(12, 0x100, 0x110), tt = spec(12, 0x100, 0x211);
  transform(&tm, v, topo_mean);
  transform(&gm, v, geo_mean);
  transform(&tt, v, topo_true);
  _irotate3(fk5.obs_equ, fk5.nut_mat, obs_mean);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(topo_mean[i] + obs_mean[i], geo_mean[i], 1e-18);
  _rotate3(topo_mean, fk5.nut_mat, expected);
  expect_vec(topo_true, expected, 1e-18, "topocentric true");
  // True places keep the observer of the true equator as it stands.
  double true_geo[3];
  transform_spec gt = spec(12, 0x100, 0x111);
  transform(&gt, v, true_geo);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(topo_true[i] + fk5.obs_equ[i], true_geo[i], 1e-18);
}

TEST_F(Transform, TopocentricApparentGetsDiurnalAberrationOnly) {
  const double v[3] = {0.002, -0.0015, 0.0007};
  double topo_true[3], topo_app[3], shifted[3];
  transform_spec tt = spec(12, 0x100, 0x211), ta = spec(12, 0x100, 0x212);
  transform(&tt, v, topo_true);
  transform(&ta, v, topo_app);
  // The apparent one differs from the true one by diurnal aberration and
  // deflection; the shift toward the east is 0.32" cos(lat) at most.
  double d = 0;
  for (int i = 0; i < 3; ++i) shifted[i] = topo_app[i] - topo_true[i], d += shifted[i] * shifted[i];
  const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  EXPECT_GT(std::sqrt(d) / r, 1e-7);
  EXPECT_LT(std::sqrt(d) / r, 2e-6);
}

TEST_F(Transform, HorizontalAtTheMeridian) {
  // A body due south at declination delta (hour angle 0, true equator of
  // date): y = 0, x > 0, altitude 90 - |phi - delta|.
  const double delta = 10 * deg;
  const double v[3] = {std::cos(delta) * fk5.cos_lst, std::cos(delta) * fk5.sin_lst, std::sin(delta)};
  double h[3], back[3];
  equ_hor(v, h);
  EXPECT_NEAR(h[1], 0.0, 1e-16);
  EXPECT_GT(h[0], 0.0);
  EXPECT_NEAR(std::atan2(h[2], std::hypot(h[0], h[1])), 90 * deg - (38.92 * deg - delta), 1e-15);
  hor_equ(h, back);
  expect_vec(back, v, 1e-16, "horizontal and back");
}

TEST_F(Transform, FrameCodesOutsideTheContractGiveNaN) {
  const double v[3] = {1, 2, 3};
  for (int target : {0x113, 0x41F, 0x400, 0x10F}) {
    transform_spec s = spec(4, 0, target);
    double out[3];
    transform(&s, v, out);
    for (double c : out) EXPECT_TRUE(std::isnan(c) && std::signbit(c)) << std::hex << target;
  }
}

TEST_F(Transform, EquinoxesAgreeWithPrecessionOfTheOtherPath) {
  // Heliocentric ecliptic mean of date to J2000, and the same through the
  // equator of date: the paths meet to the difference of the obliquity of
  // date (Laskar's rate -46.8093" a century against the IAU's -46.8150",
  // 4e-4" in 1992) and of the two precession series (1e-10 rad).
  const double v[3] = {-0.4, 0.6, 0.02};
  double ecl[3], equ[3];
  transform_spec to_ecl = spec(5, 0x000, 0x000, 0, 1, 0.0), to_equ = spec(5, 0x000, 0x010, 0, 1, 0.0);
  transform(&to_ecl, v, ecl);
  transform(&to_equ, v, equ);
  const double c = e2000[0], s = e2000[1];
  const double equ_as_ecl[3] = {equ[0], equ[1] * c + equ[2] * s, equ[2] * c - equ[1] * s};
  expect_vec(ecl, equ_as_ecl, 3e-9, "J2000 by two paths");
}

}  // namespace

TEST_F(Transform, TrueAndApparentPlacesOfAnotherEquinoxLieInItsMeanFrame) {
  // The nutation of the date comes out before the precession: a true place
  // of J2000, B1950 or another epoch is the mean place there (the true kind
  // adds nothing but nutation), in either plane, from the geocentre and from
  // the observer. An apparent place of another epoch taken back to the mean
  // place of the date returns it: the source side puts the nutation back
  // (geocentric: a topocentric source keeps its diurnal aberration).
  const double v[3] = {-0.4, 0.6, 0.02};
  struct Epoch {
    int mode;
    double equinox;
  };
  const Epoch epochs[] = {{1, 0.0}, {2, -0.5000020955402403}, {3, 0.37}};
  for (const Epoch &e : epochs) {
    for (int centre_plane : {0x100, 0x110, 0x200, 0x210}) {
      SCOPED_TRACE(std::to_string(e.mode) + " " + std::to_string(centre_plane));
      transform_spec mean = spec(5, 0x000, centre_plane, 0, e.mode, e.equinox);
      transform_spec tru = spec(5, 0x000, centre_plane | 1, 0, e.mode, e.equinox);
      double m[3], t[3];
      transform(&mean, v, m);
      transform(&tru, v, t);
      expect_vec(t, m, 1e-15, "true against mean");

      if (centre_plane >= 0x200) continue;
      transform_spec app = spec(5, 0x000, centre_plane | 2, 0, e.mode, e.equinox);
      double a[3], back[3], of_date[3];
      transform(&app, v, a);
      transform_spec back_spec = spec(5, centre_plane | 2, centre_plane, e.mode, 0);
      back_spec.source_equinox = e.equinox;
      transform(&back_spec, a, back);
      transform_spec mean_of_date = spec(5, 0x000, centre_plane);
      transform(&mean_of_date, v, of_date);
      // The inverse corrections are exact to first order: 1e-8 of 20" of a
      // vector of 1.5 AU.
      expect_vec(back, of_date, 1.5e-12, "apparent of the epoch back to mean of the date");
    }
  }
}
