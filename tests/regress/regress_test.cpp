// Every reproducer a fuzzer found, run through its harness: each must now
// keep the properties the harness checks (and, under the sanitizers, stay in
// bounds).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "chess_inputs.h"
#include "endgamebase_input.h"

namespace {

namespace fs = std::filesystem;

using Harness = std::string (*)(const uint8_t*, std::size_t);

// Pairs a subfolder of REGRESS_CASES with the harness that replays its files. A harness returns an
// empty string when every property held, otherwise text that ends up in the test failure.
struct HarnessCases {
  const char* folder;
  Harness run;
};

// The folder also becomes the test name suffix, so it must be unique here and use only letters,
// digits and underscores.
const HarnessCases harnesses[] = {
    {"position_file", chess::fuzz::RunPositionFileInput},
    {"game_file", chess::fuzz::RunGameFileInput},
    {"program", chess::fuzz::RunProgramInput},
    {"fen", chess::fuzz::RunFenInput},
    {"uci", chess::fuzz::RunUciInput},
    {"endgamebase", endgamebase::fuzz::RunEndgamebaseInput},
};

// Names the harness in the test listing.
void PrintTo(const HarnessCases& harness, std::ostream* out) { *out << harness.folder; }

std::vector<uint8_t> ReadCase(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Reproducers : public ::testing::TestWithParam<HarnessCases> {};

TEST_P(Reproducers, KeepTheirProperties) {
  const fs::path folder = fs::path(REGRESS_CASES) / GetParam().folder;
  // A missing folder skips the test, while an existing empty one passes without a check.
  if (!fs::exists(folder)) GTEST_SKIP() << "no reproducers";
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(folder)) cases.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes failures appear in the same order on
  // each run.
  std::sort(cases.begin(), cases.end());
  for (const fs::path& path : cases) {
    const std::vector<uint8_t> bytes = ReadCase(path);
    // EXPECT rather than ASSERT, so one failing reproducer does not hide those after it.
    EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), "") << path.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Harness, Reproducers, ::testing::ValuesIn(harnesses),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
