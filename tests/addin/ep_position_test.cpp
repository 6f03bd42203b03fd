// EP_position through the host: Meeus' worked examples end to end, an
// independent apparent-place chain built on ERFA, every keyword, the cache
// rule and the failure values.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

#include <erfa.h>

using namespace skyvane::test;

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double arcsec = deg / 3600;

struct request {
  const char *object, *centre, *plane, *type, *equinox;
  double lon_deg = 0, lat_deg = 0;
};

double ep(test_host &host, double serial, const request &r, const char *subfunction) {
  return host.number("EP_position",
                     {serial, r.object, subfunction, r.centre, r.plane, r.type, r.equinox, r.lon_deg, r.lat_deg});
}

// Longitude and latitude (radians) and distance from the requested centre.
struct place {
  double lon, lat, r;
};

place place_of(test_host &host, double serial, const request &r) {
  return {ep(host, serial, r, "L") * deg, ep(host, serial, r, "B") * deg, ep(host, serial, r, "R")};
}

double hms(double h, double m, double s) { return (h + m / 60 + s / 3600) * 15 * deg; }
double dms(double d, double m, double s) { return (std::fabs(d) + m / 60 + s / 3600) * (d < 0 ? -1 : 1) * deg; }

void expect_angle(double got, double expected, double tol, const char *what) {
  EXPECT_NEAR(std::remainder(got - expected, 2 * M_PI) / arcsec, 0.0, tol / arcsec) << what;
}

constexpr double c_au_day = 0.005775518310185184;  // days per AU of light

// The rectangular coordinates X, Y, Z of a request.
void xyz(test_host &host, double serial, const request &r, double v[3]) {
  v[0] = ep(host, serial, r, "X"), v[1] = ep(host, serial, r, "Y"), v[2] = ep(host, serial, r, "Z");
}

// The start of the ERFA chains below, on the library's heliocentric mean
// equatorial vectors of the date: the planet at the retarded time carried to
// the equator of the date with eraPmat76 (the light time solved here), and
// the Earth's barycentric velocity / c by central differences of the
// library's barycentric J2000 positions (1e-9 relative), turned to the
// equator of the date.
struct mean_chain {
  double earth[3];    // the Earth, heliocentric, AU
  double body[3];     // the planet at the retarded time, heliocentric, AU
  double geo[3];      // body - earth
  double p_t[3][3];   // precession J2000 -> date (eraPmat76)
  double v_earth[3];  // the Earth's barycentric velocity / c
};

mean_chain mean_place_of_date(test_host &host, const char *planet, double serial) {
  mean_chain m{};
  const double t_days = serial + jd_of_serial_zero - 2451545.0;
  xyz(host, serial, {"Earth", "H", "EQ", "M", "D"}, m.earth);
  eraPmat76(2451545.0, t_days, m.p_t);
  double tau = 0;
  for (int i = 0; i < 6; ++i) {
    double b[3], p_ret[3][3], back[3][3], to_t[3][3];
    xyz(host, serial - tau, {planet, "H", "EQ", "M", "D"}, b);
    eraPmat76(2451545.0, t_days - tau, p_ret);
    eraTr(p_ret, back);
    eraRxr(m.p_t, back, to_t);
    eraRxp(to_t, b, m.body);
    eraPmp(m.body, m.earth, m.geo);
    tau = eraPm(m.geo) * c_au_day;
  }
  const double h = 0.01;
  double bp[3], bm[3], v2000[3];
  xyz(host, serial + h, {"Earth", "B", "EQ", "M", "J2000"}, bp);
  xyz(host, serial - h, {"Earth", "B", "EQ", "M", "J2000"}, bm);
  for (int k = 0; k < 3; ++k) v2000[k] = (bp[k] - bm[k]) / (2 * h) * c_au_day;
  eraRxp(m.p_t, v2000, m.v_earth);
  return m;
}

TEST(Position, MeeusVenusExample33a) {
  // Meeus, Astronomical Algorithms, ex. 33.a: Venus, 1992 Dec 20, 0h TD,
  // apparent place 21h04m41.454s -18 53' 16.84", distance 0.910947 AU
  // (the book uses an abridged VSOP87, good to about 1").
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 2448976.5 - jd_of_serial_zero;
    const request venus{"Venus", "G", "EQ", "A", "D"};
    const place p = place_of(host, serial, venus);
    expect_angle(p.lon, hms(21, 4, 41.454), 1 * arcsec, "right ascension");
    expect_angle(p.lat, dms(-18, 53, 16.84), 1 * arcsec, "declination");
    EXPECT_NEAR(ep(host, serial, venus, "G"), 0.910947, 2e-6);
  });
}

TEST(Position, MeeusSunExample25b) {
  // Meeus, ex. 25.b: the apparent Sun at 1992 Oct 13, 0h TD with VSOP87:
  // 13h13m30.749s -7 47' 01.74"; geometric longitude 199 54' 26.18".
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 2448908.5 - jd_of_serial_zero;
    const place p = place_of(host, serial, {"Sonne", "G", "\xC4quator", "S", "D"});
    expect_angle(p.lon, hms(13, 13, 30.749), 0.05 * arcsec, "right ascension");
    expect_angle(p.lat, dms(-7, 47, 1.74), 0.05 * arcsec, "declination");
    const place g = place_of(host, serial, {"Sun", "G", "EK", "M", "D"});
    expect_angle(g.lon, dms(199, 54, 26.18), 0.01 * arcsec, "geometric longitude");
    EXPECT_EQ(ep(host, serial, {"Sun", "G", "EK", "M", "D"}, "G"), g.r);
  });
}

TEST(Position, MeeusHorizontalExample13b) {
  // Meeus, ex. 13.b: Venus from the US Naval Observatory (77 03' 56" W,
  // 38 55' 17" N) on 1987 Apr 10, 19h21m00s UT: azimuth 68.0337 deg from the
  // south, altitude 15.1249 deg (from the AA's apparent place of Venus; ours
  // differs by well under an arcsecond). The date is given in TD: UT plus the
  // library's own Delta T.
  in_fresh_process([] {
    test_host host;
    host.start();
    const auto dt = reinterpret_cast<long double (*)(double)>(host.symbol("dt"));
    ASSERT_NE(dt, nullptr);
    const double ut_serial = 2446895.5 + (19 + 21 / 60.0) / 24 - jd_of_serial_zero;
    double serial = ut_serial;
    for (int i = 0; i < 2; ++i) serial = ut_serial + static_cast<double>(dt((serial - 36526.5) / 36525)) * 36525;
    const request r{"Venus", "G", "HO", "A", "D", 77 + 3 / 60.0 + 56 / 3600.0, 38 + 55 / 60.0 + 17 / 3600.0};
    const place h = place_of(host, serial, r);
    EXPECT_NEAR(h.lon / deg, 68.0337, 0.0003);
    EXPECT_NEAR(h.lat / deg, 15.1249, 0.0003);
  });
}

TEST(Position, ApparentPlacesAgreeWithAnErfaChain) {
  // The library's heliocentric mean equatorial vectors of date (the planet at
  // the retarded time, carried to the equator of t with eraPmat76; the light
  // time solved here), then ERFA: light deflection (eraLd), annual aberration
  // (eraAb, the Earth's barycentric velocity by central differences of the
  // library's barycentric positions) and nutation (eraNutm80). Agreement
  // within 1 mas.
  in_fresh_process([] {
    test_host host;
    host.start();
    double worst = 0;
    for (const char *planet : {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Neptune", "Pluto"}) {
      for (double jd : {2433282.5, 2448976.5, 2460000.5, 2469807.5}) {
        const double serial = jd - jd_of_serial_zero, t_days = jd - 2451545.0;
        mean_chain m = mean_place_of_date(host, planet, serial);
        double p[3], q[3], e[3], p1[3], p2[3], app[3], nm[3][3], len;
        eraPn(m.geo, &len, p);
        eraPn(m.body, &len, q);
        double em;
        eraPn(m.earth, &em, e);
        eraLd(1.0, p, q, e, em, 1e-9, p1);
        eraAb(p1, m.v_earth, em, std::sqrt(1 - eraPdp(m.v_earth, m.v_earth)), p2);
        eraNutm80(2451545.0, t_days, nm);
        eraRxp(nm, p2, app);
        double ra, dec;
        eraC2s(app, &ra, &dec);
        const place ours = place_of(host, serial, {planet, "G", "EQ", "A", "D"});
        const double d_ra = std::remainder(ours.lon - ra, 2 * M_PI) * std::cos(dec), d_dec = ours.lat - dec;
        worst = std::max(worst, std::hypot(d_ra, d_dec));
        EXPECT_LT(std::hypot(d_ra, d_dec) / arcsec, 0.001) << planet << " JD " << jd;
      }
    }
    std::printf("largest difference from the ERFA chain: %.3f mas\n", worst / arcsec * 1000);
  });
}

TEST(Position, TrueAndApparentPlacesOfAnotherEquinoxAgreeWithAnErfaChain) {
  // A true or apparent place asked for J2000, B1950 or another epoch is the
  // true or apparent direction in that epoch's mean frame: ERFA's place of
  // the date (the chain above; topocentric with the observer of eraGd2gce
  // turned by eraGst94, its rotational velocity added to the Earth's), the
  // nutation of the date taken out (eraNutm80), precessed to the epoch
  // (eraPmat76) and for the ecliptic turned by the epoch's obliquity
  // (eraObl80). With the date's nutation left in, the places were 12-15" off.
  in_fresh_process([] {
    test_host host;
    host.start();
    const auto dt = reinterpret_cast<long double (*)(double)>(host.symbol("dt"));
    ASSERT_NE(dt, nullptr);
    constexpr double au_m = 1.495978707e11;
    constexpr double omega = 7.292115855e-5, c_m_s = 299792458.0;
    const double lon_west = -13.4, lat = 52.5;
    struct Equinox {
      const char *text;
      double jd;
    };
    const Equinox equinoxes[] = {
        {"J2000", 2451545.0}, {"B1950", 2451545.0 - 0.5000020955402403 * 36525}, {"JD2440000.5", 2440000.5}};
    double worst_equ = 0, worst_ecl = 0;
    for (const char *planet : {"Mars", "Jupiter"}) {
      for (double serial : {30000.5, 36526.5, 45000.5}) {
        const double jd = serial + jd_of_serial_zero, t_days = jd - 2451545.0;
        // The mean geocentric place of the date with its light time, the
        // Earth's velocity / c, as in the chain above.
        mean_chain m = mean_place_of_date(host, planet, serial);
        auto &earth = m.earth;
        auto &body = m.body;
        auto &geo = m.geo;
        auto &p_t = m.p_t;
        auto &v_earth = m.v_earth;
        double nm[3][3];
        eraNutm80(2451545.0, t_days, nm);
        // The observer and its velocity / c on the true equator of the date,
        // at the library's universal time, then in the mean frame of the date.
        double fixed[3], spin[3][3], obs_true[3], obs[3], v_obs_true[3], v_obs[3];
        eraGd2gce(6378137.0, 0.00335281, -lon_west * deg, lat * deg, 0.0, fixed);
        const double ut_days = t_days - static_cast<double>(dt(t_days / 36525)) * 36525;
        eraIr(spin);
        eraRz(-eraGst94(2451545.0, ut_days), spin);
        eraRxp(spin, fixed, obs_true);
        const double v_fixed[3] = {-omega * obs_true[1] / c_m_s, omega * obs_true[0] / c_m_s, 0.0};
        for (int k = 0; k < 3; ++k) obs_true[k] /= au_m, v_obs_true[k] = v_fixed[k];
        eraTrxp(nm, obs_true, obs);
        eraTrxp(nm, v_obs_true, v_obs);
        for (bool topocentric : {false, true}) {
          double rel[3], vel[3];
          for (int k = 0; k < 3; ++k) {
            rel[k] = geo[k] - (topocentric ? obs[k] : 0.0);
            vel[k] = v_earth[k] + (topocentric ? v_obs[k] : 0.0);
          }
          // True and apparent places of the date (true equator and equinox).
          double p[3], q[3], e[3], p1[3], p2[3], of_date[2][3], len, em;
          eraPn(rel, &len, p);
          eraPn(body, &len, q);
          eraPn(earth, &em, e);
          eraLd(1.0, p, q, e, em, 1e-9, p1);
          eraAb(p1, vel, em, std::sqrt(1 - eraPdp(vel, vel)), p2);
          eraRxp(nm, p, of_date[0]);
          eraRxp(nm, p2, of_date[1]);
          for (const Equinox &eq : equinoxes) {
            double p_eq[3][3], back[3][3], to_eq[3][3], obl[3][3];
            eraPmat76(2451545.0, eq.jd - 2451545.0, p_eq);
            eraTr(p_t, back);
            eraRxr(p_eq, back, to_eq);
            eraIr(obl);
            eraRx(eraObl80(2451545.0, eq.jd - 2451545.0), obl);
            for (int kind = 0; kind < 2; ++kind) {
              double mean_of_date[3], equ[3], ecl[3], got[3];
              eraTrxp(nm, of_date[kind], mean_of_date);
              eraRxp(to_eq, mean_of_date, equ);
              eraRxp(obl, equ, ecl);
              const char *centre = topocentric ? "T" : "G", *type = kind == 0 ? "T" : "A";
              const std::string what =
                  std::string(planet) + " " + centre + " " + type + " " + eq.text + " serial " + std::to_string(serial);
              xyz(host, serial, {planet, centre, "EQ", type, eq.text, lon_west, lat}, got);
              const double d_equ = eraSepp(got, equ);
              xyz(host, serial, {planet, centre, "EK", type, eq.text, lon_west, lat}, got);
              const double d_ecl = eraSepp(got, ecl);
              worst_equ = std::max(worst_equ, d_equ), worst_ecl = std::max(worst_ecl, d_ecl);
              EXPECT_LT(d_equ / arcsec, 0.001) << what << " equatorial";
              // Our ecliptic of the date has Laskar's obliquity, the epoch's
              // ecliptic comes from the IAU 1976 ecliptic precession: both
              // differ from the IAU 1980 obliquity by a few mas at most.
              EXPECT_LT(d_ecl / arcsec, 0.01) << what << " ecliptic";
            }
          }
        }
      }
    }
    std::printf("largest difference from the ERFA chain: %.3f mas equatorial, %.3f mas ecliptic\n",
                worst_equ / arcsec * 1000, worst_ecl / arcsec * 1000);
  });
}

TEST(Position, EpochEquinoxesArePrecessedMeanPlaces) {
  // Mean geocentric places for J2000, B1950 and J2050 against J2000 places
  // precessed with eraPmat76; a date text equal to the date is the equinox
  // of the date.
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 2448976.5 - jd_of_serial_zero;
    const request j2000{"Mars", "G", "EQ", "M", "J2000"};
    const double x0[3] = {ep(host, serial, j2000, "X"), ep(host, serial, j2000, "Y"), ep(host, serial, j2000, "Z")};
    struct Case {
      const char *equinox;
      double epoch_jd;
    };
    for (const Case &c : {Case{"B1950", 2451545.0 - 0.5000020955402403 * 36525}, Case{"J2050", 2451545.0 + 18262.5}}) {
      double pm[3][3], x[3];
      eraPmat76(2451545.0, c.epoch_jd - 2451545.0, pm);
      eraRxp(pm, const_cast<double *>(x0), x);
      const request r{"Mars", "G", "EQ", "M", c.equinox};
      // Lieske's angles from the date to J2000 and on to the epoch compose to
      // the direct ones within 1e-12 rad.
      EXPECT_NEAR(ep(host, serial, r, "X"), x[0], 1e-12) << c.equinox;
      EXPECT_NEAR(ep(host, serial, r, "Y"), x[1], 1e-12) << c.equinox;
      EXPECT_NEAR(ep(host, serial, r, "Z"), x[2], 1e-12) << c.equinox;
    }
    const request of_date{"Mars", "G", "EQ", "M", "d"}, same_date{"Mars", "G", "EQ", "M", "JD2448976.5"};
    EXPECT_EQ(ep(host, serial, of_date, "L"), ep(host, serial, same_date, "L"));
    EXPECT_EQ(ep(host, serial, of_date, "B"), ep(host, serial, same_date, "B"));
  });
}

TEST(Position, AnEpochAtTheDateItself) {
  // A named epoch equal to the date: a mean place is that of the equinox of
  // the date, bit for bit; a true or apparent place stays in the epoch's mean
  // frame, without the date's nutation (about 14" at J2000.0), and runs on
  // continuously through that date. The cache tells "D" from "J2000" at J2000.0.
  in_fresh_process([] {
    test_host host;
    host.start();
    struct Case {
      double serial;
      const char *epoch;
    };
    const Case cases[] = {{36526.5, "J2000"}, {2440000.5 - jd_of_serial_zero, "JD2440000.5"}};
    for (const Case &c : cases) {
      SCOPED_TRACE(c.epoch);
      for (const char *sub : {"X", "Y", "Z"})
        EXPECT_EQ(ep(host, c.serial, {"Mars", "G", "EQ", "M", c.epoch}, sub),
                  ep(host, c.serial, {"Mars", "G", "EQ", "M", "D"}, sub));
      for (const char *type : {"T", "A"}) {
        const place of_date = place_of(host, c.serial, {"Mars", "G", "EQ", type, "D"});
        const place at = place_of(host, c.serial, {"Mars", "G", "EQ", type, c.epoch});
        const double sep = std::acos(std::sin(at.lat) * std::sin(of_date.lat) +
                                     std::cos(at.lat) * std::cos(of_date.lat) * std::cos(at.lon - of_date.lon));
        EXPECT_GT(sep / arcsec, 5.0) << type;
        // A second either side (beyond the 1e-10 centuries of "the same
        // equinox"): Mars' motion cancels in the mean of the two places.
        const place before = place_of(host, c.serial - 1.0 / 86400, {"Mars", "G", "EQ", type, c.epoch});
        const place after = place_of(host, c.serial + 1.0 / 86400, {"Mars", "G", "EQ", type, c.epoch});
        expect_angle((before.lon + after.lon) / 2, at.lon, 0.001 * arcsec, "right ascension around the epoch");
        expect_angle((before.lat + after.lat) / 2, at.lat, 0.001 * arcsec, "declination around the epoch");
      }
    }
  });
}

TEST(Position, OriginsAndCentres) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 2448908.5 - jd_of_serial_zero;
    // The Earth seen from the geocentre and the Sun from the Sun: all zero,
    // in every plane and kind.
    for (const char *plane : {"EK", "EQ", "HO"}) {
      for (const char *type : {"M", "T", "A"}) {
        for (const char *sub : {"G", "R", "L", "B", "X", "Y", "Z"}) {
          EXPECT_EQ(ep(host, serial, {"Erde", "G", plane, type, "D", 20, 45}, sub), 0.0) << plane << type << sub;
          EXPECT_EQ(ep(host, serial, {"Sonne", "H", plane, type, "D", 20, 45}, sub), 0.0) << plane << type << sub;
        }
      }
    }
    // The Earth from the Sun is the opposite of the geocentric Sun.
    const place sun = place_of(host, serial, {"Sun", "G", "EK", "M", "D"});
    const place earth = place_of(host, serial, {"Earth", "H", "EK", "M", "D"});
    EXPECT_NEAR(std::remainder(earth.lon - sun.lon - M_PI, 2 * M_PI), 0.0, 1e-15);
    EXPECT_NEAR(earth.lat, -sun.lat, 1e-18);
    EXPECT_NEAR(earth.r, sun.r, 1e-15);
    // The subfunctions describe one vector: L from x, y, B from z, R its length.
    const request mars{"Mars", "B", "EK", "W", "J2000"};
    const double x = ep(host, serial, mars, "X"), y = ep(host, serial, mars, "Y"), z = ep(host, serial, mars, "Z");
    const place m = place_of(host, serial, mars);
    EXPECT_NEAR(m.r, std::sqrt(x * x + y * y + z * z), 1e-15);
    EXPECT_NEAR(m.lon, std::atan2(y, x) + (y < 0 ? 2 * M_PI : 0), 1e-15);
    EXPECT_NEAR(m.lat, std::atan2(z, std::hypot(x, y)), 1e-15);
    EXPECT_GE(m.lon, 0.0);
  });
}

TEST(Position, LightTimeByObjectAndCentre) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 2448976.5 - jd_of_serial_zero;
    // Heliocentric planets: no light time, distance = radius vector (the
    // apparent kind would change the length by its aberration).
    for (const char *type : {"M", "T"}) {
      const request r{"Jupiter", "H", "EK", type, "D"};
      EXPECT_NEAR(ep(host, serial, r, "G"), ep(host, serial, r, "R"), 1e-14) << type;
    }
    // Geocentric planets: light time even for a mean place, so the distance
    // is that of the retarded place.
    const request mean{"Jupiter", "G", "EK", "M", "D"};
    EXPECT_NEAR(ep(host, serial, mean, "T"), ep(host, serial, mean, "R"), 1e-15);
    // The Moon: the mean place is geometric; true and apparent places are
    // retarded, while their distance stays the geometric one.
    const request moon_mean{"Mond", "G", "EK", "M", "D"}, moon_true{"Moon", "G", "EK", "T", "D"};
    const double geometric = ep(host, serial, moon_mean, "W");
    EXPECT_EQ(geometric, ep(host, serial, moon_mean, "R"));
    EXPECT_EQ(ep(host, serial, moon_true, "G"), geometric);
    const double lon_mean = ep(host, serial, moon_mean, "L"), lon_true = ep(host, serial, moon_true, "L");
    // The retarded Moon lags by about 0.7" of its motion (plus nutation).
    const double dpsi = (&host.global<double>("fk5"))[35];  // the context's nutation in longitude
    EXPECT_GT(std::fabs(lon_true - lon_mean - dpsi / deg) * 3600, 0.3);
    EXPECT_LT(std::fabs(lon_true - lon_mean - dpsi / deg) * 3600, 1.2);
  });
}

TEST(Position, EveryObjectCentrePlaneKindAndEquinox) {
  // Every combination gives a finite place whose subfunctions agree with one
  // another: R the length of X, Y, Z, L and B its angles.
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 45371.3;
    for (const char *object : {"Earth", "Barycentre", "EM", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                               "Uranus", "Neptune", "Pluto", "Moon"}) {
      for (const char *centre : {"H", "G", "T", "B"}) {
        for (const char *plane : {"EK", "EQ", "HO"}) {
          for (const char *type : {"M", "T", "A"}) {
            for (const char *equinox : {"D", "J2000", "B1950", "JD2440000.5"}) {
              const request r{object, centre, plane, type, equinox, -13.4, 52.5};
              const double x = ep(host, serial, r, "X"), y = ep(host, serial, r, "Y"), z = ep(host, serial, r, "Z");
              const double len = ep(host, serial, r, "R"), lon = ep(host, serial, r, "L"),
                           lat = ep(host, serial, r, "B");
              const double dist = ep(host, serial, r, "G");
              const std::string what = std::string(object) + " " + centre + " " + plane + " " + type + " " + equinox;
              ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(dist)) << what;
              EXPECT_NEAR(len, std::sqrt(x * x + y * y + z * z), 1e-15 * (1 + len)) << what;
              EXPECT_TRUE(lon >= 0 && lon < 360) << what;
              EXPECT_LE(std::fabs(lat), 90.0) << what;
              if (len > 1e-9) {
                EXPECT_NEAR(std::remainder(lon * deg - std::atan2(y, x), 2 * M_PI), 0.0, 1e-14) << what;
                EXPECT_NEAR(lat * deg, std::atan2(z, std::hypot(x, y)), 1e-14) << what;
              }
            }
          }
        }
      }
    }
  });
}

TEST(Position, KeywordsInBothLanguages) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 33958.25;
    const double equ = ep(host, serial, {"Saturn", "G", "EQ", "A", "D"}, "L");
    for (const char *plane : {"Equator", "\xE4quatorial", "\xC4QUATOR", "Aequator", "aequatorial"})
      EXPECT_EQ(ep(host, serial, {"Saturn", "G", plane, "A", "D"}, "L"), equ) << plane;
    const double ecl = ep(host, serial, {"Saturn", "G", "EK", "A", "D"}, "L");
    for (const char *plane : {"Ekliptik", "ecliptic"})
      EXPECT_EQ(ep(host, serial, {"Saturn", "G", plane, "A", "D"}, "L"), ecl);
    EXPECT_NE(ecl, equ);
    const double app = ep(host, serial, {"Saturn", "g", "EK", "scheinbar", "date"}, "L");
    EXPECT_EQ(ep(host, serial, {"Saturn", "geo", "EK", "apparent", "Datum"}, "L"), app);
    const double tru = ep(host, serial, {"Saturn", "G", "EK", "wahr", "D"}, "L");
    EXPECT_EQ(ep(host, serial, {"Saturn", "G", "EK", "true", "D"}, "L"), tru);
    EXPECT_NE(tru, app);
    // Topocentric differs from geocentric by the parallax; barycentric and
    // heliocentric differ from both.
    const request topo{"Saturn", "T", "EK", "M", "D", 0, 45}, geo{"Saturn", "G", "EK", "M", "D", 0, 45};
    EXPECT_NE(ep(host, serial, topo, "X"), ep(host, serial, geo, "X"));
    EXPECT_NE(ep(host, serial, {"Saturn", "B", "EK", "M", "D"}, "X"),
              ep(host, serial, {"Saturn", "H", "EK", "M", "D"}, "X"));
  });
}

TEST(Position, FailureValues) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double serial = 33958.25;
    struct Case {
      request r;
      const char *subfunction;
      const char *what;
    };
    const Case cases[] = {
        {{"Vulcan", "G", "EK", "A", "D"}, "L", "unknown object"},
        {{"Mars", "Q", "EK", "A", "D"}, "L", "unknown centre"},
        {{"Mars", "", "EK", "A", "D"}, "L", "empty centre"},
        {{"Mars", "G", "E", "A", "D"}, "L", "plane E alone"},
        {{"Mars", "G", "EQ", "Q", "D"}, "L", "unknown type"},
        {{"Mars", "G", "EQ", "A", "XYZ"}, "L", "unconsumed equinox"},
        {{"Mars", "G", "EQ", "A", "J2000 x"}, "L", "equinox with a rest"},
        {{"Mars", "G", "EQ", "A", ""}, "L", "empty equinox"},
        {{"Mars", "G", "EQ", "A", "   "}, "L", "blank equinox"},
        {{"Mars", "G", "EQ", "A", "D"}, "Q", "unknown subfunction"},
        {{"Mars", "G", "EQ", "A", "D"}, "", "empty subfunction"},
    };
    for (const Case &c : cases) {
      const double v = ep(host, serial, c.r, c.subfunction);
      EXPECT_TRUE(std::isnan(v) && std::signbit(v)) << c.what;
    }
    EXPECT_TRUE(std::isnan(ep(host, std::nan(""), {"Mars", "G", "EQ", "A", "D"}, "L")));
    // A subfunction that fails still leaves the computed record for the next call.
    EXPECT_FALSE(std::isnan(ep(host, serial, {"Mars", "G", "EQ", "A", "D"}, "L")));
  });
}

TEST(Position, CacheAnswersIdenticalCallsOnly) {
  // A computation writes the date context; a cache hit does not. A marker in
  // the context's date field tells them apart.
  in_fresh_process([] {
    test_host host;
    host.start();
    double &context_date = host.global<double>("fk5");
    double &deltat = host.global<double>("deltat");
    const double serial = 33958.25;
    const request r{"Mars", "T", "HO", "A", "D", 10, 50};
    const double alt = ep(host, serial, r, "B");
    context_date = 12345;
    EXPECT_EQ(ep(host, serial, r, "B"), alt);
    EXPECT_EQ(context_date, 12345) << "identical call recomputed";
    ep(host, serial, r, "L");
    EXPECT_EQ(context_date, 12345) << "another subfunction recomputed";
    request moved = r;
    moved.lon_deg = 11;
    ep(host, serial, moved, "B");
    EXPECT_NE(context_date, 12345) << "another observer answered from the cache";
    // The Delta T setting is part of the key: dynamical time as universal
    // time moves the horizon.
    ep(host, serial, r, "B");
    context_date = 12345;
    deltat = 1e-300;
    const double alt_td = ep(host, serial, r, "B");
    EXPECT_NE(context_date, 12345) << "a new Delta T setting answered from the cache";
    EXPECT_NE(alt_td, alt);
    deltat = 0;
    // A NaN date never matches.
    ep(host, std::nan(""), r, "B");
    context_date = 12345;
    ep(host, std::nan(""), r, "B");
    EXPECT_TRUE(std::isnan(context_date));
  });
}

}  // namespace
