// The game's moves take part in the repetition test: ahead, the engine leaves
// a position of the game that it would otherwise repeat; behind, it repeats.
#include <gtest/gtest.h>

#include "uci_script.h"

namespace ucitest {
namespace {

struct Outcome {
  std::string move;
  std::string score;  // "cp N" or "mate N" of the last score line
};

Outcome Search(const std::string& position, bool gameHistory) {
  const std::vector<std::string> lines =
      Lines({{std::string("setoption name GameHistory value ") + (gameHistory ? "true" : "false")},
             {position},
             {"go depth 3"},
             {"quit", 0, 1}});
  Outcome outcome;
  for (const std::string& line : lines) {
    if (line.find(" score ") != std::string::npos) {
      outcome.score = Field(line, "score") + " " + Field(line, Field(line, "score"));
    }
    if (line.rfind("bestmove ", 0) == 0) outcome.move = Field(line, "bestmove");
  }
  return outcome;
}

TEST(UciGameHistory, AheadTheEngineLeavesARepetitionBehindItTakesIt) {
  struct Case {
    const char* what;
    const char* fen;
    const char* moves;  // back at the start: the first move repeats a position
    const char* repeating;
  };
  const Case cases[] = {
      {"a queen ahead", "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", "d2f4 e8d7 f4d2 d7e8", "d2f4"},
      {"a queen behind", "3qk3/8/8/8/8/8/8/4K3 w - - 0 1", "e1f2 e8f8 f2e1 f8e8", "e1f2"},
  };
  for (const Case& c : cases) {
    const std::string fen = std::string("position fen ") + c.fen;
    const std::string game = fen + " moves " + c.moves;
    // The first move of the cycle is the engine's choice in the position.
    EXPECT_EQ(Search(fen, true).move, c.repeating) << c.what;
    const Outcome without = Search(game, false);
    const Outcome with = Search(game, true);
    EXPECT_EQ(without.move, c.repeating) << c.what;
    const bool ahead = without.score.rfind("cp ", 0) == 0 && std::stoi(without.score.substr(3)) > 0;
    if (ahead) {
      EXPECT_NE(with.move, c.repeating) << c.what;
    } else {
      EXPECT_EQ(with.move, c.repeating) << c.what;
      EXPECT_EQ(with.score, "cp 0") << c.what;
    }
  }
}

}  // namespace
}  // namespace ucitest
