// What the info lines of a search say: bounds after a fail high or low, a pv
// behind every score, seldepth, nps only with a time, a score for a single
// legal move, and root moves only after the first second.
#include <gtest/gtest.h>

#include <string>

#include "uci_script.h"

namespace ucitest {
namespace {

std::vector<std::string> ScoreLines(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.find(" score ") != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST(UciInfo, ScoreLinesCarryBoundsAPvSeldepthAndNpsOnlyWithATime) {
  struct Case {
    const char* what;
    const char* position;
    const char* firstBound;  // of the first score line
  };
  const Case cases[] = {
      {"a mate far above the window", "position fen 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", ""},
      {"a fork: far below the window", "position fen 4k3/8/8/8/8/2n5/8/1K1Q4 w - - 0 1", "upperbound"},
      {"the start position", "position startpos", ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> scores = ScoreLines(Lines({{c.position}, {"go depth 3"}, {"quit", 0, 1}}));
    ASSERT_FALSE(scores.empty()) << c.what;
    bool lower = false;
    for (const std::string& line : scores) {
      EXPECT_FALSE(Pv(line).empty()) << c.what << ": " << line;
      const std::string seldepth = Field(line, "seldepth");
      ASSERT_FALSE(seldepth.empty()) << line;
      EXPECT_GE(std::stoi(seldepth), std::stoi(Field(line, "depth"))) << line;
      EXPECT_EQ(Field(line, "time") == "0", Field(line, "nps").empty()) << line;
      EXPECT_EQ(line.find("hashfull"), std::string::npos) << line;
      lower = lower || line.find(" lowerbound ") != std::string::npos;
    }
    if (std::string(c.firstBound) == "upperbound") {
      EXPECT_NE(scores.front().find(" upperbound "), std::string::npos) << scores.front();
    }
    // The mate is first found above the window: a lower bound, then exact.
    if (std::string(c.what).find("mate") != std::string::npos) {
      EXPECT_TRUE(lower) << c.what;
    }
    // The result of the search is exact.
    EXPECT_EQ(scores.back().find("bound "), std::string::npos) << c.what << ": " << scores.back();
  }
}

TEST(UciInfo, AStopBeforeAnyResultStillGivesAPv) {
  const std::vector<std::string> scores =
      ScoreLines(Lines({{"position startpos"}, {"go nodes 3"}, {"quit", 0, 1}}));
  for (const std::string& line : scores) EXPECT_EQ(Pv(line).size(), 4u) << line;
}

TEST(UciInfo, ASingleLegalMoveHasAScoreLine) {
  // The king in the corner has one move: the rook holds the b-file.
  const std::vector<std::string> lines =
      Lines({{"position fen k7/8/8/8/8/8/8/1R4K1 b - - 0 1"}, {"go wtime 1000 btime 1000"}, {"quit", 0, 1}});
  const std::vector<std::string> scores = ScoreLines(lines);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(Pv(scores[0]), "a8a7");
  EXPECT_EQ(Starting(lines, "bestmove ").at(0), "bestmove a8a7");
}

TEST(UciInfo, RootMovesAreReportedOnlyAfterTheFirstSecond) {
  const std::vector<std::string> shortSearch =
      Lines({{"position startpos"}, {"go movetime 400"}, {"quit", 0, 1}});
  for (const std::string& line : shortSearch) EXPECT_EQ(line.find(" currmove "), std::string::npos) << line;
  // The first root move of an iteration takes most of its time: the search
  // must run well past the first second to show another root move there,
  // even on a loaded machine.
  const std::vector<std::string> longSearch =
      Lines({{"position startpos"}, {"go movetime 4000"}, {"quit", 0, 1}});
  int reported = 0;
  for (const std::string& line : longSearch) reported += line.find(" currmove ") != std::string::npos;
  EXPECT_GT(reported, 0);
}

}  // namespace
}  // namespace ucitest
