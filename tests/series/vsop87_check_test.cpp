// The complete series against the authors' check values (vsop87.chk, version D).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "planet_test_util.hpp"
#include "series/full_series.hpp"

namespace {

using namespace skyvane::test;

struct check_record {
  std::string body;
  double jd, L, B, R;
};

// Reads the version D records: a title line " VSOP87D  MERCURY  JD2451545.0 ..."
// followed by " l <rad> rad  b <rad> rad  r <au> au".
std::vector<check_record> read_check_file(const std::string &path) {
  std::vector<check_record> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    char version[16], body[16];
    double jd;
    if (std::sscanf(line.c_str(), " %15s %15s JD%lf", version, body, &jd) != 3 || std::string(version) != "VSOP87D") {
      continue;
    }
    std::string values;
    if (!std::getline(in, values)) break;
    check_record r{body, jd, 0, 0, 0};
    if (std::sscanf(values.c_str(), " l %lf rad b %lf rad r %lf au", &r.L, &r.B, &r.R) == 3) {
      out.push_back(r);
    }
  }
  return out;
}

const std::map<std::string, theory_fn> planets = {
    {"MERCURY", __mercury}, {"VENUS", __venus},   {"EARTH", __earth},   {"MARS", __mars},
    {"JUPITER", __jupiter}, {"SATURN", __saturn}, {"URANUS", __uranus}, {"NEPTUNE", __neptune},
};

// The file prints ten decimals (5e-11). Mercury's longitude before 1800 runs
// past 1.6e4 rad, where the double rounding of the sum adds about 1e-10.
double tolerance(const check_record &r) { return r.body == "MERCURY" && r.jd < 2378496 ? 2e-10 : 1e-10; }

void check_all(const std::vector<check_record> &records) {
  double worst = 0;
  for (const auto &r : records) {
    SCOPED_TRACE(testing::Message() << r.body << " JD " << r.jd);
    const auto fn = planets.find(r.body);
    ASSERT_NE(fn, planets.end());
    double out[3];
    fn->second((r.jd - 2451545.0) / 36525.0, out);
    const double tol = tolerance(r);
    const double dl = std::fabs(angle_diff(out[1], r.L));
    EXPECT_LE(dl, tol);
    EXPECT_NEAR(out[2], r.B, tol);
    EXPECT_NEAR(out[0], r.R, tol);
    worst = std::max({worst, dl, std::fabs(out[2] - r.B), std::fabs(out[0] - r.R)});
  }
  testing::Test::RecordProperty("largest_difference", testing::PrintToString(worst));
  std::printf("largest difference over %zu records: %.2e\n", records.size(), worst);
}

TEST(Vsop87Check, CommittedExcerpt) {
  const auto records = read_check_file(SKYVANE_TEST_DATA "/vsop87d_check_excerpt.txt");
  ASSERT_EQ(records.size(), 24u);  // J2000, J1900 and 1099 for the eight planets
  check_all(records);
}

TEST(Vsop87Check, AuthorsCheckFile) {
  const std::string path = SKYVANE_SHARED_DATA "/vsop87/vsop87.chk";
  if (!std::ifstream(path)) {
    GTEST_SKIP() << path << " not found: the published data folder ../shared/data is absent";
  }
  const auto records = read_check_file(path);
  ASSERT_EQ(records.size(), 80u);  // ten dates for each of the eight planets
  check_all(records);
}

}  // namespace
