/*
 * Compares the Earth and Earth-Moon barycentre states with printed reference values, checks that
 * the Sun is the Earth's heliocentric position reversed, and checks which theory position() runs
 * for an object. The choice depends on the object number and on the global precision, which the
 * tests change through a scoped guard. The state functions fill six values, position then
 * velocity, while position() and the planetary functions are given room for three. Comparisons
 * between two calls of the library are exact, and those with printed numbers allow 1e-10.
 */
#include "series/position.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "series/earth_bary.hpp"
#include "series/emb.hpp"
#include "series/full_series.hpp"
#include "series/moon.hpp"
#include "series/moon2.hpp"
#include "series/pluto.hpp"
#include "series/pluto2.hpp"
#include "series/short_series.hpp"
#include "series/sun.hpp"
#include "series/truncated_series.hpp"

namespace {

// Sets the global precision for one scope and puts the previous value back on leaving it, so a
// level cannot leak into later tests. The object needs a name: an unnamed temporary would restore
// the old level at the end of its own statement.
struct Level {
  explicit Level(int p) : saved(precision) { precision = p; }
  ~Level() { precision = saved; }
  int saved;
};

// Julian date to Julian centuries of 36525 days from J2000, the time argument of the series:
// 2415020.0 gives -36525 / 36525 = -1.
double t_of_jd(double jd) { return (jd - 2451545.0) / 36525.0; }

// The velocity is per day although the functions take their time in centuries. The dates in both
// tables below are whole centuries apart, so they run from t = 0 back to t = -9.
struct StateCheck {
  double jd, pos[3], vel[3];
};

// vsop87.chk (Bretagnon & Francou, CDS VI/81): VSOP87E Earth, barycentric, and
// VSOP87A Earth-Moon barycentre, heliocentric; AU and AU/day, dynamical
// ecliptic and equinox J2000, printed to 1e-10.
constexpr StateCheck vsop87e_earth[] = {
    {2451545.0, {-0.1842769826, 0.9644534530, 0.0002022407}, {-0.0172022466, -0.0031661954, 0.0000000125}},
    {2415020.0, {-0.1851203046, 0.9714264843, 0.0001113443}, {-0.0171823836, -0.0033539678, -0.0000016179}},
    {2378495.0, {-0.1959028024, 0.9569893872, 0.0003631317}, {-0.0171247952, -0.0035554496, -0.0000027195}},
    {2341970.0, {-0.2155959337, 0.9651943805, 0.0007724578}, {-0.0170947692, -0.0037533612, -0.0000026916}},
    {2305445.0, {-0.2144880004, 0.9545686380, 0.0006527746}, {-0.0170346633, -0.0039301863, -0.0000044570}},
    {2268920.0, {-0.2396421487, 0.9567952242, 0.0012516205}, {-0.0169973289, -0.0041304729, -0.0000064480}},
    {2232395.0, {-0.2390819118, 0.9551354477, 0.0011725857}, {-0.0169567744, -0.0043032790, -0.0000078706}},
    {2195870.0, {-0.2544150449, 0.9466173268, 0.0014906848}, {-0.0169057747, -0.0045082713, -0.0000086699}},
    {2159345.0, {-0.2660380501, 0.9505604081, 0.0017333491}, {-0.0168673212, -0.0046977207, -0.0000095004}},
    {2122820.0, {-0.2737854147, 0.9385067424, 0.0018171487}, {-0.0167963362, -0.0048924916, -0.0000121874}},
};
constexpr StateCheck vsop87a_emb[] = {
    {2451545.0, {-0.1771591440, 0.9672192891, -0.0000009536}, {-0.0172031075, -0.0031639188, 0.0000000258}},
    {2415020.0, {-0.1883097013, 0.9650388428, 0.0002152687}, {-0.0171675938, -0.0033578159, -0.0000011144}},
    {2378495.0, {-0.1993643284, 0.9627828195, 0.0004282504}, {-0.0171295937, -0.0035503981, -0.0000022560}},
    {2341970.0, {-0.2104343221, 0.9603642782, 0.0006462945}, {-0.0170893883, -0.0037428931, -0.0000034648}},
    {2305445.0, {-0.2214911209, 0.9578778167, 0.0008589738}, {-0.0170461690, -0.0039348052, -0.0000047385}},
    {2268920.0, {-0.2324953837, 0.9552252051, 0.0010711791}, {-0.0170014432, -0.0041262672, -0.0000060273}},
    {2232395.0, {-0.2435434218, 0.9524355203, 0.0012855339}, {-0.0169546235, -0.0043172876, -0.0000074100}},
    {2195870.0, {-0.2544800656, 0.9495642257, 0.0014936626}, {-0.0169050854, -0.0045073961, -0.0000088462}},
    {2159345.0, {-0.2654471686, 0.9464953236, 0.0017047755}, {-0.0168543115, -0.0046981611, -0.0000102989}},
    {2122820.0, {-0.2762837551, 0.9433889919, 0.0019144183}, {-0.0168007538, -0.0048864356, -0.0000118518}},
};

// fn must be a function that writes a full six-element state; one tolerance serves AU and AU/day
// alike. With 1e-10, rounding in the printed values can use up half of it, which leaves about
// 0.5e-10 for the computation.
void expect_state(double *(*fn)(double, double *), const StateCheck &c, double tol) {
  double s[6];
  fn(t_of_jd(c.jd), s);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s[i], c.pos[i], tol) << c.jd << " x" << i;
    EXPECT_NEAR(s[i + 3], c.vel[i], tol) << c.jd << " v" << i;
  }
}

TEST(Barycentres, MeetTheVsop87CheckValues) {
  for (const auto &c : vsop87e_earth) expect_state(__earth_bary, c, 1e-10);
  for (const auto &c : vsop87a_emb) expect_state(__emb, c, 1e-10);
}

TEST(Barycentres, RotatedToFk5AtJ2000) {
  double s[6];
  // The single-underscore form is in the FK5 frame, the double-underscore form in the dynamical
  // one. The rotation moves x from -0.1842769826 to -0.1842765579, about 4.2e-7 AU, so mixing up
  // the two frames would exceed the tolerance thousands of times over.
  _earth_bary(0.0, s);
  const double want[6] = {-0.1842765579, 0.9644535342, 0.0002020236, -0.0172022480, -0.0031661878, 0.0000000098};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], want[i], 1e-10) << i;

  double b[3], e[3];
  barycenter(0.0, b);
  earthmoon(0.0, e);
  const double want_b[3] = {0.1842765579, -0.9644535342, -0.0002020236};
  const double want_e[3] = {-0.1771587180, 0.9672193671, -0.0000011698};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b[i], want_b[i], 1e-10) << i;
    EXPECT_NEAR(e[i], want_e[i], 1e-10) << i;
  }
}

// The barycentres are complete at every level; object 1 is the barycentre
// seen from the Earth.
TEST(Barycentres, DoNotDependOnThePrecisionLevel) {
  for (double t : {-2.1, 0.0, 0.47}) {
    double s[6], emb[6];
    // The references are computed once, at whatever level is in force outside the loop, and must
    // still match bit for bit at all three levels.
    _earth_bary(t, s);
    _emb(t, emb);
    for (int level : {0, 1, 2}) {
      Level l(level);
      double b[3], e[3];
      position(1, t, b);
      position(2, t, e);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b[i], -s[i]) << level;
        EXPECT_EQ(e[i], emb[i]) << level;
      }
    }
  }
}

TEST(Sun, IsTheEarthSeenFromTheOtherSide) {
  double e[3], s[3];
  __earth(0.0, e);
  __sun(0.0, s);
  // Edge values of the complete Earth series at J2000.
  EXPECT_NEAR(s[0], 0.9833276819, 1e-10);
  // The longitude is the Earth's plus half a turn and is not reduced to one turn, so for an Earth
  // longitude above pi a result beyond 2 pi is to be expected.
  EXPECT_NEAR(s[1], 1.7519238681 + M_PI, 1e-10);
  EXPECT_NEAR(s[2], 0.0000039656, 1e-10);
  EXPECT_EQ(s[0], e[0]);
  EXPECT_EQ(s[2], -e[2]);

  for (double t : {-1.0, 0.0, 0.3}) {
    double er[3], sr[3], e2[3], s2[3], es[3], ss[3];
    _earth(t, er);
    _sun(t, sr);
    _earth2(t, e2);
    _sun2(t, s2);
    __earth2(t, es);
    __sun2(t, ss);
    // Reversing a rectangular vector negates all three components, whereas in spherical form the
    // longitude gains pi and the latitude changes sign.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sr[i], -er[i]);
      EXPECT_EQ(s2[i], -e2[i]);
    }
    EXPECT_EQ(ss[1], es[1] + M_PI);
    EXPECT_EQ(ss[2], -es[2]);
  }
}

// Every (object, level) pair reaches its theory, and the Sun of position and
// sunpos agree at each level.
TEST(Position, DispatchesByObjectAndLevel) {
  using fn = double *(*)(double, double *);
  // Rows follow the object number, 0 to 12, and columns the precision level. A repeated entry
  // means that levels share a function: the barycentres have one for all three, Pluto and the Moon
  // one for levels 1 and 2.
  const fn want[13][3] = {
      {_earth, _earth2, _earth3},    {barycenter, barycenter, barycenter}, {earthmoon, earthmoon, earthmoon},
      {_sun, _sun2, _sun3},          {_mercury, _mercury2, _mercury3},     {_venus, _venus2, _venus3},
      {_mars, _mars2, _mars3},       {_jupiter, _jupiter2, _jupiter3},     {_saturn, _saturn2, _saturn3},
      {_uranus, _uranus2, _uranus3}, {_neptune, _neptune2, _neptune3},     {_pluto, _pluto2, _pluto2},
      {_moon, _moon2, _moon2},
  };
  const double t = 0.123;
  for (int level = 0; level < 3; ++level) {
    Level l(level);
    for (int obj = 0; obj < 13; ++obj) {
      double got[3], ref[3];
      position(obj, t, got);
      // The reference has to run under the same Level as position(): the abridged Moon series
      // reads the precision itself and keeps fewer terms at level 2, although both columns name
      // _moon2.
      want[obj][level](t, ref);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], ref[i]) << "object " << obj << " level " << level;
    }
    double sun[3], pos[3];
    sunpos(t, sun);
    position(3, t, pos);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sun[i], pos[i]) << level;
  }
}

}  // namespace
