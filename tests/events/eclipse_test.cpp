#include "events/eclipse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double days_per_cen = 36525.0;
constexpr double jd2000 = 2451545.0;

double jde(double t) { return t * days_per_cen + jd2000; }

eclipse_rec run(int k, int kind) {
  eclipse_rec e{};
  e.kind = kind;
  eclipse(k, &e);
  return e;
}

// Gregorian calendar date of a Julian day as "YYYY-MM-DD" (Meeus, chapter 7).
std::string calendar_date(double jd) {
  double z = std::floor(jd + 0.5);
  double alpha = std::floor((z - 1867216.25) / 36524.25);
  double a = z + 1 + alpha - std::floor(alpha / 4);
  double b = a + 1524;
  double c = std::floor((b - 122.1) / 365.25);
  double d = std::floor(365.25 * c);
  double e = std::floor((b - d) / 30.6001);
  int day = static_cast<int>(b - d - std::floor(30.6001 * e));
  int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  int year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

TEST(Eclipse, MeeusWorkedExamples) {
  // Meeus, Astronomical Algorithms, 2nd ed., example 54.a: the partial solar
  // eclipse of 1993 May 21 (k = -82).
  eclipse_rec s = run(-82, 0);
  EXPECT_EQ(s.type, 2);
  EXPECT_NEAR(jde(s.max_time), 2449129.0979, 1e-4);
  EXPECT_NEAR(s.gamma, 1.1348, 1e-4);
  EXPECT_NEAR(s.u, 0.0097, 1e-4);
  EXPECT_NEAR(s.mag, 0.740, 1e-3);

  // Example 54.b: the penumbral lunar eclipse of 1973 June 15 (k = -328.5,
  // the full moon after new moon -329).
  eclipse_rec l = run(-329, 1);
  EXPECT_EQ(l.type, 1);
  EXPECT_NEAR(jde(l.max_time), 2441849.3687, 1e-4);
  EXPECT_NEAR(l.gamma, -1.3249, 1e-4);
  EXPECT_NEAR(l.pen_mag, 0.4625, 1e-4);
  EXPECT_LT(l.mag, 0);
  EXPECT_NEAR(l.pen_semi * days_per_cen * 1440, 101.5, 0.1);  // minutes
}

TEST(Eclipse, TypesAroundTheYear2000) {
  // Instants in TT, one minute; gamma, u and magnitudes as the series give
  // them (regression beside the worked examples above), types as in the
  // published eclipse catalogues.
  struct Case {
    int k, kind, type;
    double jd, gamma, u, mag, pen_mag;
  };
  const double x = NAN;
  const Case cases[] = {
      {0, 1, 3, 2451564.6979, -0.296, x, 1.324, 2.305},  // 2000 Jan 21 04:45 total lunar
      {-5, 0, 3, 2451401.9611, 0.506, -0.0037, x, x},    // 1999 Aug 11 11:04 total
      {1, 0, 2, 2451580.0347, -1.223, x, 0.580, x},      // 2000 Feb 5 12:50 partial
      {65, 0, 5, 2453469.3590, -0.347, 0.0024, x, x},    // 2005 Apr 8 20:37 hybrid
      {71, 0, 4, 2453646.9396, 0.331, 0.0167, x, x},     // 2005 Oct 3 10:33 annular
      {42, 0, 4, x, 0.9956, 0.0183, 0.971, x},           // 2003 May 31 annular
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("k = " + std::to_string(c.k) + " kind " + std::to_string(c.kind));
    eclipse_rec e = run(c.k, c.kind);
    EXPECT_EQ(e.type, c.type);
    if (!std::isnan(c.jd)) {
      EXPECT_NEAR(jde(e.max_time), c.jd, 1.0 / 1440);
    }
    EXPECT_NEAR(e.gamma, c.gamma, 0.001);
    if (!std::isnan(c.u)) {
      EXPECT_NEAR(e.u, c.u, 0.0001);
    }
    if (!std::isnan(c.mag)) {
      EXPECT_NEAR(e.mag, c.mag, 0.001);
    }
    if (!std::isnan(c.pen_mag)) {
      EXPECT_NEAR(e.pen_mag, c.pen_mag, 0.001);
    }
  }
  // Far from a node the lunation is rejected at once.
  EXPECT_EQ(run(-5, 1).type, 0);
}

TEST(Eclipse, SolarEclipses2000To2030MatchTheCatalogues) {
  // Every solar eclipse from 2000 to 2030 and its type in the published
  // catalogues (P partial, T total, A annular, H hybrid).
  struct Known {
    const char *date;
    char type;
  };
  const Known known[] = {
      {"2000-02-05", 'P'}, {"2000-07-01", 'P'}, {"2000-07-31", 'P'}, {"2000-12-25", 'P'}, {"2001-06-21", 'T'},
      {"2001-12-14", 'A'}, {"2002-06-10", 'A'}, {"2002-12-04", 'T'}, {"2003-05-31", 'A'}, {"2003-11-23", 'T'},
      {"2004-04-19", 'P'}, {"2004-10-14", 'P'}, {"2005-04-08", 'H'}, {"2005-10-03", 'A'}, {"2006-03-29", 'T'},
      {"2006-09-22", 'A'}, {"2007-03-19", 'P'}, {"2007-09-11", 'P'}, {"2008-02-07", 'A'}, {"2008-08-01", 'T'},
      {"2009-01-26", 'A'}, {"2009-07-22", 'T'}, {"2010-01-15", 'A'}, {"2010-07-11", 'T'}, {"2011-01-04", 'P'},
      {"2011-06-01", 'P'}, {"2011-07-01", 'P'}, {"2011-11-25", 'P'}, {"2012-05-20", 'A'}, {"2012-11-13", 'T'},
      {"2013-05-10", 'A'}, {"2013-11-03", 'H'}, {"2014-04-29", 'A'}, {"2014-10-23", 'P'}, {"2015-03-20", 'T'},
      {"2015-09-13", 'P'}, {"2016-03-09", 'T'}, {"2016-09-01", 'A'}, {"2017-02-26", 'A'}, {"2017-08-21", 'T'},
      {"2018-02-15", 'P'}, {"2018-07-13", 'P'}, {"2018-08-11", 'P'}, {"2019-01-06", 'P'}, {"2019-07-02", 'T'},
      {"2019-12-26", 'A'}, {"2020-06-21", 'A'}, {"2020-12-14", 'T'}, {"2021-06-10", 'A'}, {"2021-12-04", 'T'},
      {"2022-04-30", 'P'}, {"2022-10-25", 'P'}, {"2023-04-20", 'H'}, {"2023-10-14", 'A'}, {"2024-04-08", 'T'},
      {"2024-10-02", 'A'}, {"2025-03-29", 'P'}, {"2025-09-21", 'P'}, {"2026-02-17", 'A'}, {"2026-08-12", 'T'},
      {"2027-02-06", 'A'}, {"2027-08-02", 'T'}, {"2028-01-26", 'A'}, {"2028-07-22", 'T'}, {"2029-01-14", 'P'},
      {"2029-06-12", 'P'}, {"2029-07-11", 'P'}, {"2029-12-05", 'P'}, {"2030-06-01", 'A'}, {"2030-11-25", 'T'},
  };
  const char letter[] = {'-', '-', 'P', 'T', 'A', 'H'};
  std::vector<std::pair<std::string, char>> found;
  for (int k = 0; k < 384; ++k) {
    eclipse_rec e = run(k, 0);
    if (e.type == 0) continue;
    ASSERT_TRUE((e.type & 15) >= 2 && (e.type & 15) <= 5) << "k = " << k;
    // Greatest eclipse in UT lies within about a minute of the TT instant.
    found.emplace_back(calendar_date(jde(e.max_time) - 70.0 / 86400), letter[e.type & 15]);
  }
  ASSERT_EQ(found.size(), std::size(known));
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].first, known[i].date);
    EXPECT_EQ(found[i].second, known[i].type) << known[i].date;
  }
  // 2014 April 29: the axis of the shadow missed the Earth (non-central annular).
  EXPECT_EQ(run(177, 0).type, 20);
}

TEST(Eclipse, RejectedLunationKeepsEarlierFields) {
  eclipse_rec e{};
  e.kind = 1;
  eclipse(0, &e);
  ASSERT_EQ(e.type, 3);
  const eclipse_rec before = e;
  eclipse(-5, &e);  // no lunar eclipse: rejected by the argument of latitude
  EXPECT_EQ(e.type, 0);
  EXPECT_GT(e.gamma, 0.36);  // |sin F| of the rejected lunation
  EXPECT_EQ(e.max_time, before.max_time);
  EXPECT_EQ(e.u, before.u);
  EXPECT_EQ(e.mag, before.mag);
  EXPECT_EQ(e.tot_semi, before.tot_semi);
}

}  // namespace
