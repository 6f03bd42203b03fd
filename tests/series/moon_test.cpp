#include "series/moon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "series/generated/elp2000.hpp"

namespace {

constexpr double arcsec = M_PI / 648000;
constexpr double m_per_au = 1.0 / 6.684587124055793e-12;

// Records as the lunar theory's adjusted tables quote them (ELP-2000/82B main
// problem with the constants fitted to DE200/LE200): longitude in arcseconds,
// distance in metres.
struct MainRecord {
  int d, lp, l, f;
  double lon_arcsec, dist_m;
};
constexpr MainRecord quoted_main[] = {
    {0, 0, 1, 0, 22639.58578, -20905355.0427881}, {2, 0, -1, 0, 4586.43830, -3699110.923066},
    {2, 0, 0, 0, 2369.91394, -2955967.5690051},   {0, 0, 2, 0, 769.02571, -569925.1213294},
    {0, 1, 0, 0, -666.41710, 48888.2964691},
};

TEST(MoonTables, HoldTheQuotedMainProblemRecords) {
  for (std::size_t i = 0; i < std::size(quoted_main); ++i) {
    const auto &q = quoted_main[i];
    const auto &r = elp2000::main_lon_dist[i];
    EXPECT_EQ((std::array<int, 4>{r.d, r.lp, r.l, r.f}), (std::array<int, 4>{q.d, q.lp, q.l, q.f})) << i;
    EXPECT_NEAR(r.lon / arcsec, q.lon_arcsec, 0.5e-5) << i;
    // The distance adjustment matches the quoted values to about 1 cm.
    EXPECT_NEAR(r.dist, q.dist_m, 0.01) << i;
  }
  EXPECT_NEAR(elp2000::distance0_m, 385000528.9863151, 1e-6);

  struct LatRecord {
    int d, lp, l, f;
    double lat_arcsec;
  };
  constexpr LatRecord quoted_lat[] = {
      {0, 0, 0, 1, 18461.23868}, {0, 0, 1, 1, 1010.16707}, {0, 0, 1, -1, 999.69358}, {2, 0, 0, -1, 623.65243}};
  for (std::size_t i = 0; i < std::size(quoted_lat); ++i) {
    const auto &q = quoted_lat[i];
    const auto &r = elp2000::main_lat[i];
    EXPECT_EQ((std::array<int, 4>{r.d, r.lp, r.l, r.f}), (std::array<int, 4>{q.d, q.lp, q.l, q.f})) << i;
    EXPECT_NEAR(r.lat / arcsec, q.lat_arcsec, 0.5e-5) << i;
  }
}

TEST(MoonTables, HaveThePublishedShape) {
  int with_lon = 0, with_dist = 0, max_d = 0, max_lp = 0, max_l = 0, max_f = 0;
  bool lon_first = true, decreasing = true;
  double prev = INFINITY;
  for (const auto &r : elp2000::main_lon_dist) {
    if (r.lon != 0.0) {
      lon_first = lon_first && with_lon == &r - elp2000::main_lon_dist;
      decreasing = decreasing && std::fabs(r.lon) <= prev;
      prev = std::fabs(r.lon);
      ++with_lon;
    }
    with_dist += r.dist != 0.0;
    max_d = std::max(max_d, std::abs(int{r.d}));
    max_lp = std::max(max_lp, std::abs(int{r.lp}));
    max_l = std::max(max_l, std::abs(int{r.l}));
    max_f = std::max(max_f, std::abs(int{r.f}));
  }
  EXPECT_EQ(std::size(elp2000::main_lon_dist), 1034u);
  EXPECT_EQ(with_lon, 1021);
  EXPECT_EQ(with_dist, 703);
  EXPECT_TRUE(lon_first);
  EXPECT_TRUE(decreasing);
  EXPECT_EQ((std::array<int, 4>{max_d, max_lp, max_l, max_f}), (std::array<int, 4>{10, 6, 8, 6}));
  EXPECT_EQ(std::size(elp2000::main_lat), 918u);

  // Perturbation counts by [power][distance, longitude, latitude].
  constexpr int counts[3][3] = {{7008, 14879, 5717}, {1897, 4630, 1036}, {19, 28, 13}};
  for (int p = 0; p < 3; ++p)
    for (int c = 0; c < 3; ++c) {
      const auto &s = elp2000::pert[p][c];
      EXPECT_EQ(s.count, counts[p][c]) << p << c;
      for (int i = 0; i < s.count; ++i) {
        const auto &k = s.terms[i];
        ASSERT_TRUE(k.amp > 0 && k.freq >= 0 && k.phase >= 0 && k.phase <= 6.2831855f) << p << c << i;
        if (i) {
          ASSERT_LE(k.amp, s.terms[i - 1].amp) << p << c << i;
        }
      }
    }
  // The long-period Venus term and the Earth's figure term in the node.
  const auto *lon = elp2000::pert[0][1].terms;
  EXPECT_FLOAT_EQ(lon[0].amp, 6.908028e-05f);
  EXPECT_FLOAT_EQ(lon[0].phase, 0.51927567f);
  EXPECT_FLOAT_EQ(lon[0].freq, 2.3011963f);
  EXPECT_FLOAT_EQ(lon[1].amp, 3.4242585e-05f);
  EXPECT_FLOAT_EQ(lon[1].phase, 5.671526f);
  EXPECT_FLOAT_EQ(lon[1].freq, 33.757046f);
}

// __moon rotated from the mean ecliptic and equinox of date to the inertial
// mean ecliptic of J2000 as the authors' notice does it: the longitude less the
// precession p_A, then Laskar's P and Q.
void to_j2000_km(double t, double out[3]) {
  double s[3];
  __moon(t, s);
  const double pa = (5029.0966 + (1.1120 + (0.000077 - 0.00002353 * t) * t) * t) * t * arcsec;
  const double r = s[0] * m_per_au / 1000.0, lon = s[1] - pa, lat = s[2];
  const double x1 = r * std::cos(lat) * std::cos(lon), x2 = r * std::cos(lat) * std::sin(lon);
  const double x3 = r * std::sin(lat);
  double p = (1.0180391e-5 + (4.7020439e-7 + (-5.417367e-10 + (-2.507948e-12 + 4.63486e-15 * t) * t) * t) * t) * t;
  double q = (-1.13469002e-4 + (1.2372674e-7 + (1.265417e-9 + (-1.371808e-11 - 3.20334e-14 * t) * t) * t) * t) * t;
  const double ra = 2.0 * std::sqrt(1.0 - p * p - q * q);
  const double pq = 2.0 * p * q, p2 = 1.0 - 2.0 * p * p, q2 = 1.0 - 2.0 * q * q;
  p *= ra;
  q *= ra;
  out[0] = p2 * x1 + pq * x2 + p * x3;
  out[1] = pq * x1 + q2 * x2 - q * x3;
  out[2] = -p * x1 + q * x2 + (p2 + q2 - 1.0) * x3;
}

// Table H of the ELP 2000-82B notice, complete series (tests/data excerpt).
TEST(Moon, MeetsTheAuthorsCheckValues) {
  std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/elp2000_check.txt");
  ASSERT_TRUE(in) << "missing tests/data/elp2000_check.txt";
  std::string line;
  int n = 0;
  double worst = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    double jd, x, y, z;
    f >> jd >> x >> y >> z;
    double v[3];
    to_j2000_km((jd - 2451545.0) / 36525.0, v);
    const double err_m =
        1000.0 * std::sqrt((v[0] - x) * (v[0] - x) + (v[1] - y) * (v[1] - y) + (v[2] - z) * (v[2] - z));
    // The perturbation frequencies are stored as floats: about 2.5 m at
    // the oldest date (1828), under 0.2 m near J2000.
    EXPECT_LT(err_m, 3.0) << jd;
    worst = std::max(worst, err_m);
    ++n;
  }
  EXPECT_EQ(n, 5);
  RecordProperty("worst_m", std::to_string(worst));
}

TEST(Moon, StaysBetweenPerigeeAndApogee) {
  // Beyond ten centuries from J2000 the perturbations take the library
  // cosine instead of the fast kernel: -25 and 12 cover that path.
  std::vector<double> ts{-25.0, 12.0};
  for (double t = -2.0; t <= 2.0; t += 0.0137) ts.push_back(t);
  for (double t : ts) {
    double s[3];
    __moon(t, s);
    const double km = s[0] * m_per_au / 1000.0;
    EXPECT_GT(km, 356000.0) << t;
    EXPECT_LT(km, 407000.0) << t;
    EXPECT_LT(std::fabs(s[2]), 5.4 * M_PI / 180) << t;
  }
  double s[3];
  __moon(std::nan(""), s);
  EXPECT_TRUE(std::isnan(s[0]) && std::isnan(s[1]) && std::isnan(s[2]));
}

}  // namespace
