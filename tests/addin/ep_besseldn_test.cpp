// EP_besseldn through the test host: the subfunction letters, the published
// relations of the day numbers, the nutation and obliquity against ERFA's IAU
// 1980 nutation, and the cache.
#include <cmath>

#include <gtest/gtest.h>

#include <erfa.h>

#include "support/serial_dates.hpp"
#include "support/test_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double arcsec_deg = 1.0 / 3600;

constexpr double venus_1992_12_20 = serial_of_jd(2448976.5);

double besseldn(test_host &host, double date, const char *key) { return host.number("EP_besseldn", {date, key}); }

// The date (Julian centuries) the exported context was last computed for.
double context_date(const test_host &host) { return host.global<double>("fk5"); }

}  // namespace

TEST(EpBesseldn, SelectsByTheFirstLetter) {
  in_fresh_process([] {
    test_host host;
    host.start();
    // m/n = (3.07496 + 0.00186 T) / (1.33621 - 0.00057 T) = 2.3013 at T = 0;
    // tan eps0 of 84381.448" = 0.4335531.
    EXPECT_NEAR(besseldn(host, j2000, "mn"), 2.3013, 1e-4);
    EXPECT_NEAR(besseldn(host, j2000, "taneps"), 0.4335531, 1e-7);
    EXPECT_NEAR(besseldn(host, j2000, "obliquity"), 23.44, 0.01);
    EXPECT_EQ(besseldn(host, j2000, "Schiefe"), besseldn(host, j2000, "O"));
    EXPECT_EQ(besseldn(host, j2000, "Alpha"), besseldn(host, j2000, "A"));
    EXPECT_EQ(besseldn(host, j2000, "b"), -besseldn(host, j2000, "Y"));
    for (const char *none : {"", " A", "Z", "N", "1"}) EXPECT_TRUE(std::isnan(besseldn(host, j2000, none))) << none;
    // C and D: the Earth's velocity over c, about 20.5" (20.2" to 20.9" over the year).
    const double c = besseldn(host, j2000, "C"), d = besseldn(host, j2000, "D");
    EXPECT_NEAR(std::hypot(c, d) / arcsec_deg, 20.5, 0.4);
    // E = dpsi (0.105526 / 50.387784) at T = 0, about 0.03".
    EXPECT_NEAR(besseldn(host, j2000, "E"), besseldn(host, j2000, "X") * 0.105526 / 50.387784, 1e-12);
  });
}

// The nutation and the obliquity against ERFA's IAU 1980 nutation and 1976
// obliquity (eraNut80, eraObl80). The mean obliquity here is Laskar's (1986),
// whose rate differs from the IAU 1976 one by 0.0057" per century: 0.002"
// over 1992-2023.
TEST(EpBesseldn, GivesTheNutationAndObliquityOfIau1980) {
  in_fresh_process([] {
    test_host host;
    host.start();
    for (double jd : {2448908.5, 2451545.0, 2455197.5, 2460000.5}) {
      double dpsi = 0, deps = 0;
      eraNut80(jd, 0, &dpsi, &deps);
      const double eps = eraObl80(jd, 0) + deps;
      const double date = serial_of_jd(jd);
      EXPECT_NEAR(besseldn(host, date, "X"), dpsi / degree, 1e-4 * arcsec_deg) << jd;
      EXPECT_NEAR(besseldn(host, date, "Y"), deps / degree, 1e-4 * arcsec_deg) << jd;
      EXPECT_NEAR(besseldn(host, date, "S"), eps / degree, 2e-3 * arcsec_deg) << jd;
      EXPECT_NEAR(besseldn(host, date, "T"), std::tan(eraObl80(jd, 0)), 1e-8) << jd;
    }
  });
}

TEST(EpBesseldn, ComputesOncePerDate) {
  in_fresh_process([] {
    test_host host;
    host.start();
    const double a = besseldn(host, venus_1992_12_20, "A");
    host.number("EP_physical", {j2000, "Mars", "RA"});
    EXPECT_EQ(besseldn(host, venus_1992_12_20, "A"), a);
    EXPECT_EQ(context_date(host), 0);  // answered without a new computation
    EXPECT_TRUE(std::isnan(besseldn(host, std::nan(""), "A")));
  });
}
