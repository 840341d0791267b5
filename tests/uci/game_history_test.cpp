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
  // The search's own repetition test, not the tables' move.
  const std::vector<std::string> lines =
      Lines({{"setoption name EndgameTables value false"},
             {std::string("setoption name GameHistory value ") + (gameHistory ? "true" : "false")},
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
    const char* moves;      // the game since the position
    const char* repeating;  // the move back to a position of the game
    bool ahead;
  };
  const Case cases[] = {
      // Back at the start: the queen's first move of the cycle repeats the
      // position after it.
      {"a queen ahead", "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", "d2f4 e8d7 f4d2 d7e8", "d2f4", true},
      {"a queen behind", "3qk3/8/8/8/8/8/8/4K3 w - - 0 1", "e1f2 e8f8 f2e1 f8e8", "e1f2", false},
      // Three pieces in turn (from a match game): a2-a3 gives the position
      // after the game's a4-a3 again.
      {"a cycle of three pieces", "7k/4Nppp/5n2/8/r3p3/4BPKP/8/8 b - - 0 1",
       "f6h5 g3g4 h5f6 g4g3 a4a3 g3f2 a3a2 f2g3 f6h5 g3g4 h5f6 g4g3", "a2a3", true},
  };
  for (const Case& c : cases) {
    const std::string game = std::string("position fen ") + c.fen + " moves " + c.moves;
    const Outcome without = Search(game, false);
    const Outcome with = Search(game, true);
    // Without the game, the engine repeats.
    EXPECT_EQ(without.move, c.repeating) << c.what;
    if (c.ahead) {
      EXPECT_NE(with.move, c.repeating) << c.what;
    } else {
      EXPECT_EQ(with.move, c.repeating) << c.what;
      EXPECT_EQ(with.score, "cp 0") << c.what;
    }
  }
}

}  // namespace
}  // namespace ucitest
