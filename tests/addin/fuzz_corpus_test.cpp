// Replays the committed fuzz corpus (fuzz/corpus/<target>/) through the built
// add-in, loaded as the host loads it, with the same argument decoding and
// the same checks as the fuzz targets (fuzz/worksheet_harness.hpp,
// fuzz/text_harness.hpp): every input the fuzzers found interesting, and the
// hand-made ones, must still pass in this build. The keyword parsers' corpus
// is replayed by its fuzz target only, since those parsers are not exported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../fuzz/text_harness.hpp"
#include "../../fuzz/worksheet_harness.hpp"
#include "support/test_host.hpp"

namespace {

namespace fs = std::filesystem;
using skyvane::test::in_fresh_process;
using skyvane::test::test_host;

const fs::path corpus_root = fs::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz" / "corpus";

test_host *current_host = nullptr;
void *resolve(const char *name) { return current_host->symbol(name); }

std::vector<fs::path> corpus_files(const std::string &target) {
  std::vector<fs::path> files;
  const fs::path dir = corpus_root / target;
  if (fs::is_directory(dir))
    for (const fs::directory_entry &e : fs::directory_iterator(dir))
      if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> contents(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs every corpus file of target through a runner made after the host's
// start-up, in a fresh process (the calls leave zone settings and caches
// behind).
template <class MakeRunner>
void replay(const std::string &target, MakeRunner make_runner) {
  const std::vector<fs::path> files = corpus_files(target);
  ASSERT_FALSE(files.empty()) << "no corpus in " << (corpus_root / target);
  in_fresh_process([&] {
    test_host host;
    host.start(skyvane::test::host_english);
    current_host = &host;
    auto runner = make_runner();
    ASSERT_EQ(runner.error(), "");
    for (const fs::path &file : files) {
      const std::vector<std::uint8_t> data = contents(file);
      const std::string fault = runner.run(data.data(), data.size());
      EXPECT_EQ(fault, "") << target << "/" << file.filename().string();
    }
    current_host = nullptr;
  });
}

TEST(FuzzCorpus, WorksheetFunctions) {
  for (const skyvane::fuzz::worksheet_group &g : skyvane::fuzz::worksheet_groups()) {
    SCOPED_TRACE(g.target);
    replay(g.target, [&] { return skyvane::fuzz::worksheet_runner(resolve, g.functions); });
  }
}

TEST(FuzzCorpus, TextEntryPoints) {
  replay("tscan", [] { return skyvane::fuzz::tscan_runner(resolve); });
  replay("aprint", [] { return skyvane::fuzz::aprint_runner(resolve); });
  replay("dprint", [] { return skyvane::fuzz::dprint_runner(resolve); });
}

}  // namespace
