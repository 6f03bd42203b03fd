// The shared host-level cases on the Linux build: every case answers, and the
// record reads back as written. With SKYVANE_HOST_CASES_OUT set, the record
// is written there for the Windows build's comparison.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/host_cases.hpp"

using namespace skyvane::test;

TEST(HostCases, EveryCaseAnswersAndTheRecordReadsBack) {
  in_fresh_process([] {
    test_host host;
    const std::vector<host_result> record = record_host_cases(host);
    for (const host_result &r : record) {
      if (r.is_text) continue;
      EXPECT_NE(r.number, unwritten_result) << r.key << ": no result written";
    }

    std::stringstream text;
    write_results(text, record);
    const std::vector<host_result> back = read_results(text);
    for (const std::string &m : compare_results(record, back)) ADD_FAILURE() << m;

    if (const char *path = std::getenv("SKYVANE_HOST_CASES_OUT")) {
      std::ofstream out(path, std::ios::binary);
      write_results(out, record);
      EXPECT_TRUE(out.good()) << path;
    }
  });
}
