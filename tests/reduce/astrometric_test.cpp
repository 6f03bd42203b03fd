/*
 * Checks the light-time correction: astrometric returns a distance and fills in the heliocentric
 * place from which the light seen at t_ started. The tests rebuild that place with position and,
 * where it is retarded, precess it from the equinox of the earlier time to that of t_. SetUp calls
 * newdate for t_, and distance adds fk5.sun_ecl to a place to get its distance from the Earth.
 */
#include "reduce/astrometric.hpp"

#include <cmath>

#include "context_fixture.hpp"
#include "numeric/vectors.hpp"
#include "reduce/newdate.hpp"
#include "reduce/precession.hpp"
#include "series/position.hpp"

namespace {

constexpr double light_ms_au = 2.0039888114739556e-06;
// Light time in centuries for one astronomical unit: a distance of 5 gives a delay of about
// 7.9e-7, or 42 minutes.
constexpr double light_cy_per_au = 1.581250735163637e-07;

class Astrometric : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    newdate(t_, fun);
  }
  double distance(const double v[3]) const {
    double s = 0;
    for (int i = 0; i < 3; ++i) s += (fk5.sun_ecl[i] + v[i]) * (fk5.sun_ecl[i] + v[i]);
    return std::sqrt(s);
  }
  const double t_ = (2448976.5 - 2451545.0) / 36525;  // 1992 Dec 20, 0h TD
};

TEST_F(Astrometric, FullPrecisionSolvesTheLightTimeEquation) {
  for (int object : {4, 5, 6, 7, 10}) {
    transform_spec s{};
    s.object = object;
    double out[3], check[3];
    const double d = static_cast<double>(astrometric(&s, t_, out));
    // The distance belongs to the retarded place and fixes its time.
    EXPECT_NEAR(d, distance(out), 1e-15 * d) << object;
    const double t_ret = t_ - d * light_cy_per_au;
    double angles[9], m[9];
    position(object, t_ret, check);
    _rotate3(check, precmat(prec_ecl(t_ret, t_ - t_ret, angles), m), check);
    // The retarded time comes from d, so if d solves the equation, the place at that time has the
    // distance d again, to within one light millisecond.
    EXPECT_NEAR(distance(check), d, light_ms_au) << object;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(check[i], out[i], 2 * light_ms_au) << object;
  }
}

TEST_F(Astrometric, TruncatedLevelMakesOneStepAndReturnsTheGeometricDistance) {
  precision = 1;
  transform_spec s{};
  s.object = 5;
  double geometric[3], out[3], once[3];
  position(5, t_, geometric);
  const double d = static_cast<double>(astrometric(&s, t_, out));
  EXPECT_EQ(d, distance(geometric));
  // The retarded place, carried from the equinox of its time to that of t.
  const double t_ret = t_ - d * light_cy_per_au;
  double angles[9], m[9];
  position(5, t_ret, once);
  _rotate3(once, precmat(prec_ecl(t_ret, t_ - t_ret, angles), m), once);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], once[i]);
}

TEST_F(Astrometric, NoCorrectionWithinOneLightMillisecond) {
  // The Earth from its own heliocentric theory: at the geocentre.
  transform_spec s{};
  s.object = 0;
  double out[3], at_t[3];
  const double d = static_cast<double>(astrometric(&s, t_, out));
  position(0, t_, at_t);
  // The Earth's place and the Sun's vector cancel, so the distance stays within the limit and the
  // place for t_ comes back unchanged.
  EXPECT_LE(d, light_ms_au);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], at_t[i]);
}

}  // namespace
