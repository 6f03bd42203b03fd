// EP_lunation, EP_apside, EP_node and EP_tropic through the host: whole
// months elapsed since 2000 January 1, 12h.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "date_host.hpp"

using namespace skyvane::test;

namespace {

constexpr double kJ2000 = 36526.5;

TEST(MonthCounters, WholeMonthsSinceJ2000) {
  const struct {
    const char *name;
    double month_days;  // mean month length
  } counters[] = {
      {"EP_lunation", 29.530588842253835},
      {"EP_apside", 27.55454971377828},
      {"EP_node", 27.21222082606414},
      {"EP_tropic", 27.321576178227474},
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  with_started_host([&](test_host &host) {
    for (const auto &c : counters) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(host.number(c.name, {kJ2000}), 0);
      EXPECT_EQ(host.number(c.name, {kJ2000 - 0.01}), -1);
      EXPECT_EQ(host.number(c.name, {kJ2000 + c.month_days - 0.01}), 0);
      EXPECT_EQ(host.number(c.name, {kJ2000 + c.month_days + 0.01}), 1);
      EXPECT_EQ(host.number(c.name, {kJ2000 - 100 * c.month_days - 0.01}), -101);
      EXPECT_TRUE(std::isnan(host.number(c.name, {nan})));
      EXPECT_TRUE(std::isnan(host.number(c.name, {-inf})));
    }
    EXPECT_EQ(host.number("EP_lunation", {36526.4}), -1);
    EXPECT_EQ(host.number("EP_lunation", {36556.0}), 0);
    EXPECT_EQ(host.number("EP_lunation", {36556.1}), 1);
    // Meeus, Astronomical Algorithms (2nd ed.), example 49.a: the New Moon of
    // 1977 February 18 (JDE 2443192.65118) has k = -283.
    EXPECT_EQ(host.number("EP_lunation", {2443192.65118 - 2415018.5}), -283);
  });
}

TEST(ZoneName, AnyZoneTextGivesAName) {
  with_started_host([](test_host &host) {
    EXPECT_EQ(host.text("EP_timezone", {""}), "UTC");  // the start-up's zone
    EXPECT_EQ(host.text("EP_timezone", {"%n%s%s"}), "%n%s%s");
    EXPECT_EQ(host.text("EP_timezone", {std::string(255, 'x')}), "xxxxxxxx");
    EXPECT_EQ(host.text("EP_timezone", {""}), "UTC");  // an empty text reports the start-up's zone
    for (const std::string &zone : hostile_texts) EXPECT_LE(host.text("EP_timezone", {zone}).size(), 8u) << zone;
  });
}

}  // namespace
