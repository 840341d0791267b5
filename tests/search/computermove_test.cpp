// The computer's move: mate announcements, levels, ESC, the single-move
// shortcut, the depth display, determinism and the carry-over of the main
// line.
#include <gtest/gtest.h>

#include <string>

#include "bench/search/positions.h"
#include "board/makemove.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "search_fixture.h"

namespace searchtest {
namespace {

using namespace chess;
namespace headless = chess::platform::headless;

std::string LastMovePlayed() { return Text(GameRecord[RecordPos - 1].move); }

// Rows 21 (depth) and 22 (score) of the panel, trailing blanks removed.
std::string PanelRowText(int row) { return TrimmedCells(1, row); }

class ComputerMoveTest : public SearchTest {};

// The position after the move from the position given.
PositionSnapshot PositionAfter(const char* fen, const Move& move) {
  SetUpFen(fen);
  PlayMove(move);
  return TakeSnapshot();
}

TEST_F(ComputerMoveTest, AnnouncesMateAndPlaysTheMatingMove) {
  struct MateCase {
    const char* fen;
    const char* announcement;
    const char* move;
  };
  const MateCase cases[] = {
      {"7k/8/8/8/8/8/1R6/R5K1 w - - 0 1", "Matt in 2", "a1a7"},
      {"4k3/8/8/8/8/8/R7/1R4K1 w - - 0 1", "Matt in 2", "b1b7"},
      {"3k4/8/8/8/8/8/R7/1R4K1 w - - 0 1", "Matt in 3", "a2a7"},
      {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", "Matt in 3", "f6a6"},
  };
  for (const MateCase& mate : cases) {
    SetUpFen(mate.fen);
    ComputerMove();
    EXPECT_EQ(PanelRowText(22), std::string(" Bewertung: ") + mate.announcement) << mate.fen;
    EXPECT_EQ(LastMovePlayed(), mate.move) << mate.fen;
  }
}

// Longer mates come first in the root order here; the mate in one after
// them must still be found and played, at every level and selective depth.
TEST_F(ComputerMoveTest, MateInOneIsPlayedAtEveryLevel) {
  for (const int16_t selective : {int16_t(4), int16_t(0), int16_t(2)}) {
    for (int16_t level = 1; level <= 9; ++level) {
      SCOPED_TRACE("level " + std::to_string(level) + " q" + std::to_string(selective));
      SelectiveDepth = selective;
      SetUpFen("7k/8/5K2/8/8/8/8/6Q1 w - - 0 1");
      Level = level;
      SetLevel();
      ComputerMove();
      EXPECT_EQ(LastMovePlayed(), "g1g7");
      EXPECT_EQ(PanelRowText(22), " Bewertung: Matt in 1");
      EXPECT_FALSE(AbortFlag);
    }
  }
}

// A re-search after a fail high that fails low (and so on) kept alternating
// for ever in these positions; the third search of the root takes the full
// window and the move ends by itself, below the hard limit. The patient
// user's ESC turns a hang into a failure.
TEST_F(ComputerMoveTest, AlternatingReSearchesEnd) {
  struct LoopCase {
    const char* fen;
    int16_t level;
    int16_t selective;
    int16_t quiet;
    const char* move;
  };
  const LoopCase cases[] = {
      {"2R2rk1/6pp/bp2p3/p2p1p2/P2P1P2/1P1PPR2/2Q3PP/4qNK1 b - - 0 1", 2, 4, 0, "f8c8"},
      {"2K5/5k2/p4p2/Pr6/4b3/8/8/8 w - - 3 60", 2, 2, 1, "c8c7"},
      {"1B4k1/Rb2qr2/BQ2p1p1/3p1p2/3pn2p/2P1PN1P/1P3PP1/6K1 w - - 0 26", 3, 5, 0, "a7b7"},
      {"1B4k1/Rb2qr2/BQ2p1p1/3p1p2/3pn2p/2P1PN1P/1P3PP1/6K1 w - - 0 26", 3, 5, 1, "a7b7"},
  };
  for (const LoopCase& test : cases) {
    SCOPED_TRACE(test.fen);
    headless::EscapeAfterIdlePolls(20'000'000);
    SelectiveDepth = test.selective;
    QuietLimit = test.quiet;
    SetUpFen(test.fen);
    Level = test.level;
    SetLevel();
    ComputerMove();
    EXPECT_FALSE(AbortFlag);
    EXPECT_FALSE(HardLimitReached);
    EXPECT_EQ(LastMovePlayed(), test.move);
  }
}

// Checks in the selective zone that go on and on below one root move: levels
// 1 to 8 stop at their hard limit as on ESC and play the best move so far on
// the unchanged position; level 9 has none. A small factor keeps the test
// short.
TEST_F(ComputerMoveTest, TheHardLimitStopsALongSearchAsEscapeDoes) {
  const char* fen = "1k6/p4pp1/2p1n3/8/8/7p/3K2r1/1q6 w - - 0 1";
  struct LimitCase {
    int16_t level;
    int16_t deepest;
    bool stopped;
  };
  const LimitCase cases[] = {{1, 15, true}, {2, 15, true}, {9, 7, false}};
  for (const LimitCase& test : cases) {
    SCOPED_TRACE("level " + std::to_string(test.level));
    SelectiveDepth = 6;
    QuietLimit = 1;
    SetUpFen(fen);
    Level = test.level;
    SetLevel();
    HardLimitFactor = 4;
    DeepestIteration = test.deepest;
    ComputerMove();
    EXPECT_EQ(HardLimitReached, test.stopped);
    EXPECT_EQ(AbortFlag, test.stopped);
    if (test.stopped) {
      EXPECT_EQ(HardNodeLimit, 4 * NodeLimit);
      EXPECT_GT(NodeCount, HardNodeLimit);
      EXPECT_LE(NodeCount, HardNodeLimit + 3);
    } else {
      EXPECT_EQ(HardNodeLimit, INT64_MAX);
      EXPECT_GE(NodeCountAfterIteration[test.deepest], 0);
    }
    const Move played = GameRecord[RecordPos - 1].move;
    EXPECT_EQ(Text(played), Text(RootMoves[RootOrder[0]]));
    const PositionSnapshot after = TakeSnapshot();
    EXPECT_EQ(after, PositionAfter(fen, played));
  }
}

TEST_F(ComputerMoveTest, SearchIsDeterministic) {
  struct Signature {
    const char* fen;
    int16_t level;
    const char* move;
    int64_t nodeCount;
    const char* expectedLine;  // after the move played
  };
  const Signature cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, "e2e4", 2563, "e7e5 b1c3"},
      {"r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3", 2, "g8f6", 5127,
       "b5c6 d7c6 b1c3"},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 2, "b4f4", 5184, "h4g3 f4f7 c7c6 f7g7 g3f4"},
  };
  for (const Signature& test : cases) {
    std::string line[2];
    int64_t count[2] = {};
    std::string move[2];
    for (int run = 0; run < 2; ++run) {
      SetUpFen(test.fen);
      Level = test.level;
      SetLevel();
      ComputerMove();
      move[run] = LastMovePlayed();
      count[run] = NodeCount;
      line[run] = MainLineText();
      // The second run starts with the first run's killers and main line in
      // the tables; a search that does not continue clears the killers.
    }
    for (int run = 0; run < 2; ++run) {
      EXPECT_EQ(move[run], test.move) << test.fen;
      EXPECT_EQ(count[run], test.nodeCount) << test.fen;
      EXPECT_EQ(line[run], test.expectedLine) << test.fen;
    }
  }
}

// The benchmark's positions at level 4: move, NodeCount, calls of search and
// main line pin the whole tree down across phases of the game.
TEST_F(ComputerMoveTest, BenchmarkPositionsKeepTheirTrees) {
  struct Tree {
    const char* position;  // name in the benchmark
    const char* move;
    int64_t nodeCount;
    uint64_t calls;
    const char* expectedLine;  // after the move played
  };
  const Tree cases[] = {
      {"italian", "d7d6", 26284, 11590, "c1g5 c8g4 e1g1"},
      {"queen's gambit", "f8e7", 17297, 9046, "g5f6 e7f6 e2e3"},
      {"middle game", "c1e3", 25377, 12152, "c8g4 e3c5 g4f3"},
      {"open middle game", "d1b3", 31706, 16598, "d8c7 f1c1 a8c8"},
      {"pawn ending", "f7f8", 27856, 11957, "h3h2 f8g8 h2h1 g8f8 h1g2 f8g7 g2g1 g7g8"},
      {"queen ending", "e4e6", 26785, 51523, "d1b1 e6c8 b1f5"},
  };
  for (const Tree& test : cases) {
    SCOPED_TRACE(test.position);
    const std::string_view fen = bench::BenchFen(test.position);
    ASSERT_FALSE(fen.empty());
    SetUpFen(fen);
    Level = 4;
    SetLevel();
    const uint64_t callsBefore = SearchCalls;
    ComputerMove();
    EXPECT_EQ(LastMovePlayed(), test.move);
    EXPECT_EQ(NodeCount, test.nodeCount);
    EXPECT_EQ(SearchCalls - callsBefore, test.calls);
    EXPECT_EQ(MainLineText(), test.expectedLine);
  }
}

// Without a selective zone the budget counts the full-width nodes, so level 1
// stops as early as with one.
TEST_F(ComputerMoveTest, LevelOneStopsAfterTheFirstIterationOverItsBudget) {
  for (const int16_t selective : {int16_t(4), int16_t(0)}) {
    SCOPED_TRACE(selective);
    SelectiveDepth = selective;
    SetUpFen("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
    Level = 1;
    SetLevel();
    EXPECT_EQ(NodeLimit, 2500);
    // A budget that is never reached fails here instead of searching for weeks.
    const int16_t deepest = int16_t(SelectiveDepth + 6);
    DeepestIteration = deepest;
    ComputerMove();
    int last = 0;
    for (int depth = 0; depth < int(NodeCountAfterIteration.size()); ++depth) {
      if (NodeCountAfterIteration[depth] >= 0) last = depth;
    }
    ASSERT_GT(last, SelectiveDepth + 1) << "more than one iteration";
    ASSERT_LT(last, deepest) << "stopped by the budget, not by the depth";
    for (int depth = SelectiveDepth + 1; depth < last; ++depth) {
      EXPECT_LE(NodeCountAfterIteration[depth] / 2 * 3, 2500) << "iteration " << depth;
    }
    EXPECT_GT(NodeCountAfterIteration[last] / 2 * 3, 2500);
    EXPECT_EQ(NodeCount, NodeCountAfterIteration[last]);
    EXPECT_EQ(Cells(2, 21, 12), "Suchtiefe: " + std::to_string(last - SelectiveDepth));
  }
}

TEST_F(ComputerMoveTest, EscapeInTheFirstIterationPlaysTheFrontMoveOnTheUnchangedPosition) {
  const char* fen = "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5";
  struct EscapeCase {
    const char* what;
    int keysBefore;
  };
  const EscapeCase cases[] = {{"ESC waiting before the search", 0}, {"ESC inside the tree", 40}};
  for (const EscapeCase& test : cases) {
    SetUpFen(fen);
    const Move front = RootMoves[RootOrder[0]];
    headless::PushKeys(std::string(test.keysBefore, 'y') + "\x1b");
    const uint64_t callsBefore = SearchCalls;
    ComputerMove();
    EXPECT_EQ(SearchCalls - callsBefore, uint64_t(test.keysBefore + 1)) << test.what;
    for (int64_t count : NodeCountAfterIteration) EXPECT_EQ(count, -1) << test.what;
    EXPECT_TRUE(AbortFlag);
    const Move played = GameRecord[RecordPos - 1].move;
    if (test.keysBefore == 0) {
      EXPECT_EQ(Text(played), Text(front)) << test.what;
    }
    EXPECT_EQ(Text(played), Text(RootMoves[RootOrder[0]])) << test.what;
    const PositionSnapshot after = TakeSnapshot();
    EXPECT_EQ(after, PositionAfter(fen, played)) << test.what;
  }
}

TEST_F(ComputerMoveTest, ASingleLegalMoveIsPlayedAtOnceWithoutAScore) {
  SetUpFen("7k/8/8/8/8/8/8/K5R1 b - - 0 1");
  ASSERT_EQ(RootCount, 1);
  const uint64_t callsBefore = SearchCalls;
  ComputerMove();
  EXPECT_EQ(SearchCalls, callsBefore);
  EXPECT_EQ(Cells(2, 22, 16), "Bewertung:      ");
  EXPECT_EQ(PanelRowText(22), " Bewertung:");
  EXPECT_EQ(PanelRowText(23), " Hauptvariante: h8h7");
  EXPECT_EQ(PanelRowText(21), "");
  EXPECT_EQ(LastMovePlayed(), "h8h7");
  EXPECT_EQ(headless::BellCount(), 1);
}

TEST_F(ComputerMoveTest, WithoutSelectiveZoneTheDepthsStartAtOne) {
  SelectiveDepth = 0;
  SetUpFen("4k3/8/8/8/8/8/R7/1R4K1 w - - 0 1");
  ComputerMove();
  EXPECT_GE(NodeCountAfterIteration[1], 0);
  EXPECT_EQ(NodeCountAfterIteration[0], -1);
  EXPECT_EQ(LastMovePlayed(), "b1b7");

  SetUpFen("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
  headless::PushKeys("\x1b");
  ComputerMove();
  EXPECT_EQ(Cells(2, 21, 12), "Suchtiefe: 1");
}

TEST_F(ComputerMoveTest, AMainLineOfAnotherPositionEndsTheProgram) {
  SetUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  Continuing = true;
  mainline[0] = MoveOf("e7e5");
  mainline[1].from = 0;
  // One key for the root's poll, one for the message.
  headless::PushKeys("yy");
  try {
    ComputerMove();
    ADD_FAILURE() << "the program went on";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 1);
  }
  EXPECT_EQ(PanelRowText(25), " Fehler in mainline (rootsearch)");
}

TEST_F(ComputerMoveTest, TheMainLineFollowsOnlyTheMovePlayed) {
  // White's pawn promotes; the computer expected a queen and planned Qe8-a4.
  const Move queen = MoveOf("e7e8", PromoteQueen);
  struct ShiftCase {
    const char* what;
    Move played;
    const char* lineAfter;
  };
  const ShiftCase cases[] = {
      {"the expected promotion", queen, "a1a2 e8a4"},
      {"another piece on the same squares", MoveOf("e7e8", PromoteRook), ""},
      {"another move", MoveOf("a5b6"), ""},
  };
  for (const ShiftCase& test : cases) {
    SetUpFen("8/4P3/8/K7/8/8/8/k7 w - - 0 1");
    mainline[0] = queen;
    mainline[1] = MoveOf("a1a2");
    mainline[2] = MoveOf("e8a4");
    mainline[3].from = 0;
    PlayMove(test.played);
    ShiftMainLine();
    EXPECT_EQ(MainLineText(), test.lineAfter) << test.what;
  }
}

TEST_F(ComputerMoveTest, AnAbortBeforeTheMainLineMoveLeavesNoForeignLine) {
  // The computer continues its line g8f6 e2e4 f6e4, but ESC is waiting: it
  // plays the front move of the legality order instead. The human then plays
  // the old expected reply e2e4, and the computer answers (level 1): the
  // planned f6e4 must not be taken for its main line.
  SetUpFen("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1");
  Level = 1;
  SetLevel();
  Continuing = true;
  mainline[0] = MoveOf("g8f6");
  mainline[1] = MoveOf("e2e4", DoubleStep);
  mainline[2] = MoveOf("f6e4");
  mainline[3].from = 0;
  headless::PushKeys("\x1b");
  ComputerMove();
  ASSERT_NE(LastMovePlayed(), "g8f6");
  EXPECT_EQ(MainLineText(), "");

  loop::Mode = PlayMode;
  loop::RegenerateFlag = true;
  loop::NewGameFlag = false;
  headless::PushKeys("e2e4\r");
  int status = -1;
  try {
    RunInputCycles();
  } catch (const platform::ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, 0) << headless::RowText(25);
  EXPECT_EQ(RecordPos, 4) << "the human's move and the computer's answer";
  EXPECT_EQ(Text(GameRecord[2].move), "e2e4");
}

}  // namespace
}  // namespace searchtest
